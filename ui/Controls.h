#pragma once

#include "ui/Look.h"

#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

// The factories both windows build their controls with. Each control stands
// at a fixed position in its parent and is named after its field.

TPanel *MakePanel(QWidget *parent, const char *name, QRect geometry, const QColor &colour);
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry);
// A panel title, painted on silver whatever its panel's colour.
QLabel *MakeTitle(QWidget *parent, const char *name, const QString &text, QRect geometry);
// The emblem, drawn at the standard icon size from the top-left corner.
QLabel *MakeImage(QWidget *parent, const char *name, QRect geometry);
QLineEdit *MakeEdit(QWidget *parent, const char *name, QRect geometry, const QFont &font = Look::WindowFont());
QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, QRect geometry, bool ticked);
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry);

// A button whose click runs `handler` on `window`.
template <class TWindow>
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
                        TWindow *window, void (TWindow::*handler)())
{
    QPushButton *button = MakeButton(parent, name, caption, geometry);
    QObject::connect(button, &QPushButton::clicked, window, handler);
    return button;
}

// Sets a field's text and shows its beginning, even when the text is wider
// than the field (a long path in console, a long line in LineView).
void ShowFromStart(QLineEdit *field, const QString &text);

// Sets a field's text and shows its end when the text is wider than the field:
// in console the file name and " ouvert" matter more than the folders.
void ShowToEnd(QLineEdit *field, const QString &text);

// Moves a top-level window to the centre of the screen by its outer size,
// frame included; a coordinate that would be negative becomes 0.
void CentreOnScreen(QWidget *window);
