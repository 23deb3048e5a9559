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
// moving the caret. `widgets` holds the widget of each control, nullptr for none.
class TPanelArrows : public QObject {
public:
    TPanelArrows(QWidget *window, std::span<const TControl> controls, std::vector<QWidget *> widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::span<const TControl> Table;
    std::vector<QWidget *> Widgets;
};

// Enter and the letters of "&" captions click the buttons the window's rules
// name (EnterTarget, AcceleratorTarget), at once on the key press however
// fast the presses come, and the focus stays where it was. Each window
// answers to its own table's letters only. `widgets` holds the widget of each
// control, nullptr for none.
class TKeyClicks : public QObject {
public:
    TKeyClicks(QWidget *window, std::span<const TControl> controls, std::vector<QWidget *> widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button `key`, arriving at `watched`, clicks; nullptr for none.
    QAbstractButton *ButtonFor(const QObject *watched, const QKeyEvent &key) const;
    // Shows `button` pressed for a moment after its click.
    void ShowPressed(QAbstractButton *button);

    QWidget *Window;
    std::span<const TControl> Table;
    std::vector<QWidget *> Widgets;
    QPointer<QAbstractButton> ShownDown;
    QTimer Release;
};

// Chains `widgets` into the window's tab order, first to last.
void SetTabOrder(const QList<QWidget *> &widgets);
