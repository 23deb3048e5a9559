#pragma once

class QLineEdit;

// Keeps a text field to one line, as a single-line field on Windows does: CR,
// LF, VT, FF and NUL never stay in it, and text that comes in holding one of
// them keeps only what comes before the first. It acts after every change of
// the text, so typing, pasting (Ctrl+V, Shift+Insert, the context menu, a
// middle click), dropping, input methods and setText are all covered.
void KeepToOneLine(QLineEdit *field);
