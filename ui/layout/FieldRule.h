#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one-line field rule, for every text field of both windows. A field holds
// one line: CR, LF, VT, FF, NUL, NEL, the line and the paragraph separators
// end it, and a text that comes in holding one of them keeps what comes
// before the first. What comes in then crosses the code page (CodePage.h) at
// once, so that the field shows exactly what the file will get. An edit by a
// person that would leave more than FieldLimit characters is refused whole:
// the field keeps its text and the error box says why
// (TMainWindowBehaviour::FieldFull).

bool EndsLine(char16_t c);
// `text` up to its first line end; the program's own texts are only cut so.
std::u16string_view FirstLine(std::u16string_view text);

enum class TFieldVerdict : unsigned char {
    Keep,   // the field's new text stands as it is
    Cut,    // the field takes `Inserted` between what it keeps: a line cut, characters replaced or dropped
    Refuse, // the field takes back its text before the edit; the error box says why
};

struct TFieldOutcome {
    TFieldVerdict Verdict;
    std::size_t Front;       // characters of the text before the edit kept in front
    std::size_t Behind;      // and behind
    std::u16string Inserted; // what goes between them
    // Where the caret stands afterwards.
    std::size_t Caret() const { return Front + Inserted.size(); }
};

// A person's edit of a field that showed `shown`: its new text, composed
// (NFC), split at the caret, which stands just after what came in.
TFieldOutcome FieldRule(std::u16string_view shown, std::u16string_view beforeCaret, std::u16string_view afterCaret);
