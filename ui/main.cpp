#include "Look.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The title names the application (task bar, window class, error boxes).
    // setApplicationDisplayName is left alone on purpose: on X11 Qt appends a
    // display name to every window caption, and "Strumo 1.0.1" must stay as is.
    QApplication::setApplicationName(QStringLiteral("Strumo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("strumo"));
    QApplication::setWindowIcon(Look::ProgramIcon());

    // Qt's own dialog texts (file dialog, Oui/Non) in French.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    // Creating the main window runs FormCreate, which asks for the output
    // file before the window is ever shown.
    Form1 = new TForm1;
    AboutBox = new TAboutBox(Form1);
    AboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->show();

    const int result = QApplication::exec();
    delete Form1; // owns AboutBox
    AboutBox = nullptr;
    return result;
}
