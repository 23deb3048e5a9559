#include "ui/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

template <class TControl>
TControl *Place(TControl *control, const char *name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// The frame a window manager has put around `window`; none yet before the
// window is first mapped.
QMargins FrameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

TPanel *MakePanel(QWidget *parent, const char *name, QRect geometry, const QColor &colour)
{
    return Place(new TPanel(parent, colour), name, geometry);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *MakeTitle(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    QLabel *title = MakeLabel(parent, name, text, geometry);
    Look::PaintBackground(title, Look::Silver);
    return title;
}

QLabel *MakeImage(QWidget *parent, const char *name, QRect geometry)
{
    QLabel *image = MakeLabel(parent, name, QString(), geometry);
    image->setPixmap(Look::Emblem());
    return image;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, QRect geometry, const QFont &font)
{
    auto *edit = Place(new QLineEdit(parent), name, geometry);
    edit->setFont(font);
    // No limit of the field's own: Qt's default would cut a text at 32767.
    edit->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Look::Silver);
    edit->setPalette(palette);
    return edit;
}

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, QRect geometry, bool ticked)
{
    auto *box = Place(new QCheckBox(caption, parent), name, geometry);
    box->setChecked(ticked);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = Place(new QPushButton(caption, parent), name, geometry);
    button->setAutoDefault(true); // Enter clicks the focused button
    return button;
}

void ShowFromStart(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // A window manager frames a window only once it is mapped, and reading the
    // size before then put a box half a title bar too low. Until then the frame
    // of another window of the program, framed by the same manager, stands in.
    QMargins frame = FrameOf(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other != window && other->isVisible())
            frame = FrameOf(other);
    }
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    window->move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                 area.y() + std::max(0, (area.height() - outer.height()) / 2));
}
