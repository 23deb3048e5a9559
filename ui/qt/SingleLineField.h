#pragma once

#include "ui/layout/MainWindowBehaviour.h" // FieldLimit

#include <functional>

class QLineEdit;

// Keeps a text field to one line, as a single-line field on Windows does: CR,
// LF, VT, FF and NUL never stay in it, and text that comes in holding one of
// them keeps only what comes before the first. It acts after every change of
// the text, so typing, pasting (Ctrl+V, Shift+Insert, the context menu, a
// middle click), dropping, input methods and setText are all covered.
//
// It also bounds what a person puts in: an edit that would leave more than
// FieldLimit characters (after the cut at a line break) is refused whole, the
// field keeps its text, and `refused` runs once the edit is over, to say why.
// Qt lays out and paints the whole text of a field, so ten megabytes once
// froze the window for 24 s. The program's own texts may go one character
// past the limit.
void KeepToOneLine(QLineEdit *field, std::function<void()> refused);
