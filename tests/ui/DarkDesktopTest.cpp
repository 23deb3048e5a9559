#include "tests/ui/TableMatch.h"

#include "ui/qt/PinnedColours.h"
#include "ui/qt/Unit2.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <map>

namespace {

// WCAG relative luminance of an sRGB colour.
double Luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of a rendered control: its most
// common colour is the background, and the colour that stands out most from
// it is the text's (the core of a glyph stroke).
double RenderedTextContrast(const QImage &image, QRect area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const auto background = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                                return a.second < b.second;
                            })->first;
    double best = 1;
    for (const auto &[colour, count] : counts)
        best = std::max(best, Contrast(QColor(colour), QColor(background)));
    return best;
}

// Drawn at twice the resolution, where even a thin diagonal stroke of an
// 11-pixel font has a fully inked core that shows the text's true colour.
constexpr int Resolution = 2;

QImage Rendered(QWidget *control)
{
    QImage image(control->size() * Resolution, QImage::Format_RGB32);
    image.setDevicePixelRatio(Resolution);
    control->render(&image);
    return image;
}

QRect Scaled(QRect area)
{
    return {area.topLeft() * Resolution, area.size() * Resolution};
}

// Where a control draws its caption or text, clear of frames and bevels.
QRect TextArea(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (qobject_cast<QLineEdit *>(control) != nullptr)
        return control->rect().adjusted(3, 3, -3, -3);
    if (qobject_cast<QPushButton *>(control) != nullptr)
        return control->rect().adjusted(4, 4, -4, -4);
    return control->rect();
}

} // namespace

// Under a dark desktop theme the window keeps its own colours: every text
// stays dark on its light background, as on a light desktop.
class DarkDesktopTest : public TFormFixture {
    Q_OBJECT

public:
    DarkDesktopTest() : TFormFixture(TStart::ByTheTest) {}

private slots:
    void initTestCase();
    void cleanup();

    void everyCaptionAndFieldCanBeRead();
    void looksTheSameAsUnderTheDefaultTheme();

private:
    QPalette DefaultPalette;
    void StartWithText();
    // Every control of both windows that shows a caption or a field's text.
    QList<QWidget *> TextControls() const;
    // Each such control but the buttons, rendered in windows started afresh.
    QMap<QString, QImage> RenderFreshWindows();
};

void DarkDesktopTest::initTestCase()
{
    PrepareApplication();
    DefaultPalette = QApplication::palette();
}

void DarkDesktopTest::cleanup()
{
    EndForm();
    QApplication::setPalette(DefaultPalette);
}

void DarkDesktopTest::StartWithText()
{
    StartForm();
    // Am placed and appended, kept in the entry zone too: every tablature
    // field holds text, and console holds the start-up outcome.
    Box("CheckBox2")->setChecked(false);
    Button("Button19")->click();
    Button("Button2")->click();
}

QList<QWidget *> DarkDesktopTest::TextControls() const
{
    QList<QWidget *> controls;
    for (QWidget *window : {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(AboutBox)}) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->window() != window)
                continue; // the About box is the main window's child
            auto *label = qobject_cast<QLabel *>(control);
            if ((label != nullptr && !label->text().isEmpty()) || qobject_cast<QCheckBox *>(control) != nullptr ||
                qobject_cast<QPushButton *>(control) != nullptr || qobject_cast<QLineEdit *>(control) != nullptr)
                controls.append(control);
        }
    }
    return controls;
}

void DarkDesktopTest::everyCaptionAndFieldCanBeRead()
{
    QApplication::setPalette(DarkDesktopPalette()); // as a dark theme does before any window exists
    StartWithText();
    const QList<QWidget *> controls = TextControls();
    QCOMPARE(controls.size(), CountInBothWindows({TControlKind::Label, TControlKind::CheckBox, TControlKind::Button,
                                                  TControlKind::Edit}));
    for (QWidget *control : controls) {
        const double contrast = RenderedTextContrast(Rendered(control), Scaled(TextArea(control)));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(control->objectName()).arg(contrast)));
    }
    // The caret is drawn in the text colour.
    QCOMPARE(Field("Edit9")->palette().color(QPalette::Text), QColor(Qt::black));
}

QMap<QString, QImage> DarkDesktopTest::RenderFreshWindows()
{
    StartWithText();
    Field("Edit3")->selectAll(); // a selection keeps its colours too
    QMap<QString, QImage> images;
    for (QWidget *control : TextControls()) {
        if (qobject_cast<QPushButton *>(control) == nullptr) // buttons keep the desktop's look
            images.insert(control->window()->objectName() + QLatin1Char('.') + control->objectName(),
                          Rendered(control));
    }
    EndForm();
    return images;
}

void DarkDesktopTest::looksTheSameAsUnderTheDefaultTheme()
{
    const QMap<QString, QImage> underDefault = RenderFreshWindows();
    QApplication::setPalette(DarkDesktopPalette());
    const QMap<QString, QImage> underDark = RenderFreshWindows();
    QCOMPARE(underDark.keys(), underDefault.keys());
    for (auto it = underDefault.cbegin(); it != underDefault.cend(); ++it)
        QVERIFY2(underDark.value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_MAIN(DarkDesktopTest)
#include "DarkDesktopTest.moc"
