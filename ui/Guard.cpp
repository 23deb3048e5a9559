#include "ui/Guard.h"

#include "output/FileError.h"
#include "ui/Dialogs.h"
#include "ui/ErrorLog.h"
#include "ui/TextCodec.h"

#include <exception>

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const TFileError &error) {
        TErrorLog::Write(ErrorLogLine(error));
        TErrorBox::Show(FromWindows1252(error.Text()) + QLatin1Char('.'));
    } catch (const std::exception &error) {
        const QString text = QString::fromLocal8Bit(error.what());
        TErrorLog::Write(ErrorLogLine(text));
        TErrorBox::Show(text);
    } catch (...) {
        const QString text = QStringLiteral("Erreur inattendue.");
        TErrorLog::Write(ErrorLogLine(text));
        TErrorBox::Show(text);
    }
}
