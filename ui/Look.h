#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPixmap>

// The classic look both windows share: colours, fonts, bevelled panels and
// the pictures.
namespace Look {

inline const QColor Black(0, 0, 0);
inline const QColor Gray(128, 128, 128);
inline const QColor Silver(192, 192, 192);

QFont WindowFont();     // "MS Sans Serif", 11 px
QFont TablatureFont();  // "Courier New", 13 px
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
    TPanel(QWidget *parent, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};
