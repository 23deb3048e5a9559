#pragma once

#include "ui/win32/Win32Api.h"

#include <string_view>

// The most characters a person may put into a field: the classic limit of a
// single-line field on Windows, as on Linux.
constexpr int FieldLimit = 32767;

// Keeps an EDIT control to one line, as the Linux window's fields: a text
// that comes in (pasted, set, typed as a control character) holding CR, LF,
// VT, FF or NUL keeps only what comes before the first of them. A paste or a
// key that would take the field past FieldLimit is refused whole, and the
// field tells its parent with EN_MAXTEXT, as the EDIT control itself does.
void KeepToOneLine(HWND edit);

// `text` up to its first line break or NUL.
std::wstring_view FirstLineOf(std::wstring_view text);
