#include "ui/Guard.h"

#include "output/FileError.h"
#include "ui/Dialogs.h"
#include "ui/TextCodec.h"

#include <exception>

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const TFileError &error) {
        TErrorBox::Show(FromWindows1252(error.Text()) + QLatin1Char('.'));
    } catch (const std::exception &error) {
        TErrorBox::Show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TErrorBox::Show(QStringLiteral("Erreur inattendue."));
    }
}
