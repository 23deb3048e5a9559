/*
 * Logs one line for an error report, then shows its box, in that order because the modal box
 * blocks until closed.
 */
#include "ui/qt/ErrorBox.h"

#include "ui/qt/Dialogs.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/TextCodec.h"

void ShowError(TDialogs &dialogs, const TErrorReport &error)
{
    const QString boxText = FromWindows1252(error.BoxText);
    // File takes precedence: Detail is then ignored.
    if (error.File != nullptr) {
        TErrorLog::Write(ErrorLogLine(*error.File));
    } else if (error.Detail.empty()) {
        TErrorLog::Write(ErrorLogLine(boxText));
    } else {
        // The library's own words, in the locale's encoding, after the box's.
        QString line = boxText;
        // "Erreur." with detail "x" logs "Erreur : x"; the box keeps its full stop.
        if (line.endsWith(QLatin1Char('.')))
            line.chop(1);
        TErrorLog::Write(ErrorLogLine(line + QStringLiteral(" : ") + QString::fromLocal8Bit(error.Detail)));
    }
    dialogs.ShowError(boxText);
}
