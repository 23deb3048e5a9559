#include "ui/Controls.h"

#include "ui/SingleLineField.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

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

// Places `window` so that, with `frame` around it, it stands in the middle of
// the screen.
void MoveToCentre(QWidget *window, QMargins frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                        area.y() + std::max(0, (area.height() - outer.height()) / 2));
    // The client area is placed, not the frame: a move() of a window whose
    // native window exists but is not yet shown ended up placing the client
    // area at the frame's corner.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// Centres a window again as soon as the window manager has framed it, before
// it is first painted; lets go at that first paint if no frame came (no window
// manager, or one that frames nothing).
class TCentreWhenFramed : public QObject {
public:
    explicit TCentreWhenFramed(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const bool framed = !FrameOf(window).isNull();
        if (!framed && event->type() != QEvent::Paint)
            return false;
        window->removeEventFilter(this); // before moving, which may send events of its own
        deleteLater();
        if (framed)
            MoveToCentre(window, FrameOf(window));
        return false;
    }
};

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
    // Qt cuts whatever comes in to this length before it lays anything out,
    // so even a paste of megabytes costs little; one character past the limit
    // lets the program show its longest row, and KeepToOneLine see that a
    // person's paste went past the limit, and refuse it whole.
    edit->setMaxLength(FieldLimit + 1);
    KeepToOneLine(edit); // no line break or NUL ever reaches a row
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

void ShowToEnd(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(static_cast<int>(text.size())); // the field scrolls to keep the cursor in view
}

void CentreOnScreen(QWidget *window)
{
    // A window manager frames a window only once it is mapped: reading the
    // size before then put a box half a title bar too low. Until then the
    // frame of another window of the program stands in, and the window is
    // centred again on its own frame as soon as it has one.
    QMargins frame = FrameOf(window);
    if (frame.isNull()) {
        for (const QWidget *other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible())
                frame = FrameOf(other);
            if (!frame.isNull())
                break;
        }
        new TCentreWhenFramed(window);
    }
    MoveToCentre(window, frame);
}
