#pragma once

#include <string_view>

// Characters from outside the code page, as a guitarist pastes them from a
// web page, a chat or a terminal, or types them, and what each field shows
// and the file gets (ui/layout/CodePage.h): one table for the shared
// scenario on the three windows and for every way into a Qt field.
struct TCodePageCase {
    const char *Name;
    std::u16string_view Input;
    std::string_view Written; // what the field shows and the file gets, Windows-1252
    // Typed as well as pasted. A keyboard hands over one code point at a
    // time: a flag or joined emoji, a line break or a control come whole
    // only from the clipboard (a typed line break or control is a key).
    bool Typed;
};

// clang-format off
inline constexpr TCodePageCase CodePageCases[] = {
    {"emoji", u"A\U0001F600B", "A?B", true},
    {"CJK", u"\u4E2D\u6587", "??", true},
    {"omega", u"\u03A9", "?", true},
    {"a flag: one character", u"\U0001F1EB\U0001F1F7", "?", false},
    {"joined emoji with a skin tone: one character", u"\U0001F469\U0001F3FD\u200D\U0001F3B8", "?", false},
    {"zero-width joiner between digits", u"1\u200D2", "12", true},
    {"line separator", u"1\u20282", "1", false},
    {"paragraph separator", u"1\u20292", "1", false},
    {"NEL", u"1\u00852", "1", false},
    {"the five undefined bytes' C1 controls", u"a\u0081\u008D\u008F\u0090\u009Db", "ab", false},
    {"ESC, BEL and BS from a terminal", u"\u001B[1mAm\u001B[0m\u0007\u0008", "[1mAm[0m", false},
    {"byte-order mark", u"\uFEFFAm", "Am", true},
    {"right-to-left mark", u"1\u200F2", "12", true},
    {"embeddings and isolates", u"\u202BAm\u202C \u2067G\u2069", "Am G", true},
    {"zero-width space and non-joiner", u"A\u200Bm\u200C7", "Am7", true},
    {"sharp and flat", u"F\u266Fm B\u266D", "F#m Bb", true},
    {"tab", u"a\tb", "a\tb", false},
    {"decomposed accent", u"e\u0301", "\xE9", true},
    {"euro and quotes", u"5 \u20AC \u2018x\u2019", "5 \x80 \x91x\x92", true},
};
// clang-format on
