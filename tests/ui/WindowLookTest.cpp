/*
 * Checks the main window's look against the layout tables and against fixed pixel sizes. Each test
 * function gets a fresh window from the fixture, created hidden with its file dialog cancelled, so
 * no state passes from one test to the next. Tests that depend on the window's real size or
 * position show it first through ShowAndActivate; the others query the hidden widgets or render
 * them into an image.
 */
#include "tests/ui/TableMatch.h"
#include "ui/layout/MainWindowLayout.h"

#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The main window as it starts: its controls, layout, colours and fonts.
class WindowLookTest : public TFormFixture {
    Q_OBJECT

public:
    WindowLookTest() : TFormFixture(TStart::Hidden) {}

private slots:
    void startsWithTheDescribedState();
    void everyControlMatchesItsRow();
    void coloursAndFonts();
    void panelsHaveALoweredOuterAndARaisedInnerBevel();
    void buttonsAreNeverDefaultButtons();
    void emblemDrawnAtIconSizeFromTopLeft();
    void maximizingOnlyEnlargesTheBackground();
};

void WindowLookTest::startsWithTheDescribedState()
{
    QCOMPARE(Form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(Form->windowTitle(), FromWindows1252(TextOf(Layout::Form1Window)));
    QVERIFY(!Form->isVisible());
    for (int i = 1; i <= 14; ++i) {
        const std::string field = "Edit" + std::to_string(i);
        QVERIFY2(ControlNamed<QLineEdit>(Form.get(), field)->text().isEmpty(), field.c_str());
    }
    // findChildren searches the whole tree, so controls nested inside panels are checked too, and
    // a disabled panel would show up through its children.
    for (QWidget *control : Form->findChildren<QWidget *>())
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(Form->findChild<TOpenDialog *>(QStringLiteral("OpenDialog1")) != nullptr);
}

void WindowLookTest::everyControlMatchesItsRow()
{
    CheckMatchesTable(Form.get(), Layout::Form1Controls, false);
}

void WindowLookTest::coloursAndFonts()
{
    ShowAndActivate(Form.get());
    const TWindow &table = Layout::Form1Window;
    QCOMPARE(Form->size(), QSize(table.ClientWidth, table.ClientHeight));
    QCOMPARE(Form->pos(), QPoint(table.Left, table.Top));
    QCOMPARE(Form->palette().color(QPalette::Window), Look::ColourOf(table.Colour));
    for (QLineEdit *field : Form->findChildren<QLineEdit *>()) {
        QVERIFY(!field->isReadOnly());
        QCOMPARE(field->maxLength(), FieldLimit + 1); // the program's longest row; a person gets FieldLimit
    }

    // The six string rows line up as one monospaced block about 80 characters wide.
    const QFontMetrics metrics(Field("Edit2")->font());
    // QFontInfo describes the font the system really matched, whereas the QFont itself would only
    // repeat what was asked for.
    QVERIFY(QFontInfo(Field("Edit2")->font()).fixedPitch());
    const int eighty = metrics.horizontalAdvance(QString(80, QLatin1Char('-')));
    // At 8 pixels a character the row is 640 wide and passes; at 7 it is 560 and at 9 it is 720,
    // and both fail.
    QVERIFY2(eighty > 600 && eighty <= 657, qPrintable(QString::number(eighty)));
}

void WindowLookTest::panelsHaveALoweredOuterAndARaisedInnerBevel()
{
    for (const char *name : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
        QWidget *panel = ControlNamed<QWidget>(Form.get(), name);
        // grab renders the panel into an image even though the window was never shown.
        const QImage image = panel->grab().toImage();
        const int right = image.width() - 1, bottom = image.height() - 1;
        // The two bevel colours are sampled from opposite corners rather than fixed here, so only
        // their relation and placement are tested.
        const QColor dark = image.pixelColor(0, 0), light = image.pixelColor(right, bottom);
        QVERIFY2(dark.lightness() < light.lightness(), name);
        // outer: dark top-left, light bottom-right; inner: the other way round
        QCOMPARE(image.pixelColor(1, 1), light);
        QCOMPARE(image.pixelColor(right - 1, bottom - 1), dark);
        QCOMPARE(image.pixelColor(0, bottom / 2), dark);
        QCOMPARE(image.pixelColor(right, bottom / 2), light);
        // Row 2 lies just inside the two one-pixel bevel lines (rows 0 and 1), so the plain
        // background must begin there.
        QCOMPARE(image.pixelColor(right / 2, 2), panel->palette().color(QPalette::Window));
    }
}

void WindowLookTest::buttonsAreNeverDefaultButtons()
{
    const auto buttons = Form->findChildren<QPushButton *>();
    // Comparing the count with the table also keeps the loop below from passing on an empty list.
    QCOMPARE(buttons.size(), CountOf(Layout::Form1Controls, TControlKind::Button));
    for (QPushButton *button : buttons) {
        QVERIFY(!button->isDefault());
        QVERIFY(button->autoDefault()); // Enter clicks the focused one
    }
}

void WindowLookTest::emblemDrawnAtIconSizeFromTopLeft()
{
    QLabel *image = ControlNamed<QLabel>(Form.get(), "Image1");
    const QPixmap emblem = image->pixmap();
    QVERIFY(!emblem.isNull());
    // Device-independent size divides by the pixel ratio: a 64x64 pixmap at ratio 2 still counts
    // as 32x32.
    QCOMPARE(emblem.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(Form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()); // the program's
}

void WindowLookTest::maximizingOnlyEnlargesTheBackground()
{
    ShowAndActivate(Form.get());
    const QRect palette = ControlNamed<QWidget>(Form.get(), "Panel4")->geometry();
    Form->resize(900, 700); // as a dragged border would
    // The requested 900x700 must end at 700x500. The QTRY macros poll, since the window system may
    // apply a size change later.
    QTRY_COMPARE(Form->size(), QSize(700, 500));
    Form->showMaximized();
    QTRY_VERIFY(Form->isMaximized());
    QTRY_VERIFY(Form->width() > 700 || Form->height() > 500);
    // The panel's place was saved before any resizing, so a layout that stretched or moved it
    // would differ here.
    QCOMPARE(ControlNamed<QWidget>(Form.get(), "Panel4")->geometry(), palette);
    QCOMPARE(ControlNamed<QWidget>(Form.get(), "Panel1")->geometry(), QRect(8, 248, 681, 241));
    QVERIFY(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
}
QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
