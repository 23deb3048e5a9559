#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPixmap>

#include "ui/layout/LookRoles.h"

// The classic look both windows share: colours, fonts, bevelled panels and
// the pictures.
namespace Look {

// The colour of a role that has one of its own (HasRgb).
QColor ColourOf(TColourRole role);
// The font of a role, with the free stand-ins this system has for it.
QFont FontFor(TFontRole role);
QIcon ProgramIcon();
// A fully transparent icon, for a window that shows none: a null icon would
// fall back to the program's.
QIcon NoIcon();
// The emblem at the style's standard (large) icon size, normally 32 px.
QPixmap Emblem();

void PaintBackground(QWidget *widget, const QColor &colour);

} // namespace Look

// A panel: a lowered outer and a raised inner bevel, one pixel each, around a
// flat background of the panel's colour.
class TPanel : public QFrame {
public:
    TPanel(QWidget *parent, TColourRole colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};
