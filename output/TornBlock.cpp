#include "output/TornBlock.h"

#include "editing/Tablature.h"
#include "output/TablatureFormat.h"

#include <string>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t None = std::string_view::npos;
constexpr int BlockLines = 10;
// A torn block holds at most nine whole lines: it starts right after one of
// the last ten line ends, or after the one before them when the file ends
// with a line end.
constexpr int LineStartsToTry = BlockLines + 1;

// The row that line `line` of a block carries; -1 for its empty lines.
int RowOfLine(int line) { return line == 1 ? 0 : (line >= 3 && line <= 8 ? line - 2 : -1); }

std::string Prefix(int row)
{
    return row == 0 ? std::string("   ") : std::string{StringNames[static_cast<std::size_t>(row - 1)], ' ', '|'};
}

// Whether `text`, the start of line `line` of a block (all of it when
// `whole`), fits that line. `width` is the rows' width, taken from the first
// whole row; a row cut short may be narrower.
bool FitsLine(std::string_view text, int line, bool whole, std::size_t &width)
{
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != None)
        return false;
    const int row = RowOfLine(line);
    if (row < 0)
        return text.empty();
    const std::string prefix = Prefix(row);
    if (text.size() < prefix.size())
        return !whole && prefix.starts_with(text);
    if (!text.starts_with(prefix))
        return false;
    const std::size_t rowWidth = text.size() - prefix.size();
    if (width == None && whole)
        width = rowWidth;
    return width == None || (whole ? rowWidth == width : rowWidth <= width);
}

// How many whole lines of a block `text` holds when all of it fits the start
// of one (ten for a whole block); -1 when it does not.
int BlockLinesIn(std::string_view text)
{
    std::size_t width = None;
    std::size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        if (line == BlockLines)
            return -1; // more than one block
        const std::size_t end = text.find(LineEnd, at);
        const bool whole = end != None;
        if (!FitsLine(text.substr(at, whole ? end - at : None), line, whole, width))
            return -1;
        if (!whole)
            return line;
        at = end + LineEnd.size();
        ++line;
    }
    return line;
}

bool IsTornBlock(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.back() == '\r')
        text.remove_suffix(1); // cut between CR and LF
    const int lines = BlockLinesIn(text);
    return lines >= 0 && lines < BlockLines;
}

// Where the line that ends at `end` (its CR LF included) starts; None when
// it cannot be told (the tail starts inside it).
std::size_t LineStart(std::string_view head, std::size_t end, bool fromStart)
{
    const std::size_t previous = end >= 3 ? head.rfind(LineEnd, end - 3) : None;
    if (previous != None)
        return previous + LineEnd.size();
    return fromStart ? 0 : None;
}

bool EndsWithBanner(std::string_view head, bool fromStart)
{
    if (!head.ends_with(LineEnd))
        return false;
    const std::size_t start = LineStart(head, head.size(), fromStart);
    return start != None && IsBannerLine(head.substr(start, head.size() - LineEnd.size() - start));
}

bool EndsWithWholeBlock(std::string_view head, bool fromStart)
{
    std::size_t start = head.size();
    for (int line = 0; line < BlockLines; ++line) {
        if (!head.substr(0, start).ends_with(LineEnd))
            return false;
        start = LineStart(head, start, fromStart);
        if (start == None)
            return false;
    }
    // A file that begins with a block is no file of this program's: its
    // banner comes first.
    return start > 0 && BlockLinesIn(head.substr(start)) == BlockLines;
}

} // namespace

std::size_t TornBlockStart(std::string_view tail, bool fromStart)
{
    std::size_t starts[LineStartsToTry];
    int count = 0;
    for (std::size_t end = tail.size(); count < LineStartsToTry && end >= LineEnd.size();) {
        const std::size_t lineEnd = tail.rfind(LineEnd, end - LineEnd.size());
        if (lineEnd == None)
            break;
        starts[count++] = lineEnd + LineEnd.size();
        end = lineEnd;
    }
    // The earliest start that fits: the longest torn block.
    while (count > 0) {
        const std::size_t start = starts[--count];
        const std::string_view head = tail.substr(0, start);
        if (IsTornBlock(tail.substr(start)) && (EndsWithBanner(head, fromStart) || EndsWithWholeBlock(head, fromStart)))
            return start;
    }
    return None;
}
