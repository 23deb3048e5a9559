#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QWidget;

// Arrow keys on a button or check box move the focus within its own panel,
// in tab order, wrapping at either end. One navigator per panel.
class TPanelArrows : public QObject {
public:
    TPanelArrows(QObject *parent, QList<QAbstractButton *> inTabOrder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> Controls;
};

// While a button or check box has the focus, the letter of an "&" caption
// alone clicks that caption's button, as Alt with the letter does anywhere.
// Installed on every button and check box of `window`.
class TLetterAccelerators : public QObject {
public:
    explicit TLetterAccelerators(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Window;
};

// Chains `widgets` into the window's tab order, first to last.
void SetTabOrder(const QList<QWidget *> &widgets);
