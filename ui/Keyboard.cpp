/*
 * Handles keyboard focus and letter keys through two event filters, each installed by its
 * constructor, so only controls that exist by then are watched. A filter returns true for a key it
 * has acted on, which stops there; everything else returns false and reaches the control as usual.
 */
#include "ui/Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

TPanelArrows::TPanelArrows(QObject *parent, QList<QAbstractButton *> inTabOrder)
    : QObject(parent), Controls(std::move(inTabOrder))
{
    for (QAbstractButton *control : Controls)
        control->installEventFilter(this);
}

bool TPanelArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows on the numeric pad carry KeypadModifier, so it alone is tolerated.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        return false;
    }
    const auto here = Controls.indexOf(static_cast<QAbstractButton *>(watched));
    if (here < 0)
        return false;
    const auto count = Controls.size();
    // Adding count keeps the remainder from going negative: with 4 controls, Left on the first
    // gives (0 - 1 + 4) % 4 = 3, the last.
    Controls[(here + step + count) % count]->setFocus(Qt::TabFocusReason);
    return true;
}

TLetterAccelerators::TLetterAccelerators(QWidget *window) : QObject(window), Window(window)
{
    for (QAbstractButton *control : window->findChildren<QAbstractButton *>())
        control->installEventFilter(this);
}

bool TLetterAccelerators::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::ShiftModifier)
        return false;
    if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return false;
    // mnemonic() yields Alt plus the letter, or an empty sequence without "&", which never
    // matches.
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    for (QAbstractButton *button : Window->findChildren<QAbstractButton *>()) {
        // Child windows (the About box belongs to the main window) keep their own letters.
        if (button->window() == Window && QKeySequence::mnemonic(button->text()) == wanted) {
            // A disabled button ignores click(), yet the key is still consumed.
            button->click();
            return true;
        }
    }
    return false;
}

void SetTabOrder(const QList<QWidget *> &widgets)
{
    // Pairs must be linked front to back, since each call builds on the previous one; fewer than
    // two widgets change nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}
