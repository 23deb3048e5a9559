#include "tests/ui/UiTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

// Every control of both windows, whatever it is and without a table of
// sizes: its caption fits inside it in the font it really uses, it lies
// inside its parent, and no two controls side by side overlap. This is what a
// user sees go wrong when a font is missing or differs.
class ControlsFitTest : public TFormFixture {
    Q_OBJECT

public:
    ControlsFitTest() : TFormFixture(TStart::ShownWithAboutBox) {}

private slots:
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void everyControlLiesInsideItsParent_data();
    void everyControlLiesInsideItsParent();
    void noTwoControlsSideBySideOverlap_data();
    void noTwoControlsSideBySideOverlap();

private:
    static void AddWindows();
    QWidget *Window() const;
};

namespace {

// The controls of `window` itself, not of the windows it owns.
QList<QWidget *> ControlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    // The status notice for screen readers has no size: nobody sees it.
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->window() == window && widget->objectName() != QLatin1String("StatusNotice"))
            controls.append(widget);
    return controls;
}

QStyleOptionButton ButtonOption(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// Where a control draws its caption, in its own coordinates.
QRect CaptionArea(QWidget *control)
{
    QStyle *style = control->style();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        const QStyleOptionButton option = ButtonOption(button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        const QStyleOptionButton option = ButtonOption(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box); // right of the box
    }
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        return style->subElementRect(QStyle::SE_LineEditContents, &option, field);
    }
    return control->contentsRect();
}

// What a control shows, in its parent's coordinates: a check box its box and
// its caption (its rectangle is taller than both), any other its rectangle.
QRect ShownArea(QWidget *control)
{
    auto *box = qobject_cast<QCheckBox *>(control);
    if (box == nullptr)
        return control->geometry();
    const QStyleOptionButton option = ButtonOption(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect caption = box->style()->itemTextRect(box->fontMetrics(), CaptionArea(box),
                                                     Qt::AlignLeft | Qt::AlignVCenter, true, box->text());
    return indicator.united(caption).translated(box->pos());
}

QString Describe(const QWidget *control)
{
    return control->objectName() + QLatin1Char(' ') + QDebug::toString(control->geometry());
}

} // namespace

void ControlsFitTest::AddWindows()
{
    QTest::addColumn<bool>("aboutBox");
    QTest::newRow("main window") << false;
    QTest::newRow("About box") << true;
}

QWidget *ControlsFitTest::Window() const
{
    QFETCH(bool, aboutBox);
    QWidget *window = aboutBox ? static_cast<QWidget *>(AboutBox) : Form.get();
    window->ensurePolished();
    return window;
}

void ControlsFitTest::everyCaptionFitsItsControl_data()
{
    AddWindows();
}

void ControlsFitTest::everyCaptionFitsItsControl()
{
    QStringList misfits;
    for (QWidget *control : ControlsOf(Window())) {
        const QRect area = CaptionArea(control);
        const QFontMetrics metrics(control->font());
        QString caption = control->property("text").toString();
        caption.remove(QLatin1Char('&'));
        QRect needed; // what the caption covers, drawn in the font the control uses
        if (qobject_cast<QLineEdit *>(control) != nullptr) {
            needed = QRect(0, 0, 0, metrics.height()); // a wider text scrolls inside the field
        } else if (auto *label = qobject_cast<QLabel *>(control); label != nullptr && label->wordWrap()) {
            needed = metrics.boundingRect(QRect(0, 0, area.width(), 1000), Qt::TextWordWrap, caption);
        } else if (label != nullptr && caption.isEmpty()) {
            needed = QRect(QPoint(), label->pixmap().deviceIndependentSize().toSize());
        } else if (!caption.isEmpty()) {
            needed = metrics.boundingRect(caption); // its ink
        }
        if (needed.width() > area.width() || needed.height() > area.height())
            misfits << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                           .arg(Describe(control), caption)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(area.width())
                           .arg(area.height());
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void ControlsFitTest::everyControlLiesInsideItsParent_data()
{
    AddWindows();
}

void ControlsFitTest::everyControlLiesInsideItsParent()
{
    QWidget *window = Window();
    QStringList outside;
    for (QWidget *control : ControlsOf(window)) {
        const QWidget *parent = control->parentWidget();
        // Clear of a panel's bevel, two pixels deep.
        const QRect room = parent == window ? parent->rect() : parent->rect().adjusted(2, 2, -2, -2);
        if (!room.contains(control->geometry()))
            outside << Describe(control) + QStringLiteral(" outside ") + Describe(parent);
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void ControlsFitTest::noTwoControlsSideBySideOverlap_data()
{
    AddWindows();
}

void ControlsFitTest::noTwoControlsSideBySideOverlap()
{
    const QList<QWidget *> controls = ControlsOf(Window());
    QStringList overlaps;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *one = controls[i];
            QWidget *other = controls[j];
            if (one->parentWidget() != other->parentWidget())
                continue;
            if (ShownArea(one).intersects(ShownArea(other)))
                overlaps << Describe(one) + QStringLiteral(" overlaps ") + Describe(other);
        }
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ControlsFitTest)
#include "ControlsFitTest.moc"
