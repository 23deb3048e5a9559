#pragma once

#include "tests/ui/TestDialogs.h"
#include "ui/qt/Controls.h"
#include "ui/qt/StartUp.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// Shared by the window tests: find objects by objectName, start a main window
// with the start-up file dialog already answered, read the output file.

// Any object below `root` named `name` that is no table's control: a system
// dialog's part, the status notice (QObject::findChild). A control of a
// window's table is ControlNamed's (ui/qt/Controls.h), as in the program.
template <class T = QWidget>
T *ChildNamed(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (found == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// A main window whose start-up dialog was cancelled: no output file.
inline std::unique_ptr<TForm1> StartWithoutFile()
{
    TestDialogs().SetNextCancel();
    return std::make_unique<TForm1>(nullptr, TestDialogs());
}

// A main window whose start-up dialog chose `path`.
inline std::unique_ptr<TForm1> StartWithFile(const QString &path)
{
    TestDialogs().SetNextFileName(path);
    return std::make_unique<TForm1>(nullptr, TestDialogs());
}

// A key press delivered where the keyboard focus is.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Whether a window stands in the middle of the screen by its outer size, each
// coordinate raised to 0 if negative.
inline bool CentredOnScreen(const QWidget *window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window->frameGeometry();
    return outer.topLeft() == screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                                        std::max(0, (screen.height() - outer.height()) / 2));
}

inline void ShowAndActivate(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Base of the window tests: every test function gets a fresh main window,
// started as the program starts it but with its file dialog cancelled, and
// with error boxes recorded instead of shown.
class TFormFixture : public QObject {
    Q_OBJECT

protected:
    enum class TStart {
        Hidden,
        Shown,
        ShownWithAboutBox, // the About box made as at start-up, still hidden
        ByTheTest,         // the test calls StartForm itself, after its own set-up
    };
    explicit TFormFixture(TStart start) : Start(start) {}

    std::unique_ptr<TForm1> Form;

    QLineEdit *Field(const char *name) const { return ControlNamed<QLineEdit>(Form.get(), name); }
    QPushButton *Button(const char *name) const { return ControlNamed<QPushButton>(Form.get(), name); }
    QCheckBox *Box(const char *name) const { return ControlNamed<QCheckBox>(Form.get(), name); }

    // A main window with the About box, hidden, its start-up dialog cancelled
    // and its error boxes recorded.
    void StartForm()
    {
        TestDialogs().SetRecording(true);
        Form = StartWithoutFile();
        AboutBox = new TAboutBox(Form.get(), TestDialogs());
    }
    void EndForm()
    {
        Form.reset(); // and with it the About box
        QCOMPARE(AboutBox, nullptr);
        TestDialogs().TakeShownTexts();
    }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init()
    {
        TestDialogs().SetRecording(true);
        if (Start == TStart::ByTheTest)
            return;
        Form = StartWithoutFile();
        if (Start == TStart::ShownWithAboutBox)
            AboutBox = new TAboutBox(Form.get(), TestDialogs());
        if (Start != TStart::Hidden)
            ShowAndActivate(Form.get());
    }
    void cleanup() { EndForm(); }

private:
    TStart Start;
};

// Answers real modal boxes as they come up: each step waits for an active
// modal widget of its class, then acts on it. Steps run in order; the script
// polls from a timer, which also fires inside the boxes' own event loops.
struct TModalStep {
    const char *ClassName;
    std::function<void(QWidget *)> Action;
};

class TModalScript {
public:
    explicit TModalScript(QList<TModalStep> steps) : Steps(std::move(steps))
    {
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start(20);
        Clock.start();
    }

    bool Finished() const { return Steps.isEmpty(); }

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A box the script does not expect would wait for a person forever:
        // close it, and leave the script unfinished so the test fails.
        if (modal != nullptr && Clock.elapsed() > 10000) {
            modal->close();
            return;
        }
        if (Steps.isEmpty() || modal == nullptr || !modal->inherits(Steps.first().ClassName))
            return;
        if (!modal->isVisible())
            return;
        // Act from a timer of its own: the action may open a nested event loop,
        // and Qt never re-enters a timer whose callback is still running.
        QTimer::singleShot(0, modal, [action = Steps.takeFirst().Action, modal] { action(modal); });
    }

    QList<TModalStep> Steps;
    QTimer Timer;
    QElapsedTimer Clock;
};
