/*
 * Turns one error report into a log line and a box.
 */
#include "ui/qt/ErrorBox.h"

#include "ui/qt/Dialogs.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/TextCodec.h"

void ShowError(TDialogs &dialogs, const TErrorReport &error)
{
    // Written first, as the system's box blocks until closed.
    TErrorLog::Write(ErrorLogLine(error));
    dialogs.ShowError(FromWindows1252(error.BoxText));
}
