# Joins the lines of each paragraph and list item of a text wrapped at 80
# columns into one line, for a box that wraps lines itself. A list item
# starts with its mark ("ii.", "b."); empty lines stay.
/^[ \t]*$/ { flush(); print ""; next }
/^ *([ivx]+|[a-z])\. / { flush() }
{
    if (paragraph == "") {
        paragraph = $0
    } else {
        line = $0
        sub(/^ +/, "", line)
        paragraph = paragraph " " line
    }
}
END { flush() }
function flush() { if (paragraph != "") print paragraph; paragraph = "" }
