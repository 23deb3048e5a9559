#include "ui/qt/Centring.h"

#include "ui/layout/Placement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The frame a window manager has put around `window`, as it stands now; none
// before the window is mapped, and none without a window manager. Read from
// the window, not the widget: the widget's copy is refreshed only by a move
// or a resize, and the frame may come without either.
QMargins FrameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The frame of another shown window of the program: the best guess for a
// window not framed yet.
QMargins FrameOfAnotherWindow(const QWidget *window)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !FrameOf(other).isNull())
            return FrameOf(other);
    }
    return {};
}

// Where the client area of `window` goes so that, with `frame` around it,
// it stands in the middle of the screen.
QRect CentredGeometry(const QWidget *window, QMargins frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return window->geometry();
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    const TCorner corner = CentredCorner(area.width(), area.height(), outer.width(), outer.height());
    return {area.topLeft() + QPoint(corner.Left + frame.left(), corner.Top + frame.top()), window->size()};
}

// Keeps a window centred from its showing until it stands still in its
// frame. Under X a window manager frames a window only once it is mapped, Qt
// learns of the frame without telling the widget, and a box may still change
// size, or be put back where Qt first asked, after it is shown: centred once
// at showing, "Confirmation" stayed where a size of zero or a missing title
// bar had put it in about one showing out of three. So the window is centred
// again on each move and resize, and from a timer, until it is exposed and
// either has no frame (no window manager, or one that frames nothing) or has
// stood centred in its own frame for a moment.
class TKeepCentred : public QObject {
public:
    explicit TKeepCentred(QWidget *window) : QObject(window), Window(window)
    {
        window->installEventFilter(this);
        connect(&Tick, &QTimer::timeout, this, [this] { Check(); });
        Tick.start(20);
        Watched.start();
        Still.start();
        Check();
        AtShowing = false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
            // Placed elsewhere by the program once on the screen: its place,
            // not the centre. (Before, Qt itself moves a dialog as it shows.)
            if (!event->spontaneous() && Exposed() && Window->geometry() != LastSet) {
                LetGo();
                break;
            }
            Still.restart();
            Check();
            break;
        case QEvent::Resize:
            Still.restart();
            Check();
            break;
        case QEvent::Show:
        case QEvent::Paint:
            Check();
            break;
        case QEvent::Hide:
            LetGo();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int StillMs = 250;     // framed, centred and unmoved this long: placed for good
    static constexpr int GiveUpMs = 10'000; // never exposed: a window manager that shows nothing

    bool Exposed() const
    {
        const QWindow *handle = Window->windowHandle();
        return Window->isVisible() && handle != nullptr && handle->isExposed();
    }

    void Check()
    {
        if (Done)
            return;
        const bool exposed = Exposed();
        QMargins frame = FrameOf(Window);
        if (frame.isNull() && exposed && !AtShowing) {
            // On the screen without a frame: there is none to wait for, and
            // the centring at showing stands; a move now is someone else's.
            LetGo();
            return;
        }
        if (frame.isNull())
            frame = FrameOfAnotherWindow(Window);
        const QRect centred = CentredGeometry(Window, frame);
        if (Window->geometry() != centred) {
            // The client area is placed, not the frame: a move() of a window
            // whose native window exists but is not yet shown ended up placing
            // the client area at the frame's corner.
            LastSet = centred;
            Window->setGeometry(centred); // may come back here through its move event
            if (Done)
                return;
            Still.restart();
        }
        if ((exposed && Still.elapsed() >= StillMs) || Watched.elapsed() >= GiveUpMs)
            LetGo();
    }

    void LetGo()
    {
        Done = true;
        setObjectName(QString()); // a later centring of the window watches anew
        Tick.stop();
        Window->removeEventFilter(this);
        deleteLater();
    }

    QWidget *Window;
    QTimer Tick;
    QElapsedTimer Watched;
    QElapsedTimer Still;
    bool AtShowing = true; // the first centring, made whatever the window shows
    QRect LastSet;         // where this centring put the window last
    bool Done = false;
};

} // namespace

void CentreOnScreen(QWidget *window)
{
    const QString watcher = QStringLiteral("KeepCentred");
    if (window->findChild<QObject *>(watcher, Qt::FindDirectChildrenOnly) == nullptr)
        (new TKeepCentred(window))->setObjectName(watcher);
}
