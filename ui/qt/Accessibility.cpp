#include "ui/qt/Accessibility.h"

#include "ui/qt/Controls.h"
#include "ui/qt/Look.h"
#include "ui/qt/TextCodec.h"
#include "ui/layout/PanelNames.h"
#include "ui/layout/SpokenNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <span>
#include <string>

namespace {

const QString NoticeName = QStringLiteral("StatusNotice");

// Gives each control of `controls` what screen readers hear of it beyond its text.
void DescribeControls(QWidget *window, std::span<const TControl> controls, std::span<const Layout::TSpokenName> names)
{
    for (const Layout::TScreenReaderText &text : Layout::ScreenReaderTexts(controls, names)) {
        auto *control = ControlNamed<QWidget>(window, text.Control);
        if (!text.Name.empty())
            control->setAccessibleName(FromWindows1252(text.Name));
        if (!text.Description.empty())
            control->setAccessibleDescription(FromWindows1252(text.Description));
    }
}

// A widget shown to screen readers in a role of its own choosing. Its name is
// its accessible name, else a window's title or a label's text.
class TRoleAccessible : public QAccessibleWidget {
public:
    TRoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (widget()->isWindow())
                return widget()->windowTitle();
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(which);
    }
};

// The role the program gives `widget`, or NoRole to leave it to Qt.
QAccessible::Role ProgramRole(QWidget *widget)
{
    // Qt shows a QFrame as a frame, the role of a window: a screen reader then
    // takes the panel for the window around the focus, finds it inactive and
    // says nothing of the focused control.
    if (dynamic_cast<TPanel *>(widget) != nullptr)
        return QAccessible::Grouping;
    if (dynamic_cast<TStatusNotice *>(widget) != nullptr)
        return QAccessible::Notification;
    // A plain QWidget window is a "client" to Qt; the main window is a window.
    if (widget->isWindow() && widget->inherits("TForm1"))
        return QAccessible::Window;
    return QAccessible::NoRole;
}

QAccessibleInterface *ProgramWidgetAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || ProgramRole(widget) == QAccessible::NoRole)
        return nullptr;
    return new TRoleAccessible(widget, ProgramRole(widget));
}

// Qt asks for a widget's interface as soon as it has a parent, while its own
// constructor has not run yet: the factory then sees a plain QFrame or QLabel
// and Qt keeps that interface. Dropping it, once `window` is complete, has the
// next question go through the factory again.
void ForgetEarlyInterfaces(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QAccessible::Role role = ProgramRole(widget);
        if (role == QAccessible::NoRole)
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible != nullptr && accessible->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    }
}

QAccessible::UpdateHandler QtUpdateHandler = nullptr;
QPointer<QObject> LastFocused;

// Hands `event` on as Qt would have, to its own handler or to the bridge.
void PassOn(QAccessibleEvent *event)
{
    if (QtUpdateHandler != nullptr) {
        QtUpdateHandler(event);
        return;
    }
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

// A text field selects its whole text as the focus comes in by the keyboard,
// and drops the selection as the focus leaves. A screen reader told of those
// selections said the text before the field's name and "désélectionné" after
// it; it says the text with the field's name anyway. Selections the user
// makes in the focused field are still told.
void ProgramUpdateHandler(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        LastFocused = event->object();
    else if (const auto *field = qobject_cast<QLineEdit *>(event->object());
             field != nullptr && event->type() == QAccessible::TextSelectionChanged &&
             (field != LastFocused || !field->hasFocus()))
        return;
    PassOn(event);
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(ProgramWidgetAccessible); // once, however often called
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(ProgramUpdateHandler);
    if (previous != ProgramUpdateHandler)
        QtUpdateHandler = previous;
}

void DescribeMainWindow(QWidget *form)
{
    DescribeControls(form, Layout::Form1Controls, Layout::Form1SpokenNames);
    for (const Layout::TSpokenName &panel : Layout::Form1PanelNames)
        ControlNamed<QWidget>(form, panel.Control)->setAccessibleName(FromWindows1252(std::string(panel.Name)));
    new TStatusNotice(form);
    ForgetEarlyInterfaces(form);
}

void DescribeAboutBox(QWidget *box)
{
    DescribeControls(box, Layout::AboutBoxControls, Layout::AboutBoxSpokenNames);
    // A screen reader presenting the box reads its labels of three words or
    // more: "JoV Strumo", "Version 1.0.1" and "Mars 2000" go together, once.
    auto *product = ControlNamed<QLabel>(box, "ProductName");
    const auto *version = ControlNamed<QLabel>(box, "Version");
    const auto *date = ControlNamed<QLabel>(box, "Label1");
    product->setAccessibleName(QStringList{product->text(), version->text(), date->text()}.join(QStringLiteral(", ")));
    ForgetEarlyInterfaces(box);
}

void AnnounceStatus(QLineEdit *console)
{
    if (auto *notice = console->window()->findChild<TStatusNotice *>(NoticeName))
        notice->Announce(console->text());
}

TStatusNotice::TStatusNotice(QWidget *window) : QLabel(window)
{
    setObjectName(NoticeName);
    setGeometry(0, 0, 0, 0);
    hide(); // until the first message
    AfterOperation.setSingleShot(true);
    AfterOperation.setInterval(0);
    connect(&AfterOperation, &QTimer::timeout, this, &TStatusNotice::ShowPending);
}

bool TStatusNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (WaitingForWindow && watched == window() && event->type() == QEvent::WindowActivate) {
        WaitingForWindow = false;
        window()->removeEventFilter(this);
        AfterOperation.start();
    }
    return QLabel::eventFilter(watched, event);
}

void TStatusNotice::Announce(const QString &message)
{
    Pending = message;
    AfterOperation.start();
}

void TStatusNotice::ShowPending()
{
    // A box the operation opened (the file dialog, an error) speaks first;
    // the status follows once it has closed.
    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        connect(box, &QDialog::finished, &AfterOperation, qOverload<>(&QTimer::start),
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    // Back from a box, the reader first says the window and its focused
    // control, cutting short whatever it was saying: the status waits for
    // the window to be active again.
    if (window()->isVisible() && !window()->isActiveWindow()) {
        WaitingForWindow = true;
        window()->installEventFilter(this);
        return;
    }
    setText(Pending);
    // Hidden, then shown: the screen reader hears a notification appear.
    hide();
    show();
}
