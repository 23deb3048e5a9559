// Runs the shared behaviour scenarios (tests/scenarios) on the Qt windows,
// offscreen: the Qt half of TWindowProbe.
#include "tests/scenarios/WatchedFileSystem.h"
#include "tests/scenarios/WindowProbe.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/qt/Controls.h"
#include "ui/qt/TextCodec.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace {

// Input methods end in Settle(), so a query made after one sees its finished effect; the queries
// themselves run no event loop. Form1 and AboutBox are not members: two probes alive at once would
// read the same pair of windows.
class TQtWindowProbe : public TWindowProbe {
public:
    TQtWindowProbe()
    {
        // Every message box is answered from this timer, which also fires
        // inside the box's own event loop.
        QObject::connect(&BoxWatch, &QTimer::timeout, [this] { AnswerBox(); });
        // The timer fires only while some event loop runs: the one in Settle() or that of an open
        // box.
        BoxWatch.start(5);
    }
    ~TQtWindowProbe() override
    {
        // The windows were given Files, a member, so they go here in the body, before the members
        // are destroyed.
        delete Form1; // and with it the About box
        if (PendingConfirmation)
            ADD_FAILURE() << "a confirmation was answered in advance but never asked";
    }

    void Start(const std::string &outputPath) override
    {
        // Must come before CreateWindows, which may already ask for the file; an empty path stands
        // for a cancelled dialog.
        AnswerNextFileDialog(outputPath);
        CreateWindows(TestDialogs(), Files); // the file dialog answered in advance, the boxes for real
        Settle();
    }

    bool IsShown(std::string_view window) const override { return Window(window)->isVisible(); }

    std::string ActiveWindow() const override
    {
        const QWidget *active = QApplication::activeWindow();
        return active != nullptr ? active->objectName().toStdString() : std::string();
    }

    TRect GeometryOf(std::string_view window, std::string_view control) const override
    {
        const QRect rect = Widget(window, control)->geometry();
        return {rect.left(), rect.top(), rect.width(), rect.height()};
    }

    std::string TextOf(std::string_view window, std::string_view control) const override
    {
        const QWidget *widget = Widget(window, control);
        if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            return ToWindows1252(field->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return ToWindows1252(button->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return ToWindows1252(label->text());
        // A control of another kind is an error in the scenario, not an empty text.
        throw std::logic_error("no text: " + std::string(control));
    }

    bool IsTicked(std::string_view window, std::string_view control) const override
    {
        return ControlNamed<QCheckBox>(Window(window), control)->isChecked();
    }

    void Paste(std::string_view window, std::string_view control, std::string_view text) override
    {
        auto *field = ControlNamed<QLineEdit>(Window(window), control);
        QGuiApplication::clipboard()->setText(FromWindows1252(std::string(text)));
        // With everything selected, the paste replaces the old text instead of adding to it.
        // Pasting takes the route of a person's edit and reports textEdited, which setText() would
        // not.
        field->selectAll();
        field->paste();
        Settle();
    }

    void Click(std::string_view window, std::string_view control) override
    {
        // If the click opens a message box with its own event loop, this call returns only after
        // AnswerBox() has closed it. click() does not move the focus; a scenario that needs it
        // there calls Focus().
        ControlNamed<QAbstractButton>(Window(window), control)->click();
        Settle();
    }

    void Focus(std::string_view window, std::string_view control) override
    {
        QWidget *top = Window(window);
        // Focus set in an inactive window takes effect only once that window is activated, so
        // activation is awaited first.
        if (QApplication::activeWindow() != top) {
            top->activateWindow();
            if (!QTest::qWaitForWindowActive(top))
                throw std::logic_error("the window does not become active: " + std::string(window));
        }
        // With the mouse as reason a QLineEdit keeps its selection; the Tab reason would select
        // all its text.
        Widget(window, control)->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    std::string FocusedControl() const override
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName().toStdString() : std::string();
    }

    void Press(TKey key) override
    {
        // Indexed by the value of TKey, so the order here must follow that enumeration; a key
        // added there needs its entry at the same place.
        static constexpr Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                           Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::KeyboardModifiers modifiers = key == TKey::ShiftTab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(KeyTarget(), keys[static_cast<int>(key)], modifiers);
        Settle();
    }

    void PressLetter(char letter, bool alt) override
    {
        Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        // 'P' is sent with Shift and 'p' without. The cast keeps a negative char out of isupper(),
        // where it would be undefined.
        if (std::isupper(static_cast<unsigned char>(letter)))
            modifiers |= Qt::ShiftModifier;
        QTest::keyClick(KeyTarget(), letter, modifiers);
        Settle();
    }

    std::string SelectedText(std::string_view window, std::string_view control) const override
    {
        return ToWindows1252(ControlNamed<QLineEdit>(Window(window), control)->selectedText());
    }

    void AnswerNextFileDialog(const std::string &path) override
    {
        if (path.empty())
            TestDialogs().SetNextCancel();
        else
            TestDialogs().SetNextFileName(QString::fromStdString(path));
    }

    // Holds one answer, not a queue: a second call before the question comes replaces the first.
    void AnswerNextConfirmation(bool ok) override { PendingConfirmation = ok; }

    // Empties the list as it returns it, so a box is reported once.
    std::vector<TShownBox> TakeShownBoxes() override { return std::exchange(ShownBoxes, {}); }

    std::string VisibleText(std::string_view window, std::string_view control) const override
    {
        // The characters under the field's left and right edges, as it scrolls now.
        auto *field = ControlNamed<QLineEdit>(Window(window), control);
        // Leaves the area where the text is drawn, without frame and text margins; the two points
        // below lie one pixel inside it.
        const QRect inside = field->contentsRect().marginsRemoved(field->textMargins());
        const int middle = inside.center().y();
        const int first = field->cursorPositionAt(QPoint(inside.left() + 1, middle));
        const int last = field->cursorPositionAt(QPoint(inside.right() - 1, middle));
        // Both ends count: first 10 and last 14 give the five characters 10 to 14. At the end of
        // the text, mid() simply stops at the last character.
        return ToWindows1252(field->text().mid(first, last - first + 1));
    }

    std::string SpokenName(std::string_view window, std::string_view control) const override
    {
        // Asks the accessibility interface rather than accessibleName(), which can be empty while
        // Qt derives the spoken name from a button's text or a label's buddy.
        return ToWindows1252(QAccessible::queryAccessibleInterface(Widget(window, control))->text(QAccessible::Name));
    }

    std::string SpokenDescription(std::string_view window, std::string_view control) const override
    {
        return ToWindows1252(
            QAccessible::queryAccessibleInterface(Widget(window, control))->text(QAccessible::Description));
    }

    std::vector<bool> TakeBusyAtFileCalls() override { return Files.TakeBusyAtCalls(); }

    bool PointerBusy() const override { return BusyNow(); }

private:
    QWidget *Window(std::string_view name) const
    {
        // A window that exists but is hidden is still returned, which lets IsShown() answer false;
        // only one not yet created throws.
        if (name == MainWindow && Form1 != nullptr)
            return Form1;
        if (name == AboutWindow && AboutBox != nullptr)
            return AboutBox;
        throw std::logic_error("no window " + std::string(name));
    }
    QWidget *Widget(std::string_view window, std::string_view control) const
    {
        return ControlNamed<QWidget>(Window(window), control);
    }
    static QWidget *KeyTarget()
    {
        // With no control focused, the key goes to the active window itself.
        QWidget *focused = QApplication::focusWidget();
        return focused != nullptr ? focused : QApplication::activeWindow();
    }

    void AnswerBox()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog != nullptr && dialog->inherits("QFileDialog")) {
            ADD_FAILURE() << "a file dialog nobody answered in advance; cancelled";
            // Left open, the dialog would keep its event loop running and the test would hang
            // instead of failing.
            dialog->reject();
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Any other modal window is left to the scenario, and a box not yet on screen is taken at
        // a later tick.
        if (box == nullptr || !box->isVisible())
            return;
        const bool question = box->objectName() == QLatin1String("ConfirmBox");
        ShownBoxes.push_back({question ? TShownBox::TKind::Confirmation : TShownBox::TKind::Error,
                              ToWindows1252(box->windowTitle()), ToWindows1252(box->text())});
        QAbstractButton *answer = box->button(QMessageBox::Ok);
        if (question) {
            if (!PendingConfirmation)
                ADD_FAILURE() << "a confirmation nobody answered in advance; answered Annuler";
            // The buttons are found by object name. With no answer prepared, value_or(false) picks
            // Annuler, so the box still closes after the failure is recorded.
            answer = box->findChild<QPushButton *>(PendingConfirmation.value_or(false) ? QStringLiteral("OK")
                                                                                       : QStringLiteral("Annuler"));
            // One answer serves one question; kept, it would silently answer the next one and trip
            // the check in the destructor.
            PendingConfirmation.reset();
        }
        answer->click();
    }

    // Lets the windows finish what the last input started: a button shown
    // pressed for a moment, a window just shown coming to the front.
    void Settle()
    {
        const std::array<QWidget *, 2> windows{Form1, AboutBox};
        // Taken once on entry: the wait below follows the windows visible now.
        std::array<bool, 2> shown{};
        for (std::size_t i = 0; i < windows.size(); ++i)
            shown[i] = windows[i] != nullptr && windows[i]->isVisible();
        const auto busy = [&] {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                if (!shown[i])
                    continue;
                // Only a newly shown window has to come to the front. When the About box opens
                // over the main window, WasShown is {true, false} and shown is {true, true}, so
                // the main window may stay behind.
                if (!WasShown[i] && QApplication::activeWindow() != windows[i])
                    return true;
                for (const QAbstractButton *button : windows[i]->findChildren<QAbstractButton *>())
                    if (button->isDown())
                        return true;
            }
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        // The body runs at least once, so events already posted are delivered even when nothing
        // looks busy. After two seconds the wait gives up without a failure, and the scenario's
        // own checks decide.
        do
            QTest::qWait(1);
        while (busy() && clock.elapsed() < 2000);
        // The baseline for the next input: a window hidden by then and shown again later counts as
        // new.
        WasShown = shown;
    }

    // The pointer Qt shows over every window of the program.
    static bool BusyNow()
    {
        // Null when no override cursor is set, which means not busy.
        const QCursor *cursor = QApplication::overrideCursor();
        return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }

    // Is handed BusyNow itself, which is static and so needs no probe.
    TWatchedFileSystem Files{BusyNow};
    QTimer BoxWatch;
    std::array<bool, 2> WasShown{}; // Form1, AboutBox, at the end of the last input
    // Empty means nothing prepared, true answers OK, false answers Annuler.
    std::optional<bool> PendingConfirmation;
    std::vector<TShownBox> ShownBoxes;
};

} // namespace

std::unique_ptr<TWindowProbe> MakeWindowProbe()
{
    return std::make_unique<TQtWindowProbe>();
}

int main(int argc, char *argv[])
{
    // GoogleTest removes its own options from argv before Qt reads what remains. The application
    // object must exist before the tests run, since a probe creates widgets and a timer.
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PrepareApplication();
    return RUN_ALL_TESTS();
}
