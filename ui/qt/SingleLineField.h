#pragma once

#include "ui/layout/MainWindowBehaviour.h" // FieldLimit

#include <functional>

class QLineEdit;

// Holds a text field to the field rule (ui/layout/FieldRule.h): one line,
// shown at once as the file will get it (the code page crossed), and no edit
// by a person past FieldLimit characters, refused whole, `refused` running
// once the edit is over to say why. It acts after every change of the text,
// so typing, pasting (Ctrl+V, Shift+Insert, the context menu, a middle
// click), dropping, input methods and setText are all covered. Qt 6.4 lays
// out and paints the whole text of a field, however little of it shows, in
// time and memory that grow with its length: the limit keeps a field small
// enough for that. The program's own texts are only cut at a line end, and
// may go one character past the limit.
void KeepToOneLine(QLineEdit *field, std::function<void()> refused);

// Fetches the text that comes into `field` from outside (Ctrl+V,
// Shift+Insert, the context menu's "Coller", a middle click, a drop) under a
// guard: memory that runs out changes nothing, and `outOfMemory` runs once
// the event is over, to say so.
void GuardPastes(QLineEdit *field, std::function<void()> outOfMemory);
