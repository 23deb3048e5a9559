#pragma once

#include <array>
#include <string>
#include <string_view>

// What a window's text (UTF-16) becomes in the core's Windows-1252 bytes, and
// back: one table of cases that every toolkit's crossing must pass, so that
// the Qt window and the Win32 window write the same bytes for the same text.

// Windows-1252, byte by byte: the character each byte stands for. The five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the C1 control of the same value, as Windows' MultiByteToWideChar reads
// them.
inline constexpr std::array<char16_t, 256> Windows1252Characters = [] {
    constexpr std::array<char16_t, 32> highBlock = {
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 0x80
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 0x88
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 0x90
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 0x98
    };
    std::array<char16_t, 256> characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = byte >= 0x80 && byte < 0xA0 ? highBlock[byte - 0x80] : static_cast<char16_t>(byte);
    return characters;
}();

// What the character of `byte` gives back: the byte itself, but for the
// control characters other than the tab and the five undefined bytes, which
// no text ever gives.
inline std::string ByteWritten(std::size_t byte)
{
    const bool control = (byte < 0x20 && byte != '\t') || byte == 0x7F;
    const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    return control || undefined ? std::string() : std::string(1, static_cast<char>(byte));
}

struct TCrossingCase {
    const char *Name;
    std::u16string_view Text;
    std::string_view Bytes; // what the text becomes in Windows-1252
};

// Text into bytes, by the code-page rule (ui/layout/CodePage.h).
// clang-format off
inline constexpr TCrossingCase CrossingCases[] = {
    {"ascii", u"Am |-3-|", "Am |-3-|"},
    {"empty", u"", ""},
    {"latin-1 accents, composed", u"prédéfinis à", "pr\xe9" "d\xe9" "finis \xe0"},
    {"decomposed e acute is composed first", u"e\u0301", "\xe9"},
    {"decomposed A ring", u"A\u030A", "\xc5"},
    {"decomposed accents in a word", u"Me\u0301lodie de\u0301ja\u0300 su\u0308r", "M\xe9lodie d\xe9j\xe0 s\xfcr"},
    {"euro and quotes from the 0x80 block", u"\u20AC \u2018x\u2019 \u2026", "\x80 \x91x\x92 \x85"},
    {"no byte for an arrow, no best fit", u"a\u2192b", "a?b"},
    {"no byte for dotless i, no best fit to i", u"\u0131", "?"},
    {"no byte for a full-width A, no best fit to A", u"\uFF21", "?"},
    {"a letter and a mark with no composed byte: one ?", u"q\u0301", "?"},
    {"composed form with no byte", u"\u0435\u0308", "?"},
    {"three jamo compose into one syllable", u"\u1100\u1161\u11A8", "?"},
    {"one ? per character outside the BMP", u"x\U0001D11Ey", "x?y"},
    {"two characters outside the BMP", u"\U0001F3B8\U0001F3B5", "??"},
    {"outside the BMP, decomposed by NFC into a note and its stem", u"\U0001D15E", "?"},
    {"lone high surrogate", u"\xD800", "?"},
    {"lone low surrogate between letters", u"a\xDC00" "b", "a?b"},
    {"a lone surrogate keeps an accent from its letter", u"e\xD800\u0301", "e?"},
    {"noncharacter after a decomposed accent", u"e\u0301\uFFFF", "\xe9?"},
    {"noncharacter outside the BMP", u"e\u0301\U0010FFFF", "\xe9?"},
    {"unassigned code point", u"e\u0301\u0378", "\xe9?"},
    {"C1 control dropped", u"\u0080", ""},
    {"no undefined byte: their C1 controls dropped", u"\u0081\u008D\u008F\u0090\u009D", ""},
    {"nul inside the text dropped", std::u16string_view(u"a\0b", 3), "ab"},
    {"CR LF dropped", u"a\r\nb", "ab"},
};
// clang-format on

// A megabyte of text (over a million UTF-16 units), with its bytes: decomposed
// letters at every offset around where a crossing may cut the text into
// pieces, long runs of Cyrillic with a decomposed diaeresis and of Hangul
// syllables as their three jamo (whose vowel and final consonant compose with
// what comes before them, so that no cut falls inside a run), pairs outside
// the BMP, and every character of the code page.
struct TLongText {
    std::u16string Text;
    std::string Bytes;
};

inline TLongText MegabyteOfText()
{
    TLongText all;
    while (all.Text.size() < (std::size_t{1} << 20)) {
        // clang-format off
        for (int i = 0; i < 20000; ++i) {
            switch (i % 5) {
            case 0: all.Text += u"e\u0301"; all.Bytes += "\xe9"; break;
            case 1: all.Text += u"-"; all.Bytes += "-"; break;
            case 2: all.Text += u"A\u030A"; all.Bytes += "\xc5"; break;
            case 3: all.Text += u"q\u0301"; all.Bytes += "?"; break;
            default: all.Text += u"\U0001D11E"; all.Bytes += "?"; break;
            }
        }
        // clang-format on
        for (int i = 0; i < 5000; ++i) {
            all.Text += u"\u0435\u0308";
            all.Bytes += "?";
        }
        for (int i = 0; i < 5000; ++i) {
            all.Text += u"\u1100\u1161\u11A8";
            all.Bytes += "?";
        }
        for (std::size_t byte = 0; byte < Windows1252Characters.size(); ++byte) {
            all.Text += Windows1252Characters[byte];
            all.Bytes += ByteWritten(byte);
        }
    }
    return all;
}
