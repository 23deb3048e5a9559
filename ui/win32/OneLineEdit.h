#pragma once

#include "ui/layout/MainWindowBehaviour.h" // FieldLimit
#include "ui/win32/Win32Api.h"

#include <string_view>

// Keeps an EDIT control to one line, as the Linux window's fields: a text
// that comes in (pasted, set, typed as a control character) holding CR, LF,
// VT, FF or NUL keeps only what comes before the first of them. A paste or a
// key that would take the field past FieldLimit is refused whole, and the
// field tells its parent with EN_MAXTEXT, as the EDIT control itself does.
void KeepToOneLine(HWND edit);

// `text` up to its first line break or NUL.
std::wstring_view FirstLineOf(std::wstring_view text);
