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

#include <sys/stat.h>
#include <unistd.h>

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

// The boxes of `system`, with the prompt for the output file asked before
// Form1 exists: FormCreate's file dialog then gets its outcome. Form1 keeps
// it as a child, so that it lasts as long as the window that asks through it.
class TPromptFirst final : public QObject, public TDialogs {
public:
    explicit TPromptFirst(TDialogs &system) : System(system) {}

    // The prompt FormCreate asks for: no window yet, the create prompt alone,
    // no path chosen before.
    void AskForOutputFile()
    {
        Prompt.Ask([this] {
            return System.OpenFile(nullptr, FromWindows1252(OutputFilePromptTitle()), true, QString());
        });
    }

    std::optional<QString> OpenFile(QWidget *parent, const QString &title, bool createPrompt,
                                    const QString &offered) override
    {
        return Prompt.Take([&] { return System.OpenFile(parent, title, createPrompt, offered); });
    }
    bool AskOkCancel(const QString &caption, const QString &text) override
    {
        return System.AskOkCancel(caption, text);
    }
    void ShowError(const QString &text) override { System.ShowError(text); }

private:
    TDialogs &System;
    TAskedFirst<std::optional<QString>> Prompt;
};

void KeepNoRuntimeFolder()
{
    // Qt looks for a file in the runtime folder as the application starts.
    // When XDG_RUNTIME_DIR does not name a folder of ours that only we may
    // enter, it makes one in the temporary folder instead; the program writes
    // nothing but the file the user chose, so the temporary folder becomes
    // one in which no folder can be made (the program keeps no temporary
    // file either).
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat folder {};
    const bool fit = !runtime.isEmpty() && ::stat(runtime.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
                     folder.st_uid == ::geteuid() && (folder.st_mode & 0777) == 0700;
    if (!fit)
        qputenv("TMPDIR", "/dev/null");
}

TQtArguments::TQtArguments(int argc, char *argv[])
    : Count(argc > 0 ? 1 : 0), ProgramName(argc > 0 && argv[0] != nullptr ? argv[0] : "")
{
    Values[0] = Count > 0 ? ProgramName.data() : nullptr;
    Values[1] = nullptr;
}

void PrepareApplication()
{
    TQtStartUp steps(SystemDialogs(), RealFileSystem());
    PrepareOnce(steps);
}

void TQtStartUp::PrepareApplication()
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

void TQtStartUp::AskForOutputFile()
{
    Prompt = new TPromptFirst(Dialogs);
    Prompt->AskForOutputFile();
}

void TQtStartUp::CreateMainWindow()
{
    TDialogs &dialogs = Prompt != nullptr ? static_cast<TDialogs &>(*Prompt) : Dialogs;
    Form1 = new TForm1(nullptr, dialogs, Files);
    if (Prompt != nullptr)
        Prompt->setParent(Form1);
}

void TQtStartUp::CreateAboutBox()
{
    AboutBox = new TAboutBox(Form1, Dialogs);
    // Only the main window's closing ends the program.
    AboutBox->setAttribute(Qt::WA_QuitOnClose, false);
}

void TQtStartUp::ShowMainWindow()
{
    Form1->show();
    ReleaseDialogMemory();
}

int TQtStartUp::RunEventLoop()
{
    const int result = QApplication::exec();
    delete Form1; // and with it the About box and the editing state
    return result;
}

void CreateWindows(TDialogs &dialogs, TFileSystem &files)
{
    TQtStartUp steps(dialogs, files);
    OpenWindows(steps);
}

int RunMainWindow(TDialogs &dialogs)
{
    TQtStartUp steps(dialogs, RealFileSystem());
    return RunProgram(steps);
}
