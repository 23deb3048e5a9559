#include "ui/qt/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Every widget of `window` itself, not of the windows it owns.
QList<QWidget *> WidgetsOf(QWidget *window)
{
    QList<QWidget *> widgets{window};
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->window() == window)
            widgets.append(widget);
    return widgets;
}

} // namespace

TPanelArrows::TPanelArrows(QWidget *window, std::span<const TControl> controls, std::vector<QWidget *> widgets)
    : QObject(window), Table(controls), Widgets(std::move(widgets))
{
    for (std::size_t index = 0; index < Table.size(); ++index)
        if (Table[index].Arrows == TArrowKeys::CyclePanel && Widgets.at(index) != nullptr)
            Widgets[index]->installEventFilter(this);
}

bool TPanelArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    bool forward = true;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        return false;
    }
    const auto index = static_cast<std::size_t>(std::ranges::find(Widgets, watched) - Widgets.begin());
    if (index == Widgets.size())
        return false;
    const TControl &next = ArrowNeighbour(Table, Table[index], forward);
    // A field reached this way has its text selected, as by Tab.
    Widgets.at(static_cast<std::size_t>(&next - Table.data()))
        ->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

TKeyClicks::TKeyClicks(QWidget *window, std::span<const TControl> controls, std::vector<QWidget *> widgets)
    : QObject(window), Window(window), Table(controls), Widgets(std::move(widgets))
{
    // The key goes to whichever widget has the focus, so every one is watched.
    for (QWidget *widget : WidgetsOf(window))
        widget->installEventFilter(this);
    Release.setSingleShot(true);
    Release.setInterval(100);
    connect(&Release, &QTimer::timeout, this, [this] {
        // A mouse press on the button meanwhile owns its down state now.
        if (ShownDown && !(ShownDown->underMouse() && QGuiApplication::mouseButtons() != Qt::NoButton))
            ShownDown->setDown(false);
    });
}

bool TKeyClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    QAbstractButton *button = ButtonFor(watched, *key);
    if (button == nullptr)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the key from Qt's own mnemonic, which clicks through a 100 ms
        // animation and merges the presses that come faster; the key press
        // then arrives here.
        key->accept();
        return true;
    }
    button->click();
    ShowPressed(button);
    return true;
}

QAbstractButton *TKeyClicks::ButtonFor(const QObject *watched, const QKeyEvent &key) const
{
    // A key its first widget leaves goes on to the parents: judged once, where it first arrived.
    const QWidget *focus = QApplication::focusWidget();
    if (watched != (focus != nullptr && focus->window() == Window ? focus : Window))
        return nullptr;
    const auto at = std::ranges::find(Widgets, watched);
    const TControl *focused = at != Widgets.end() ? &Table[static_cast<std::size_t>(at - Widgets.begin())] : nullptr;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    TKeyTarget target{nullptr, focused};
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        target = EnterTarget(Table, focused);
    else if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z &&
             (modifiers == Qt::AltModifier || modifiers == Qt::NoModifier))
        target = AcceleratorTarget(Table, static_cast<char>('A' + (key.key() - Qt::Key_A)), focused,
                                   modifiers == Qt::AltModifier);
    if (target.Clicked == nullptr)
        return nullptr;
    return qobject_cast<QAbstractButton *>(Widgets.at(static_cast<std::size_t>(target.Clicked - Table.data())));
}

void TKeyClicks::ShowPressed(QAbstractButton *button)
{
    if (ShownDown && ShownDown != button)
        ShownDown->setDown(false);
    ShownDown = button;
    button->setDown(true);
    Release.start();
}

void SetTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}
