#pragma once

#include "ui/layout/ControlAccess.h"

// The error box of the Qt windows, captioned with the application's title,
// with its line on standard error (ui/qt/ErrorLog.h) for whoever helps.
void ShowError(const TErrorReport &error);
