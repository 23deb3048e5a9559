/*
 * Builds the log line in one of two forms: a failed system call gives operation, path and reason,
 * any other error its box text.
 */
#include "ui/layout/ErrorLogLine.h"

#include "output/FileError.h"
#include "ui/layout/Texts.h"

std::string ErrorLogLine(const TErrorReport &error, const TLogWords &words)
{
    std::string line(ErrorLogPrefix);
    if (error.File != nullptr && error.File->Call().Operation) {
        const TFailedCall &call = error.File->Call();
        line += words.OwnText(WordsOf(*call.Operation));
        if (!call.Path.empty())
            line += words.OwnText(WordsOf(TWindowText::LogOnPath)) + call.Path;
        line += ": ";
        // An errno of 0 means there are no system words to ask for, so the program's own text, led
        // by the call's detail if present, stands in.
        if (call.Errno != 0)
            line += words.SystemWords(call.Errno);
        else
            line += words.OwnText((call.Detail ? WordsOf(*call.Detail) : std::string()) +
                                  WordsOf(TWindowText::LogNoErrno));
        return line;
    }
    std::string text = error.BoxText;
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    line += words.OwnText(text);
    // Appended as it is, without passing through OwnText.
    if (error.File == nullptr && !error.Detail.empty())
        line += " : " + error.Detail;
    return line;
}
