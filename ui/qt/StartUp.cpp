#include "ui/qt/StartUp.h"

#include "ProgramInfo.h"
#include "output/OutputFile.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/FrenchLocale.h"
#include "ui/qt/Look.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/Unit2.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSettings>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The file dialog of start-up is gone by now, but its icons stay in the
// pixmap cache and the heap it freed stays with the process: give both back.
void ReleaseDialogMemory()
{
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The program keeps nothing between runs, but Qt's file dialog saves its
// history and last folder in ~/.config/QtProject.conf and reads them back.
// Settings that live under /dev/null can be neither made nor read, by anyone,
// root included; QSettings then quietly keeps them in memory.
void KeepNoSettings()
{
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
    }
}

} // namespace

TQtArguments::TQtArguments(int argc, char *argv[])
    : Count(argc > 0 ? 1 : 0), ProgramName(argc > 0 && argv[0] != nullptr ? argv[0] : "")
{
    Values[0] = Count > 0 ? ProgramName.data() : nullptr;
    Values[1] = nullptr;
}

void PrepareApplication()
{
    // The title names the application (task bar, window class, error boxes).
    // setApplicationDisplayName is left alone on purpose: on X11 Qt appends a
    // display name to every window caption, and "Strumo 1.0.1" must stay as is.
    QApplication::setApplicationName(FromWindows1252(std::string(ApplicationTitle)));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
    QApplication::setWindowIcon(Look::ProgramIcon());
    // A pipe whose reader left, or a file-size limit, then gives an error box.
    IgnoreWriteSignals();
    KeepNoSettings();

    // Qt's own dialog texts (file dialog, Oui/Non) in French.
    InstallFrench();
    InstallAccessibility();
}

void CreateWindows(TDialogs &dialogs, TFileSystem &files)
{
    Form1 = new TForm1(nullptr, dialogs, files);
    AboutBox = new TAboutBox(Form1, dialogs);
    // Only the main window's closing ends the program.
    AboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->show();
    ReleaseDialogMemory();
}

int RunMainWindow(TDialogs &dialogs)
{
    CreateWindows(dialogs);
    const int result = QApplication::exec();
    delete Form1; // and with it the About box and the editing state
    return result;
}
