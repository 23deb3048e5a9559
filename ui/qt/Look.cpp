#include "ui/qt/Look.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>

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

QColor ColourOf(TColourRole role)
{
    const TRgb rgb = RgbOf(role);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

QFont FontFor(TFontRole role)
{
    const TFontFace face = FontOf(role);
    const QString family = QString::fromUtf8(face.Family.data(), static_cast<qsizetype>(face.Family.size()));
    QFont font = PixelFont(family, face.PixelHeight);
    if (face.FixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        // Explicit, or the field would inherit the window font's narrowing.
        font.setStretch(QFont::Unstretched);
        return font;
    }
    // The captions were measured in the narrow bitmap font; a stand-in such
    // as Liberation Sans is about 6% wider and would clip them.
    if (!QFontInfo(font).family().contains(family, Qt::CaseInsensitive))
        font.setStretch(StandInStretchPercent);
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

QIcon NoIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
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

} // namespace Look

TPanel::TPanel(QWidget *parent, TColourRole colour) : QFrame(parent)
{
    Look::PaintBackground(this, Look::ColourOf(colour));
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent *)
{
    static const QColor highlight = Look::ColourOf(TColourRole::BevelHighlight);
    static const QColor shadow = Look::ColourOf(TColourRole::BevelShadow);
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
    bevel(outer, shadow, highlight);                        // lowered
    bevel(outer.adjusted(1, 1, -1, -1), highlight, shadow); // raised
}
