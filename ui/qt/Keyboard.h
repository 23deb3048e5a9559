#pragma once

#include "ui/layout/Control.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <span>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// On each control of `controls` whose arrows cycle its panel (buttons and
// check boxes), the arrow keys move the focus round the panel as
// ArrowNeighbour says, text fields included. In a text field the arrows keep
// moving the caret. `widgets` holds the widget of each row, nullptr for none.
class TPanelArrows : public QObject {
public:
    TPanelArrows(QWidget *window, std::span<const TControl> controls, std::vector<QWidget *> widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::span<const TControl> Table;
    std::vector<QWidget *> Widgets;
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
