#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// On each of `controls` (buttons and check boxes), the Right and Down arrows
// move the focus to the next control of the same panel in tab order, text
// fields included, and Left and Up to the previous one, wrapping within the
// panel. In a text field the arrows keep moving the caret.
class TPanelArrows : public QObject {
public:
    TPanelArrows(QWidget *window, const QList<QWidget *> &controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The letter of an "&" caption clicks its button at once, on the key press,
// however fast the presses come: Alt with the letter (Shift or not) from
// anywhere in `window`, and the letter alone while a button or check box has
// the focus. Buttons of other windows, the About box among them, keep their
// own letters.
class TLetterAccelerators : public QObject {
public:
    explicit TLetterAccelerators(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button of this window that `key`, arriving at `watched`, clicks.
    QAbstractButton *ButtonFor(const QObject *watched, const QKeyEvent &key) const;
    // Shows `button` pressed for a moment after its click.
    void ShowPressed(QAbstractButton *button);

    QWidget *Window;
    QPointer<QAbstractButton> ShownDown;
    QTimer Release;
};

// Chains `widgets` into the window's tab order, first to last.
void SetTabOrder(const QList<QWidget *> &widgets);
