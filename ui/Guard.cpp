#include "ui/Guard.h"

#include "output/FileError.h"
#include "ui/Dialogs.h"
#include "ui/ErrorLog.h"
#include "ui/TextCodec.h"

#include <exception>

namespace {

const QString UnexpectedError = QStringLiteral("Erreur inattendue");

} // namespace

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const TFileError &error) {
        TErrorLog::Write(ErrorLogLine(error));
        TErrorBox::Show(FromWindows1252(error.Text()) + QLatin1Char('.'));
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
