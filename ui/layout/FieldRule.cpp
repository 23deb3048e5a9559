#include "ui/layout/FieldRule.h"

#include "ui/layout/CodePage.h"
#include "ui/layout/MainWindowBehaviour.h" // FieldLimit
#include "ui/layout/UnicodeTables.h"

#include <algorithm>

bool EndsLine(char16_t c)
{
    // NUL ends the text as the platform's C strings end it; the others break lines.
    return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\0' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

std::u16string_view FirstLine(std::u16string_view text)
{
    return text.substr(0, static_cast<std::size_t>(std::find_if(text.begin(), text.end(), EndsLine) - text.begin()));
}

TFieldOutcome FieldRule(std::u16string_view shown, std::u16string_view beforeCaret, std::u16string_view afterCaret)
{
    const std::size_t size = beforeCaret.size() + afterCaret.size();
    const auto at = [&](std::size_t i) {
        return i < beforeCaret.size() ? beforeCaret[i] : afterCaret[i - beforeCaret.size()];
    };
    // What came in lies between the part of the shown text kept in front and
    // the part kept behind. The caret stands just after what came in, so
    // nothing behind it can be new.
    const std::size_t behindLimit = std::min(afterCaret.size(), shown.size());
    std::size_t behind = 0;
    while (behind < behindLimit && at(size - 1 - behind) == shown[shown.size() - 1 - behind])
        ++behind;
    const std::size_t frontLimit = std::min(size, shown.size()) - behind;
    std::size_t front = 0;
    while (front < frontLimit && at(front) == shown[front])
        ++front;
    std::u16string incoming;
    incoming.reserve(size - behind - front);
    for (std::size_t i = front; i < size - behind; ++i)
        incoming.push_back(at(i));
    // A mark that comes in joins the letter before it: the two are one
    // character, with one byte or one "?". A shown character is one unit.
    if (front > 0 && !incoming.empty() && incoming.front() >= 0x300 &&
        UnicodeTables::In(UnicodeTables::JoinsPrevious, incoming.front())) {
        --front;
        incoming.insert(incoming.begin(), shown[front]);
    }

    const std::u16string_view firstLine = FirstLine(incoming);
    const std::string bytes = CodePageBytes(firstLine);
    if (front + bytes.size() + behind > static_cast<std::size_t>(FieldLimit))
        return {TFieldVerdict::Refuse, front, shown.size() - front, {}};
    std::u16string inserted = CodePageText(bytes);
    const bool same = firstLine.size() == incoming.size() && inserted == incoming;
    return {same ? TFieldVerdict::Keep : TFieldVerdict::Cut, front, behind, std::move(inserted)};
}
