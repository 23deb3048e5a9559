#pragma once

#include "ui/layout/ControlAccess.h"

class TDialogs;

// The error box of the Qt windows, shown by `dialogs`, with its line on
// standard error (ui/qt/ErrorLog.h) for whoever helps.
void ShowError(TDialogs &dialogs, const TErrorReport &error);
