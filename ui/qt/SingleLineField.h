#pragma once

class QLineEdit;

// The most characters a person may put into a text field: the classic limit
// of a single-line field on Windows. With all seven rows this full,
// "Accepter la modification manuelle" stays below a second and a hundred
// megabytes (docs/RELIABILITY.md); Qt lays out and paints the whole text of a
// field, so ten megabytes once froze the window for 24 s.
constexpr int FieldLimit = 32767;

// Keeps a text field to one line, as a single-line field on Windows does: CR,
// LF, VT, FF and NUL never stay in it, and text that comes in holding one of
// them keeps only what comes before the first. It acts after every change of
// the text, so typing, pasting (Ctrl+V, Shift+Insert, the context menu, a
// middle click), dropping, input methods and setText are all covered.
//
// It also bounds what a person puts in: an edit that would leave more than
// FieldLimit characters (after the cut at a line break) is refused whole, the
// field keeps its text, and an error box says why. The program's own texts
// may go one character past the limit: a column of FieldLimit characters with
// "Blancs Auto" ticked.
//
// Text from outside (Ctrl+V, Shift+Insert, the context menu's "Coller", a
// middle click, a drop) is fetched under a guard: memory that runs out then
// shows "Mémoire insuffisante." and changes nothing.
void KeepToOneLine(QLineEdit *field);
