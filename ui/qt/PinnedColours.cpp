#include "ui/qt/PinnedColours.h"

#include <QWidget>

void PinTextColours(QWidget *window)
{
    // Set on the window, the roles reach every control on it; a control's own
    // colours (the panels' and fields' backgrounds) stay as they are.
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, Qt::black); // labels, check-box captions
    palette.setColor(QPalette::Text, Qt::black);       // field text and caret, check marks
    palette.setColor(QPalette::Base, Qt::white);       // check-box squares
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    window->setPalette(palette);
}

QPalette DarkDesktopPalette()
{
    const QColor face(53, 53, 53);
    QPalette palette(face, face); // derives the bevel shades from the face
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(145, 145, 145));
    return palette;
}
