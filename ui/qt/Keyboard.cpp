#include "ui/qt/Keyboard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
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
    for (std::size_t row = 0; row < Table.size(); ++row)
        if (Table[row].Arrows == TArrowKeys::CyclePanel && Widgets.at(row) != nullptr)
            Widgets[row]->installEventFilter(this);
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
    const auto row = static_cast<std::size_t>(std::ranges::find(Widgets, watched) - Widgets.begin());
    if (row == Widgets.size())
        return false;
    const TControl &next = ArrowNeighbour(Table, Table[row], forward);
    // A field reached this way has its text selected, as by Tab.
    Widgets.at(static_cast<std::size_t>(&next - Table.data()))
        ->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

TLetterAccelerators::TLetterAccelerators(QWidget *window) : QObject(window), Window(window)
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

bool TLetterAccelerators::eventFilter(QObject *watched, QEvent *event)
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

QAbstractButton *TLetterAccelerators::ButtonFor(const QObject *watched, const QKeyEvent &key) const
{
    if (key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return nullptr;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
    const bool onButton = qobject_cast<const QAbstractButton *>(watched) != nullptr;
    if (modifiers != Qt::AltModifier && !(modifiers == Qt::NoModifier && onButton))
        return nullptr;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QAbstractButton *button : Window->findChildren<QAbstractButton *>())
        if (button->window() == Window && QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    return nullptr;
}

void TLetterAccelerators::ShowPressed(QAbstractButton *button)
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
