#include "ui/Look.h"

#include "ui/SingleLineField.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <limits>

static void InitAssetResources()
{
    // The pictures are compiled into this static library; without this call
    // the linker would drop their unreferenced initialiser.
    Q_INIT_RESOURCE(assets);
}

namespace Look {

namespace {

void InstallFontSubstitutes()
{
    static const bool installed = [] {
        // Ask for the metric-compatible free fonts before fontconfig's generic
        // fallback, so that captions fit the sizes they were laid out for.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
        return true;
    }();
    (void)installed;
}

QFont PixelFont(const QString &family, int pixels)
{
    InstallFontSubstitutes();
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    return font;
}

} // namespace

QFont WindowFont()
{
    QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    // The captions were measured in the narrow bitmap MS Sans Serif; its
    // stand-in Liberation Sans is about 6% wider and would clip them.
    const QString family = QFontInfo(font).family();
    if (!family.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive))
        font.setStretch(94);
    return font;
}

QFont TablatureFont()
{
    QFont font = PixelFont(QStringLiteral("Courier New"), 13);
    font.setStyleHint(QFont::TypeWriter);
    // Explicit, or the field would inherit the window font's narrowing.
    font.setStretch(QFont::Unstretched);
    return font;
}

QIcon ProgramIcon()
{
    InitAssetResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/strumo-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/strumo-48.png"), QSize(48, 48));
    return icon;
}

QPixmap Emblem()
{
    InitAssetResources();
    const int side = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    return QIcon(QStringLiteral(":/emblem.png")).pixmap(QSize(side, side));
}

void PaintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, QRect geometry, const QFont &font)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFont(font);
    // No limit of the field's own: Qt's default would cut a text at 32767.
    edit->setMaxLength(std::numeric_limits<int>::max());
    KeepToOneLine(edit); // no line break or NUL ever reaches a row
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Silver);
    edit->setPalette(palette);
    return edit;
}

} // namespace Look

TPanel::TPanel(QWidget *parent, const QColor &colour) : QFrame(parent)
{
    Look::PaintBackground(this, colour);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent *)
{
    static const QColor highlight(255, 255, 255);
    static const QColor shadow(64, 64, 64);
    QPainter painter(this);
    const auto bevel = [&painter](QRect r, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect outer = rect();
    bevel(outer, shadow, highlight);                      // lowered
    bevel(outer.adjusted(1, 1, -1, -1), highlight, shadow); // raised
}
