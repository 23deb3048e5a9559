/*
 * Drives real file dialogs and message boxes through the program's own wrappers and checks both
 * what a person would see and what the caller gets back. A modal call returns only once its dialog
 * has been answered, so a test sets up a TModalScript first: pairs of a widget class name and a
 * handler that plays the person. The handlers store what they saw in captured locals, and the test
 * compares these after the call. The guard test is the exception: it switches recording on and
 * reads the texts instead of answering a box.
 */
#include "tests/ui/UiTestSupport.h"

#include "tests/oracle/TextsOracle.h"
#include "ui/qt/StartUp.h"
#include "ui/qt/TextCodec.h"
#include "ui/layout/StartUp.h"
#include "output/FileError.h"
#include "output/TablatureFormat.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>

#include <stdexcept>

namespace {

// Stands for a desktop whose dialogs lay their buttons out in its own order.
class TDesktopButtonOrder : public QProxyStyle {
public:
    // Wraps a fresh style made from the current style's name, not the application's own style
    // object, which setStyle() destroys when it is replaced.
    explicit TDesktopButtonOrder(int layout) : QProxyStyle(QApplication::style()->name()), Layout(layout) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The one hint that QDialogButtonBox, and QMessageBox through it, asks for its button
        // order. All other hints go to the wrapped style, so nothing but the order changes.
        if (hint == SH_DialogButtonLayout)
            return Layout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // A QDialogButtonBox::ButtonLayout value, kept as an int because styleHint() returns one.
    int Layout;
};

} // namespace

// The real Qt dialogs behind the wrappers, answered from timers.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and each data row. The recording switch sits on the shared
    // TestDialogs(), so without this the guard test would leave it on and the start-up tests after
    // it would get no real boxes.
    void init();

    void fileDialogAsksBeforeCreatingAMissingFile();
    void createPromptAnswersYesToEnter_data();
    void createPromptAnswersYesToEnter();
    void fileDialogTakesAnExistingFileWithoutAsking();
    void fileDialogOpensAtTheOfferedName();
    void confirmBox_data();
    void confirmBox();
    void errorBox();
    void guardTurnsErrorsIntoTheErrorBox();
    void startUpErrorBoxComesBeforeTheWindow();
    void startUpCreatesTheFileNamedInTheRealDialog();

private:
    // Lives as long as the test object, so files made by one test are still there for the next.
    // Each test that needs a file to be missing or present therefore uses a name of its own.
    QTemporaryDir Dir;
    // Accepts a name as a person does, with Return in the name field. "fileNameEdit" is the object
    // name in Qt's own dialog, so the lookup finds nothing in a native one. A failed QVERIFY
    // leaves only this helper, not the test that called it.
    static void TypeName(QWidget *dialog, const QString &name)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit != nullptr);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Picks the button by its standard kind and not by its caption, so the translation of the box
    // does not matter. button() gives null when the box has no such button, hence the check before
    // the click.
    static void Press(QWidget *box, QMessageBox::StandardButton which)
    {
        auto *message = qobject_cast<QMessageBox *>(box);
        QVERIFY(message != nullptr && message->button(which) != nullptr);
        message->button(which)->click();
    }
};

void DialogsTest::initTestCase()
{
    PrepareApplication(); // French texts, as in the program
}

void DialogsTest::init()
{
    TestDialogs().SetRecording(false);
}

// Four steps: the name, "No", the same name again, "Yes". Refusing to create the file must lead
// back to the file dialog and not end the choice.
void DialogsTest::fileDialogAsksBeforeCreatingAMissingFile()
{
    TOpenDialog dialog(TestDialogs());
    dialog.Title = FromWindows1252(OutputFilePromptTitle());
    dialog.CreatePrompt = true;
    const QString path = Dir.filePath(QStringLiteral("to-create.txt"));
    QString question;
    // Starts false, so the test fails if the third step is never reached.
    bool stillOpenAfterNo = false;
    TModalScript script({
        {"QFileDialog",
         [&](QWidget *box) {
             auto *files = qobject_cast<QFileDialog *>(box);
             QCOMPARE(files->windowTitle(), dialog.Title);
             QCOMPARE(files->fileMode(), QFileDialog::AnyFile);
             // The script relies on the object names of Qt's own widgets, which a native dialog
             // would not have.
             QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
             // Passes with no filters at all, or when at least one of them contains a star.
             QVERIFY(files->nameFilters().join(QString()).contains(QLatin1Char('*')) ||
                     files->nameFilters().isEmpty());
             TypeName(box, path);
         }},
        {"QMessageBox",
         [&](QWidget *box) {
             question = qobject_cast<QMessageBox *>(box)->text();
             Press(box, QMessageBox::No);
         }},
        {"QFileDialog",
         [&](QWidget *box) {
             stillOpenAfterNo = box->isVisible();
             TypeName(box, path);
         }},
        {"QMessageBox", [](QWidget *box) { Press(box, QMessageBox::Yes); }},
    });
    // Blocks until the script has answered. Finished() is checked first, because a step that did
    // not run leaves its captured values at their initial state.
    const std::optional<QString> chosen = dialog.Execute(nullptr, {});
    QVERIFY(script.Finished());
    QVERIFY(stillOpenAfterNo);
    QVERIFY2(question.contains(QStringLiteral("Voulez-vous le créer")), qPrintable(question));
    QCOMPARE(chosen, std::optional<QString>(path));
}

// The rows cover layouts that disagree: by themselves macOS and GNOME put the Yes button to the
// right of No, while Windows and KDE put it to the left.
void DialogsTest::createPromptAnswersYesToEnter_data()
{
    QTest::addColumn<int>("desktopOrder");
    QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
    QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
    QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
    QTest::newRow("GNOME, GTK") << int(QDialogButtonBox::GnomeLayout);
    QTest::newRow("Android") << int(QDialogButtonBox::AndroidLayout);
}

// Enter where the focus is, as a person presses it: "Oui", left of "Non" as
// "OK" is left of "Annuler" in the confirmation box, whatever the desktop.
void DialogsTest::createPromptAnswersYesToEnter()
{
    QFETCH(int, desktopOrder);
    // Keeps the name and not a pointer, since the style object is destroyed by the setStyle() call
    // below.
    const QString desktopStyle = QApplication::style()->name();
    // The application takes ownership of the new style, so it is not deleted here.
    QApplication::setStyle(new TDesktopButtonOrder(desktopOrder));
    TOpenDialog dialog(TestDialogs());
    dialog.CreatePrompt = true;
    // Shared by all the rows, so the file must still be missing after each one: Execute() is
    // expected to return the name without making the file, or the next row would get no question.
    const QString path = Dir.filePath(QStringLiteral("enter.txt"));
    QStringList captions;
    QString defaultCaption, focusCaption;
    TModalScript script({
        {"QFileDialog", [&](QWidget *box) { TypeName(box, path); }},
        {"QMessageBox",
         [&](QWidget *widget) {
             auto *box = qobject_cast<QMessageBox *>(widget);
             QList<QAbstractButton *> buttons = box->buttons();
             // Sorts by the left edge on the screen, because the order in which buttons() lists
             // them need not be the order in which they are laid out.
             std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
                 return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
             });
             for (QAbstractButton *button : buttons)
                 captions.append(button->text());
             defaultCaption = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
             // The key goes to whatever widget holds the focus, not straight to the default
             // button. Focus left on "Non" would therefore show up as a wrong answer.
             QWidget *focus = box->focusWidget();
             QVERIFY(focus != nullptr);
             if (auto *button = qobject_cast<QAbstractButton *>(focus))
                 focusCaption = button->text();
             QTest::keyClick(focus, Qt::Key_Return);
         }},
    });
    const std::optional<QString> chosen = dialog.Execute(nullptr, {});
    // Put back before the checks: a failing one returns at once and would leave the borrowed
    // button order to the tests that follow.
    QApplication::setStyle(desktopStyle);
    QVERIFY(script.Finished());
    QCOMPARE(captions, QStringList({QString::fromUtf8(TextsOracle::Yes), QString::fromUtf8(TextsOracle::No)}));
    QCOMPARE(defaultCaption, QString::fromUtf8(TextsOracle::Yes));
    QCOMPARE(focusCaption, QString::fromUtf8(TextsOracle::Yes));
    QCOMPARE(chosen, std::optional<QString>(path));
}

void DialogsTest::fileDialogTakesAnExistingFileWithoutAsking()
{
    const QString path = Dir.filePath(QStringLiteral("exists.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind,
    // which is enough for the name to exist.
    QFile(path).open(QIODevice::WriteOnly);
    TOpenDialog dialog(TestDialogs());
    dialog.CreatePrompt = true;
    bool asked = false;
    TModalScript script({
        {"QFileDialog", [&](QWidget *box) { TypeName(box, path); }},
    });
    // Waits for a question that must not come. If one does, it is answered "No", so the test fails
    // on the flag instead of hanging in a modal box. Finished() is not asked of this script, since
    // it is meant to stay unused.
    TModalScript noQuestion({{"QMessageBox", [&asked](QWidget *box) {
                                  asked = true;
                                  Press(box, QMessageBox::No);
                              }}});
    QCOMPARE(dialog.Execute(nullptr, {}), std::optional<QString>(path));
    QVERIFY(!asked);
}

// The name offered fills the name field, in its folder, and Enter there takes
// it as it stands.
void DialogsTest::fileDialogOpensAtTheOfferedName()
{
    const QString path = Dir.filePath(QStringLiteral("last.txt"));
    QFile(path).open(QIODevice::WriteOnly);
    TOpenDialog dialog(TestDialogs());
    dialog.CreatePrompt = true;
    QString folder, name;
    TModalScript script({{"QFileDialog", [&](QWidget *box) {
                              auto *files = qobject_cast<QFileDialog *>(box);
                              folder = files->directory().absolutePath();
                              auto *field = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                              name = field->text();
                              QTest::keyClick(field, Qt::Key_Return);
                          }}});
    QCOMPARE(dialog.Execute(nullptr, path), std::optional<QString>(path));
    QVERIFY(script.Finished());
    // Both sides are spelt by QDir::absolutePath(), so the comparison does not depend on how the
    // temporary path was written.
    QCOMPARE(folder, QDir(Dir.path()).absolutePath());
    QCOMPARE(name, QStringLiteral("last.txt"));
}

// The two click rows hold the object name of a button, which confirmBox() looks up. The other
// three name an action it handles itself. Closing the window must count as a refusal, like Escape.
void DialogsTest::confirmBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("click OK") << "OK" << true;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("click Annuler") << "Annuler" << false;
    QTest::newRow("close button") << "close" << false;
}

void DialogsTest::confirmBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    TModalScript script({{"QMessageBox", [&answer](QWidget *widget) {
                              auto *box = qobject_cast<QMessageBox *>(widget);
                              QCOMPARE(box->windowTitle(), QString::fromUtf8(TextsOracle::ConfirmCaption));
                              QCOMPARE(box->icon(), QMessageBox::Question);
                              QCOMPARE(box->text(), QString::fromUtf8(TextsOracle::ConfirmClose));
                              const auto buttons = box->buttons();
                              QCOMPARE(buttons.size(), 2);
                              auto *okButton = box->findChild<QPushButton *>(QStringLiteral("OK"));
                              auto *cancel = box->findChild<QPushButton *>(QStringLiteral("Annuler"));
                              QCOMPARE(okButton->text(), QString::fromUtf8(TextsOracle::Ok));
                              QCOMPARE(cancel->text(), QString::fromUtf8(TextsOracle::Cancel));
                              QVERIFY(okButton->mapToGlobal(QPoint()).x() < cancel->mapToGlobal(QPoint()).x());
                              QCOMPARE(box->defaultButton(), okButton);
                              // The escape button is the one Qt takes as the answer when the box
                              // is closed or Escape is pressed, so this covers the "close" row as
                              // well.
                              QCOMPARE(box->escapeButton(), cancel);
                              QVERIFY(CentredOnScreen(box));
                              if (answer == QLatin1String("Enter"))
                                  QTest::keyClick(box, Qt::Key_Return);
                              else if (answer == QLatin1String("Escape"))
                                  QTest::keyClick(box, Qt::Key_Escape);
                              else if (answer == QLatin1String("close"))
                                  box->close();
                              else
                                  box->findChild<QPushButton *>(answer)->click();
                          }}});
    // Calls the real dialogs directly. The handler runs inside this call, so its checks are over
    // before the answer is compared.
    QCOMPARE(SystemDialogs().AskOkCancel(QString::fromUtf8(TextsOracle::ConfirmCaption),
                                         QString::fromUtf8(TextsOracle::ConfirmClose)),
             ok);
    QVERIFY(script.Finished());
}

// The full stop is part of the message handed in, and the box must show that message unchanged,
// with a single button to dismiss it.
void DialogsTest::errorBox()
{
    TModalScript script({{"QMessageBox", [](QWidget *widget) {
                              auto *box = qobject_cast<QMessageBox *>(widget);
                              QCOMPARE(box->windowTitle(), QStringLiteral("Strumo"));
                              QCOMPARE(box->icon(), QMessageBox::Critical);
                              QCOMPARE(box->text(), QString::fromUtf8(TextsOracle::AccessDenied) + '.');
                              QCOMPARE(box->buttons().size(), 1);
                              QCOMPARE(box->buttons().first()->text(), QString::fromUtf8(TextsOracle::Ok));
                              box->buttons().first()->click();
                          }}});
    SystemDialogs().ShowError(QString::fromUtf8(TextsOracle::AccessDenied) + '.');
    QVERIFY(script.Finished());
}

void DialogsTest::guardTurnsErrorsIntoTheErrorBox()
{
    // Texts are collected instead of shown, so no script is needed to click the boxes away.
    TestDialogs().SetRecording(true);
    const std::unique_ptr<TForm1> form = StartWithoutFile();
    RunGuarded(*form, [] { throw TFileError(CodeAccessDenied); });
    RunGuarded(*form, [] { throw TFileError(123); });
    RunGuarded(*form, [] { throw std::runtime_error("hors limites"); });
    RunGuarded(*form, [] {});
    // Four calls leave three texts: a known file code, a code reported by its number, and the
    // general text for an exception that is not a file error, without its "hors limites". The call
    // that throws nothing adds nothing.
    QCOMPARE(TestDialogs().TakeShownTexts(),
             QStringList({QString::fromUtf8(TextsOracle::AccessDenied) + '.',
                          QString::fromUtf8(TextsOracle::OtherFileError(123)) + ".",
                          QString::fromUtf8(TextsOracle::Unexpected)}));
}

void DialogsTest::startUpErrorBoxComesBeforeTheWindow()
{
    // Starts true, so a handler that never runs cannot pass for a box that came first.
    bool windowShownFirst = true;
    QString caption;
    TModalScript script({{"QMessageBox", [&](QWidget *box) {
                              windowShownFirst = false;
                              // The form may already exist while the box is open; what counts is
                              // that no TForm1 is visible yet. The class is matched by its
                              // meta-object name.
                              for (QWidget *window : QApplication::topLevelWidgets())
                                  windowShownFirst |= window->inherits("TForm1") && window->isVisible();
                              caption = box->windowTitle();
                              qobject_cast<QMessageBox *>(box)->buttons().first()->click();
                          }}});
    TestDialogs().SetNextFileName(Dir.path()); // a folder cannot be the output file
    // The error box opens and is answered while the form is being constructed, so the script must
    // be finished as soon as this line returns.
    auto form = std::make_unique<TForm1>(nullptr, TestDialogs());
    QVERIFY(script.Finished());
    QVERIFY(!windowShownFirst);
    QCOMPARE(caption, QStringLiteral("Strumo"));
    ShowAndActivate(form.get());
}

void DialogsTest::startUpCreatesTheFileNamedInTheRealDialog()
{
    const QString path = Dir.filePath(QStringLiteral("first run.txt"));
    bool windowShownFirst = false;
    // The refusal in the second step checks that the start-up prompt, like the plain dialog, asks
    // for a name again. The visibility of the window is looked at in the first step, before
    // anything is answered.
    TModalScript script({
        {"QFileDialog",
         [&](QWidget *box) {
             QCOMPARE(box->windowTitle(), FromWindows1252(OutputFilePromptTitle()));
             for (QWidget *window : QApplication::topLevelWidgets())
                 windowShownFirst |= window->inherits("TForm1") && window->isVisible();
             TypeName(box, path);
         }},
        {"QMessageBox", [](QWidget *box) { Press(box, QMessageBox::No); }},
        {"QFileDialog", [&](QWidget *box) { TypeName(box, path); }},
        {"QMessageBox", [](QWidget *box) { Press(box, QMessageBox::Yes); }},
    });
    auto form = std::make_unique<TForm1>(nullptr, TestDialogs());
    QVERIFY(script.Finished());
    QVERIFY(!windowShownFirst);
    QCOMPARE(ControlNamed<QLineEdit>(form.get(), "console")->text(), path + QString::fromUtf8(TextsOracle::Opened));
    // The form is still alive here, so the banner must have reached the file without waiting for
    // the form to close it.
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
