/*
 * Runs the program's start-up and shutdown with scripted dialogs and checks the windows, the exit
 * code and the bytes left in the file. Some tests only build a form through StartWithFile or
 * StartWithoutFile; the others go through RunProgram, which runs the whole event loop and acts on
 * Form1 from a callback. Answers for the file dialog and the question must be queued in
 * TestDialogs before the program runs, since each is used up by the first box that asks. That
 * object is shared by all tests, so cleanup empties its recorded texts.
 */
#include "tests/ui/UiTestSupport.h"

#include "ProgramInfo.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/qt/StartUp.h"
#include "ui/qt/Unit2.h"
#include "output/OutputFile.h"
#include "output/TablatureFormat.h"

#include <QLineEdit>
#include <QPushButton>

// Start-up in its fixed order, and the ways the program ends.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void chosenFileIsOpenedBeforeTheWindowShows();
    void fileDialogComesBeforeAnyOfTheMainWindow();
    void cancelledDialogLeavesNoFile();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void applicationIsNamedAndSpeaksFrench();
    void mainWindowShowsAfterTheHiddenAboutBoxIsMade();
    void closingTheMainWindowEndsEvenWithTheAboutBoxOpen();
    void closingFromTheTitleBarAsksNothingAndWritesNothing();
    void quitAsksThenWritesThePendingLineAndEnds();

private:
    // Shared by the tests, so each one that creates a file uses a name of its own.
    QTemporaryDir Dir;
    // Runs the program with the boxes of `dialogs`; `during` runs once its
    // event loop is going.
    int RunProgram(const std::function<void()> &during, TDialogs &dialogs = TestDialogs());
};

void StartUpTest::initTestCase()
{
    // With recording on, an error box only stores its text; otherwise it would block the run
    // waiting for a click.
    TestDialogs().SetRecording(true);
    PrepareApplication();
}

void StartUpTest::cleanup()
{
    // Taking the texts also clears them, so a message left by one test cannot show up in the next.
    TestDialogs().TakeShownTexts();
}

int StartUpTest::RunProgram(const std::function<void()> &during, TDialogs &dialogs)
{
    // A zero timer fires only when an event loop runs, so the callback can be queued before
    // RunMainWindow blocks.
    QTimer::singleShot(0, during);
    // A program that failed to end would hang the test: stop it after a while.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 99 differs from the 0 the callers expect, so a run that was stopped fails its
    // check.
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
    guard.start(10000);
    return RunMainWindow(dialogs);
}

void StartUpTest::chosenFileIsOpenedBeforeTheWindowShows()
{
    const QString path = Dir.filePath(QStringLiteral("new.txt"));
    auto form = StartWithFile(path);
    QVERIFY(!form->isVisible());
    QCOMPARE(ControlNamed<QLineEdit>(form.get(), "console")->text(), path + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
}

void StartUpTest::fileDialogComesBeforeAnyOfTheMainWindow()
{
    // The dialog needs nothing of the main window: none of it is built yet
    // when the dialog comes up, and the window takes the dialog's outcome.
    class TWatchedDialogs final : public TDialogs {
    public:
        // Class names of the top-level widgets that exist at the moment the file dialog is asked
        // for.
        QStringList WindowsAtDialog;
        std::optional<QString> OpenFile(QWidget *parent, const QString &title, bool createPrompt,
                                        const QString &offered) override
        {
            for (const QWidget *window : QApplication::topLevelWidgets())
                WindowsAtDialog.append(QLatin1String(window->metaObject()->className()));
            // Passing the calls on keeps the queued path and the recorded errors of the shared
            // dialogs working.
            return TestDialogs().OpenFile(parent, title, createPrompt, offered);
        }
        bool AskOkCancel(const QString &caption, const QString &text) override
        {
            return TestDialogs().AskOkCancel(caption, text);
        }
        void ShowError(const QString &text) override { TestDialogs().ShowError(text); }
    } dialogs;
    const QString path = Dir.filePath(QStringLiteral("first.txt"));
    TestDialogs().SetNextFileName(path);
    QString status;
    // The status is copied inside the callback, since the window is gone once RunProgram returns.
    QCOMPARE(RunProgram(
                 [&status] {
                     status = Form1->console->text();
                     Form1->close();
                 },
                 dialogs),
             0);
    // This list would also be empty if the dialog had never been asked for; the status and the
    // file below show that its path was used.
    QCOMPARE(dialogs.WindowsAtDialog, QStringList());
    QCOMPARE(status, path + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
}

void StartUpTest::cancelledDialogLeavesNoFile()
{
    auto form = StartWithoutFile();
    QCOMPARE(ControlNamed<QLineEdit>(form.get(), "console")->text(), QString::fromUtf8(TextsOracle::NoFile));
    for (QLineEdit *field : form->findChildren<QLineEdit *>()) {
        // The console is a line edit too and holds the status text, so only the Edit fields must
        // be empty.
        if (field->objectName().startsWith(QLatin1String("Edit")))
            QVERIFY(field->text().isEmpty());
    }
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
}

void StartUpTest::fileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // The first path fails because its parent folder does not exist, the second because it names a
    // folder itself.
    QTest::newRow("inside a missing folder") << Dir.filePath(QStringLiteral("missing/out.txt"))
                                             << QString::fromUtf8(TextsOracle::BadFileName) + '.';
    QTest::newRow("a folder") << Dir.path() << QString::fromUtf8(TextsOracle::AccessDenied) + '.';
}

void StartUpTest::fileThatCannotBeWritten()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    auto form = StartWithFile(path);
    // The box was shown while the window was still being made, so before it
    // was ever visible; start-up then goes on.
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList{message});
    QVERIFY(!form->isVisible());
    ShowAndActivate(form.get());
    // A click that still adds its column shows that the window works without a file.
    ControlNamed<QPushButton>(form.get(), "Button3")->click();
    QCOMPARE(ControlNamed<QLineEdit>(form.get(), "Edit2")->text(), QStringLiteral("-"));
}

void StartUpTest::applicationIsNamedAndSpeaksFrench()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Strumo"));
    QVERIFY(!QApplication::windowIcon().isNull());
    // Looks up one of Qt's own texts, not the program's, to show that Qt's translation is loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(TextsOracle::Yes));
}

void StartUpTest::mainWindowShowsAfterTheHiddenAboutBoxIsMade()
{
    TestDialogs().SetNextCancel();
    // A failed check returns only from the callback, before the close; the guard then ends the run
    // and this flag stays false.
    bool checked = false;
    const int result = RunProgram([&checked] {
        QVERIFY(Form1 != nullptr && AboutBox != nullptr);
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), QPoint(243, 155));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Strumo ") + QLatin1String(ProgramVersion));
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->parentWidget(), Form1);
        QCOMPARE(Form1->console->text(), QString::fromUtf8(TextsOracle::NoFile));
        // Qt reports no focus widget until the window is active, so the wait must come before the
        // focus check.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        checked = true;
        Form1->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(checked);
    // Both global pointers must be null again once the program has ended, or later code could use
    // a destroyed window.
    QCOMPARE(Form1, nullptr);
    QCOMPARE(AboutBox, nullptr);
}

void StartUpTest::closingTheMainWindowEndsEvenWithTheAboutBoxOpen()
{
    TestDialogs().SetNextCancel();
    const int result = RunProgram([] {
        Form1->Button7->click();
        // Reached with the box still showing, so the click returned without waiting for it to
        // close.
        QVERIFY(AboutBox->isVisible());
        Form1->close();
    });
    QCOMPARE(result, 0);
}

void StartUpTest::closingFromTheTitleBarAsksNothingAndWritesNothing()
{
    const QString path = Dir.filePath(QStringLiteral("closed.txt"));
    TestDialogs().SetNextFileName(path);
    bool asked = false;
    // No answer is queued, so a question would open the system's own box; the script would then
    // note it and close it instead of leaving the run stuck.
    TModalScript noQuestion({{"QDialog", [&asked](QWidget *box) {
                                  asked = true;
                                  box->close();
                              }}});
    const int result = RunProgram([] {
        Form1->Button8->click(); // a pending bar column
        Form1->close();          // as the title bar's close button does
    });
    QCOMPARE(result, 0);
    QVERIFY(!asked);
    // Only the banner is there: the pending column was dropped.
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
    // The file was let go: another writer may take it.
    TOutputFile again;
    again.Open(path.toStdString());
    again.Close();
}

void StartUpTest::quitAsksThenWritesThePendingLineAndEnds()
{
    const QString path = Dir.filePath(QStringLiteral("quit.txt"));
    TestDialogs().SetNextFileName(path);
    // Answers the question with OK in advance, so that no box opens.
    TestDialogs().SetNextAnswer(true);
    const int result = RunProgram([] {
        Form1->Button8->click();
        // Nothing closes the window here: the confirmed quit alone must end the event loop.
        Form1->Button6->click();
    });
    QCOMPARE(result, 0);
    // One bar column gives a blank first row and "|" on each of the six rows below it.
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"})));
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
