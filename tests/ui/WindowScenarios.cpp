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
#include <QScreen>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// The boxes the windows are given: each answered from the scenario's queue
// and noted as shown. A box the scenario did not answer is a failure.
class TProbeDialogs final : public TDialogs {
public:
    std::deque<std::string> Files; // UTF-8; empty cancels
    // Taken oldest first; true stands for OK.
    std::deque<bool> Answers;
    std::vector<TShownBox> Shown;

    std::string Offered; // UTF-8, by the last file dialog

    std::optional<QString> OpenFile(QWidget *, const QString &, bool, const QString &offered) override
    {
        // Noted before the answer is looked up, so a cancelled dialog leaves its offered name
        // behind as well.
        Offered = offered.toStdString();
        if (Files.empty()) {
            ADD_FAILURE() << "a file dialog the scenario did not answer; cancelled";
            return std::nullopt;
        }
        // An empty path here is a planned cancel, unlike the empty queue above, which also fails
        // the test.
        const std::string path = Files.front();
        Files.pop_front();
        if (path.empty())
            return std::nullopt;
        return QString::fromStdString(path);
    }
    bool AskOkCancel(const QString &caption, const QString &text) override
    {
        // Recorded before the queue is checked, so a confirmation without an answer still appears
        // among the shown boxes.
        Shown.push_back({TShownBox::TKind::Confirmation, ToWindows1252(caption), ToWindows1252(text)});
        if (Answers.empty()) {
            ADD_FAILURE() << "a confirmation the scenario did not answer; answered Annuler";
            return false;
        }
        const bool ok = Answers.front();
        Answers.pop_front();
        return ok;
    }
    void ShowError(const QString &text) override
    {
        // An error box has nothing to choose, so it needs no queued answer and is only recorded.
        Shown.push_back({TShownBox::TKind::Error, std::string(ApplicationTitle), ToWindows1252(text)});
    }
};

// Turns the scenarios' neutral requests into Qt calls on the program's real windows. Methods that
// send input end with Settle, so the next query sees the finished result; the two DuringNextWrite
// methods only store their input for later.
class TQtWindowProbe : public TWindowProbe {
public:
    ~TQtWindowProbe() override
    {
        // The windows were given Dialogs and Files by reference to this probe's members, so they
        // are deleted in the destructor's body, before those members are destroyed.
        delete Form1; // and with it the About box
        if (!Dialogs.Answers.empty())
            ADD_FAILURE() << "a confirmation was answered in advance but never asked";
    }

    void Start(const std::string &outputPath) override
    {
        // The answer has to be queued before the windows are created, because the start-up dialog
        // asks for it then. An empty outputPath cancels that dialog.
        AnswerNextFileDialog(outputPath);
        CreateWindows(Dialogs, Files);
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
        // Relative to the control's parent widget: for a control inside a panel, the position is
        // counted from the panel's corner, not the window's.
        const QRect rect = ControlNamed<QWidget>(Window(window), control)->geometry();
        return {rect.left(), rect.top(), rect.width(), rect.height()};
    }

    TRect PlaceOf(std::string_view window) const override
    {
        const QRect outer = Window(window)->frameGeometry();
        return {outer.left(), outer.top(), outer.width(), outer.height()};
    }

    TRect ScreenArea() const override
    {
        // The whole screen, including any part a task bar would take.
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        return {area.left(), area.top(), area.width(), area.height()};
    }

    void MoveWindow(std::string_view window, int left, int top) override
    {
        // move places the outer frame, so the coordinates match those PlaceOf reports.
        Window(window)->move(left, top);
        Settle();
    }

    std::string TextOf(std::string_view window, std::string_view control) const override
    {
        const QWidget *widget = ControlNamed<QWidget>(Window(window), control);
        if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            return ToWindows1252(field->text());
        // Check boxes are abstract buttons too, so this branch returns their captions.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return ToWindows1252(button->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return ToWindows1252(label->text());
        throw std::logic_error("no text: " + std::string(control));
    }

    std::u16string ShownText(std::string_view window, std::string_view control) const override
    {
        // Hands over the UTF-16 units unconverted, so characters that Windows-1252 lacks can still
        // be told apart.
        const QString text = ControlNamed<QLineEdit>(Window(window), control)->text();
        return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
    }

    bool IsTicked(std::string_view window, std::string_view control) const override
    {
        return ControlNamed<QCheckBox>(Window(window), control)->isChecked();
    }

    void PasteUnicode(std::string_view window, std::string_view control, std::u16string_view text) override
    {
        auto *field = ControlNamed<QLineEdit>(Window(window), control);
        QGuiApplication::clipboard()->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
        // With everything selected, the paste replaces the old text instead of adding to it.
        field->selectAll();
        field->paste();
        Settle();
    }

    void TypeUnicode(std::u16string_view text) override
    {
        const QString characters = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        // Goes by code points, not UTF-16 units: U+1F600 takes two units but is sent as one key
        // press carrying both.
        for (const char32_t c : characters.toUcs4()) {
            // Looked up again for each character, because the one before may have moved the focus.
            QWidget *focus = QApplication::focusWidget();
            if (focus == nullptr)
                throw std::logic_error("no control has the keyboard focus");
            const QString character = QString::fromUcs4(&c, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(focus, &release);
        }
        Settle();
    }

    void Click(std::string_view window, std::string_view control) override
    {
        // click() sends no mouse event and does nothing on a disabled button.
        ControlNamed<QAbstractButton>(Window(window), control)->click();
        Settle();
    }

    void CloseFromTitleBar(std::string_view window) override
    {
        // What the window manager's close button sends: a close event.
        Window(window)->close();
        Settle();
    }

    void Focus(std::string_view window, std::string_view control) override
    {
        QWidget *top = Window(window);
        if (QApplication::activeWindow() != top) {
            // The window must be active first: focus set in an inactive window only takes effect
            // once that window is activated.
            top->activateWindow();
            if (!QTest::qWaitForWindowActive(top))
                throw std::logic_error("the window does not become active: " + std::string(window));
        }
        // A QLineEdit selects its whole text when focus arrives by Tab; the mouse reason avoids
        // that.
        ControlNamed<QWidget>(Window(window), control)->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    std::string FocusedControl() const override
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName().toStdString() : std::string();
    }

    void Press(TKey key) override
    {
        // Indexed by the value of TKey, so the entries must stay in that enum's order. ShiftTab
        // becomes Key_Backtab and also carries the Shift modifier.
        static constexpr Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                           Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::KeyboardModifiers modifiers = key == TKey::ShiftTab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(KeyTarget(), keys[static_cast<int>(key)], modifiers);
        Settle();
    }

    void PressLetter(char letter, bool alt) override
    {
        Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        // A capital needs Shift, as on a keyboard: 'Q' with alt is sent as Alt+Shift+Q. The cast
        // matters because isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(letter)))
            modifiers |= Qt::ShiftModifier;
        QTest::keyClick(KeyTarget(), letter, modifiers);
        Settle();
    }

    std::string SelectedText(std::string_view window, std::string_view control) const override
    {
        return ToWindows1252(ControlNamed<QLineEdit>(Window(window), control)->selectedText());
    }

    // The input goes into the program's queue of events while the write
    // runs, as the system queues a person's: taken, with everything it does,
    // once the event loop runs again.
    void ClickDuringNextWrite(std::string_view window, std::string_view control) override
    {
        // Resolved now, so an unknown window throws in the scenario itself and not later inside
        // the event loop.
        QWidget *widget = ControlNamed<QWidget>(Window(window), control);
        DuringWrite([widget] { QTest::mouseClick(widget, Qt::LeftButton); });
    }

    void PressLetterDuringNextWrite(char letter, bool alt) override
    {
        DuringWrite([letter, alt] {
            Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
            if (std::isupper(static_cast<unsigned char>(letter)))
                modifiers |= Qt::ShiftModifier;
            // KeyTarget is evaluated when the queued input runs, so the key goes to whatever has
            // the focus by then.
            QTest::keyClick(KeyTarget(), letter, modifiers);
        });
    }

    void AnswerNextFileDialog(const std::string &path) override { Dialogs.Files.push_back(path); }
    std::string OfferedNameOfLastFileDialog() const override { return Dialogs.Offered; }

    void AnswerNextConfirmation(bool ok) override { Dialogs.Answers.push_back(ok); }

    // The exchange leaves an empty list, so each call returns just the boxes shown since the
    // previous one.
    std::vector<TShownBox> TakeShownBoxes() override { return std::exchange(Dialogs.Shown, {}); }

    std::string VisibleText(std::string_view window, std::string_view control) const override
    {
        // The characters under the field's left and right edges, as it scrolls now.
        auto *field = ControlNamed<QLineEdit>(Window(window), control);
        const QRect inside = field->contentsRect().marginsRemoved(field->textMargins());
        const int middle = inside.center().y();
        const int first = field->cursorPositionAt(QPoint(inside.left() + 1, middle));
        const int last = field->cursorPositionAt(QPoint(inside.right() - 1, middle));
        // Both ends count, hence the + 1: first 3 and last 10 give 8 characters. If last is the
        // position after the final character, mid stops at the end of the text.
        return ToWindows1252(field->text().mid(first, last - first + 1));
    }

    std::string SpokenName(std::string_view window, std::string_view control) const override
    {
        QWidget *widget = ControlNamed<QWidget>(Window(window), control);
        // Asks the accessibility interface, which is what a screen reader reads, rather than a
        // property of the widget.
        return ToWindows1252(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));
    }

    std::string SpokenDescription(std::string_view window, std::string_view control) const override
    {
        QWidget *widget = ControlNamed<QWidget>(Window(window), control);
        return ToWindows1252(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description));
    }

    std::vector<bool> TakeBusyAtFileCalls() override { return Files.TakeBusyAtCalls(); }

    bool PointerBusy() const override { return BusyNow(); }

private:
    QWidget *Window(std::string_view name) const
    {
        // A window that does not exist at the moment is treated like an unknown name, so callers
        // get an exception and never a null pointer.
        if (name == MainWindow && Form1 != nullptr)
            return Form1;
        if (name == AboutWindow && AboutBox != nullptr)
            return AboutBox;
        throw std::logic_error("no window " + std::string(name));
    }
    static QWidget *KeyTarget()
    {
        // Without a focused control the key goes to the active window; the result is null when
        // there is none either.
        QWidget *focused = QApplication::focusWidget();
        return focused != nullptr ? focused : QApplication::activeWindow();
    }

    void DuringWrite(std::function<void()> input)
    {
        // Inputs collect here, so several registered before one write are posted together in the
        // order given. The exchange empties the list before posting, and no input is posted twice
        // even if the callback runs again.
        InputsDuringWrite.push_back(std::move(input));
        Files.SlowNextWrite([this] {
            for (std::function<void()> &queued : std::exchange(InputsDuringWrite, {}))
                QMetaObject::invokeMethod(qApp, std::move(queued), Qt::QueuedConnection);
        });
    }

    // Lets the windows finish what the last input started: a button shown
    // pressed for a moment, a window just shown coming to the front.
    void Settle()
    {
        // The order must match WasShown, which is indexed the same way. Either pointer may be
        // null.
        const std::array<QWidget *, 2> windows{Form1, AboutBox};
        std::array<bool, 2> shown{};
        for (std::size_t i = 0; i < windows.size(); ++i)
            shown[i] = windows[i] != nullptr && windows[i]->isVisible();
        const auto busy = [&] {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                if (!shown[i])
                    continue;
                // Only a newly shown window has to come to the front. When the About box opens
                // over the main window, WasShown is {true, false} and shown is {true, true}, so
                // only the About box is waited for.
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
        // Waits at least once, so events posted by the input are handled even if nothing looks
        // busy. After two seconds it gives up without failing; the scenario's own checks then
        // judge the state.
        do
            QTest::qWait(1);
        while (busy() && clock.elapsed() < 2000);
        // Stores the state from before the wait: a window that appeared during it counts as newly
        // shown next time.
        WasShown = shown;
    }

    // The pointer Qt shows over every window of the program.
    static bool BusyNow()
    {
        // Null when no override is set; otherwise the most recent one, since Qt keeps them on a
        // stack.
        const QCursor *cursor = QApplication::overrideCursor();
        return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }

    TProbeDialogs Dialogs;
    TWatchedFileSystem Files{BusyNow};
    std::array<bool, 2> WasShown{}; // Form1, AboutBox, at the end of the last input
    std::vector<std::function<void()>> InputsDuringWrite;
};

} // namespace

std::unique_ptr<TWindowProbe> MakeWindowProbe()
{
    // The scenarios see only the TWindowProbe interface; the Qt class stays private to this unit.
    return std::make_unique<TQtWindowProbe>();
}

int main(int argc, char *argv[])
{
    // GoogleTest goes first and removes its own flags from argv, leaving the rest to Qt. The
    // application object must exist before any widget is made and outlive all the tests.
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PrepareApplication();
    return RUN_ALL_TESTS();
}
