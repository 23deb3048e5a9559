#include "ui/qt/Guard.h"

#include "output/FileError.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/TextCodec.h"

#include <exception>
#include <new>

namespace {

const QString UnexpectedError = QStringLiteral("Erreur inattendue");
const QString OutOfMemory = QStringLiteral("Mémoire insuffisante");

} // namespace

void ShowFileError(const TFileError &error)
{
    TErrorLog::Write(ErrorLogLine(error));
    TErrorBox::Show(FromWindows1252(error.Text()) + QLatin1Char('.'));
}

void ShowError(const QString &boxText)
{
    TErrorLog::Write(ErrorLogLine(boxText));
    TErrorBox::Show(boxText);
}

void ShowOutOfMemory()
{
    ShowError(OutOfMemory + QLatin1Char('.'));
}

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const TFileError &error) {
        ShowFileError(error);
    } catch (const std::bad_alloc &) {
        // Every operation leaves its state as it was when an allocation
        // fails, so the line is still there once memory is back.
        ShowOutOfMemory();
    } catch (const std::exception &error) {
        // The library's own words are English: they go to the log, for whoever
        // helps; the person at the window reads French.
        TErrorLog::Write(ErrorLogLine(UnexpectedError + QStringLiteral(" : ") + QString::fromLocal8Bit(error.what())));
        TErrorBox::Show(UnexpectedError + QLatin1Char('.'));
    } catch (...) {
        TErrorLog::Write(ErrorLogLine(UnexpectedError));
        TErrorBox::Show(UnexpectedError + QLatin1Char('.'));
    }
}
