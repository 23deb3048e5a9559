#include "ui/win32/TextCodec.h"

#include "ui/layout/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

constexpr wchar_t Replacement = L'\uFFFD';

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The Win32 calls take int lengths; a window's text never comes near.
int Length(std::size_t size)
{
    if (size > INT_MAX)
        throw std::length_error("text too long for the Win32 text calls");
    return static_cast<int>(size);
}

bool IsNoncharacter(char32_t codePoint)
{
    return (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
}

// NormalizeString refuses a string holding a lone surrogate or a
// noncharacter (U+FFFF...). Each becomes U+FFFD, which has no byte either and
// composes with nothing, as they do: the Qt crossing gives the same "?".
std::wstring WithRefusedCharactersReplaced(std::wstring_view text)
{
    std::wstring valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t codePoint = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
            if (IsNoncharacter(codePoint)) {
                valid += Replacement;
            } else {
                valid += c;
                valid += text[i + 1];
            }
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || IsNoncharacter(c)) {
            valid += Replacement;
        } else {
            valid += c;
        }
    }
    return valid;
}

// NFC of one piece. The first call only estimates the length; a longer
// result asks again with the new estimate, as NormalizeString's
// documentation prescribes. A character the system still refuses (a code
// point its Unicode data does not know) becomes U+FFFD, like those above.
std::wstring ComposedPiece(std::wstring_view piece)
{
    std::wstring source(piece);
    int length = Length(source.size());
    int estimate = NormalizeString(NormalizationC, source.data(), length, nullptr, 0);
    for (int attempt = 0; attempt < 10;) {
        if (estimate <= 0)
            estimate = 3 * length; // NFC never makes a text longer than that
        std::wstring composed(static_cast<std::size_t>(estimate), L'\0');
        const int written = NormalizeString(NormalizationC, source.data(), length, composed.data(), estimate);
        if (written > 0) {
            composed.resize(static_cast<std::size_t>(written));
            return composed;
        }
        const DWORD error = GetLastError();
        const auto refused = static_cast<std::size_t>(-written); // where the refused character is
        if (error == ERROR_NO_UNICODE_TRANSLATION && refused < source.size() && source[refused] != Replacement) {
            // One U+FFFD for a whole pair: one character, one "?".
            if (refused + 1 < source.size() && IsHighSurrogate(source[refused]) && IsLowSurrogate(source[refused + 1]))
                source.erase(refused + 1, 1);
            source[refused] = Replacement;
            length = Length(source.size());
            continue;
        }
        if (error != ERROR_INSUFFICIENT_BUFFER)
            break;
        estimate = -written;
        ++attempt;
    }
    // Only a refusal of another kind gets here: the piece as it is loses
    // nothing but the composition of its accents.
    return source;
}

// Whether the text may be cut just before `c` and each side composed on its
// own with the same result as the whole: a starter that composes with nothing
// before it and whose decomposition begins with itself. Checked against the
// Unicode data for these ranges (Latin, Greek, Cyrillic, Hangul leading
// consonants, kana, CJK, Hangul syllables, U+FFFD); any other character is no cut.
bool StartsAFreshComposition(wchar_t c)
{
    // clang-format off
    constexpr std::pair<wchar_t, wchar_t> Ranges[] = {
        {0x0000, 0x02FF}, {0x0370, 0x0482}, {0x048A, 0x052F}, {0x1100, 0x115F},
        {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFFFD, 0xFFFD},
    };
    // clang-format on
    return std::any_of(std::begin(Ranges), std::end(Ranges),
                       [c](const auto &range) { return range.first <= c && c <= range.second; });
}

// NFC, piece by piece. Wine 8.0's NormalizeString takes time that grows with
// the square of the length of a text with characters to compose (4 s for 64 K
// characters); pieces of bounded length keep the cost linear. Text below U+0300,
// which NFC leaves as it is, is copied without a call.
std::wstring Composed(std::wstring_view text)
{
    constexpr std::size_t PieceLength = 256;
    std::wstring composed;
    composed.reserve(text.size());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(start + PieceLength, text.size());
        while (end < text.size() && !StartsAFreshComposition(text[end]))
            ++end;
        const std::wstring_view piece = text.substr(start, end - start);
        if (std::all_of(piece.begin(), piece.end(), [](wchar_t c) { return c < 0x300; }))
            composed += piece;
        else
            composed += ComposedPiece(piece);
        start = end;
    }
    return composed;
}

} // namespace

std::wstring ComposedText(std::wstring_view text) { return Composed(WithRefusedCharactersReplaced(text)); }

std::u16string Utf16Of(std::wstring_view text) { return {text.begin(), text.end()}; }

std::string ToWindows1252(std::wstring_view text) { return CodePageBytes(Utf16Of(ComposedText(text))); }

std::wstring FromWindows1252(std::string_view bytes)
{
    const std::u16string text = CodePageText(bytes);
    return {text.begin(), text.end()};
}
