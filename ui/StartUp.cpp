#include "ui/StartUp.h"

#include "ProgramInfo.h"
#include "output/OutputFile.h"
#include "ui/Look.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PrepareApplication()
{
    // The title names the application (task bar, window class, error boxes).
    // setApplicationDisplayName is left alone on purpose: on X11 Qt appends a
    // display name to every window caption, and "Strumo 1.0.1" must stay as is.
    QApplication::setApplicationName(QStringLiteral("Strumo"));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
    QApplication::setWindowIcon(Look::ProgramIcon());
    // A pipe whose reader left, or a file-size limit, then gives an error box.
    IgnoreWriteSignals();

    // Qt's own dialog texts (file dialog, Oui/Non) in French.
    static QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
}

void CreateWindows()
{
    Form1 = new TForm1;
    AboutBox = new TAboutBox(Form1);
    // Only the main window's closing ends the program.
    AboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->show();
}

int RunMainWindow()
{
    CreateWindows();
    const int result = QApplication::exec();
    delete Form1; // and with it the About box and the editing state
    return result;
}
