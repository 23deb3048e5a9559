#include "ui/layout/CodePage.h"

#include "ui/layout/UnicodeTables.h"

#include <array>

namespace {

// Bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined stand for
// the C1 control of the same value, as Windows itself reads them.
// clang-format off
constexpr std::array<char16_t, 32> HighBlock = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
// clang-format on

constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t Replacement = 0xFFFD;

// Shows as nothing and means nothing in a tablature: the tab is the one
// control a text may hold. The line and paragraph separators are controls to
// the code page too; a field cuts at them first.
bool IsDroppedControl(char32_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Every class of UnicodeTables begins at U+00A9 or above: the usual letters
// are answered at once.
bool JoinsPrevious(char32_t c) { return c >= 0x300 && UnicodeTables::In(UnicodeTables::JoinsPrevious, c); }
bool Invisible(char32_t c) { return c >= 0x34F && UnicodeTables::In(UnicodeTables::Invisible, c); }
bool Pictographic(char32_t c) { return c >= 0xA9 && UnicodeTables::In(UnicodeTables::Pictographic, c); }

// The byte of one character that shows: its own, the guitarist's "#" and
// "b", or "?".
char ByteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighBlock.size(); ++i) {
        if (HighBlock[i] == c)
            return static_cast<char>(0x80 + i);
    }
    if (c == 0x266F) // MUSIC SHARP SIGN
        return '#';
    if (c == 0x266D) // MUSIC FLAT SIGN
        return 'b';
    return '?';
}

// Code points out of UTF-16; a lone surrogate is U+FFFD.
class TCodePoints {
public:
    explicit TCodePoints(std::u16string_view text) : Text(text) {}
    bool AtEnd() const { return At == Text.size(); }
    char32_t Peek() const
    {
        std::size_t at = At;
        return Decode(at);
    }
    char32_t Next() { return Decode(At); }

private:
    char32_t Decode(std::size_t &at) const
    {
        const char16_t unit = Text[at++];
        if (unit < 0xD800 || unit > 0xDFFF)
            return unit;
        if (unit <= 0xDBFF && at < Text.size() && Text[at] >= 0xDC00 && Text[at] <= 0xDFFF)
            return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{Text[at++]} - 0xDC00);
        return Replacement;
    }

    std::u16string_view Text;
    std::size_t At = 0;
};

} // namespace

std::string CodePageBytes(std::u16string_view composed)
{
    std::string bytes;
    bytes.reserve(composed.size());
    TCodePoints text(composed);
    while (!text.AtEnd()) {
        const char32_t first = text.Next();
        if (IsDroppedControl(first))
            continue; // a control is a character of its own, and a mark after it another
        // One character as a person sees it: the first code point, the second
        // of a flag, and what joins them.
        std::size_t shown = Invisible(first) ? 0 : 1;
        char32_t only = first;
        if (IsRegionalIndicator(first) && !text.AtEnd() && IsRegionalIndicator(text.Peek())) {
            text.Next();
            ++shown;
        }
        const bool pictograph = Pictographic(first);
        while (!text.AtEnd() && JoinsPrevious(text.Peek())) {
            const char32_t joining = text.Next();
            if (!Invisible(joining) && shown++ == 0)
                only = joining;
            if (joining == ZeroWidthJoiner && pictograph && !text.AtEnd() && Pictographic(text.Peek())) {
                text.Next();
                ++shown;
            }
        }
        if (shown == 1)
            bytes.push_back(ByteOf(only));
        else if (shown > 1)
            bytes.push_back('?');
    }
    return bytes;
}

char16_t CodePageCharacter(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighBlock[byte - 0x80] : char16_t{byte};
}

std::u16string CodePageText(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(CodePageCharacter(static_cast<unsigned char>(byte)));
    return text;
}
