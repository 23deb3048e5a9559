#include "ui/layout/ErrorLogLine.h"

#include "output/FileError.h"

std::string ErrorLogLine(const TErrorReport &error, const TLogWords &words)
{
    std::string line(ErrorLogPrefix);
    if (error.File != nullptr && !error.File->Call().Operation.empty()) {
        const TFailedCall &call = error.File->Call();
        line += words.OwnText(call.Operation);
        if (!call.Path.empty())
            line += " de " + call.Path;
        line += ": ";
        line += call.Errno != 0 ? words.SystemWords(call.Errno) : words.OwnText(call.Detail) + " (sans errno)";
        return line;
    }
    std::string text = error.BoxText;
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    line += words.OwnText(text);
    if (error.File == nullptr && !error.Detail.empty())
        line += " : " + error.Detail;
    return line;
}
