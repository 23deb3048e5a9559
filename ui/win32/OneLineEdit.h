#pragma once

#include "ui/win32/Win32Api.h"

// Holds an EDIT control to the field rule (ui/layout/FieldRule.h), as the
// Linux window's fields: one line, shown at once as the file will get it (the
// code page crossed), and no paste or key that would take the field past
// FieldLimit, refused whole; the field then tells its parent with EN_MAXTEXT,
// as the EDIT control itself does. The program's own texts (WM_SETTEXT) are
// only cut at a line end.
void KeepToOneLine(HWND edit);
