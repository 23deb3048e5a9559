#pragma once

#include "output/Editor.h"
#include "ui/layout/Control.h"

// Runs the command of `control` on `editor`, as a click on it does. Returns
// false, running nothing, when the command is the window's own (showing or
// hiding the About box) or the control has none. Errors of the editor's
// operations (TFileError) propagate untouched.
bool RunCommand(const TControl &control, TEditor &editor);
