/*
 * Checks the About box against its layout table, then through opening, moving, keys and closing.
 * Open() clicks the main window's button and returns once the box is active, so that keys pressed
 * next go to it. The box is hidden rather than destroyed, so its position, result and identity can
 * still be read after it closes.
 */
#include "tests/ui/TableMatch.h"
#include "ui/layout/AboutBoxLayout.h"

#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"
#include "output/TablatureFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The About box: its look, where it opens, its dialog result and its close
// button; the shared scenarios (tests/scenarios) hold its keyboard.
class AboutBoxTest : public TFormFixture {
    Q_OBJECT

public:
    AboutBoxTest() : TFormFixture(TStart::ShownWithAboutBox) {}

private slots:
    void createdHiddenMatchingItsTable();
    void dialogBorderAndColours();
    void firstShowingIsCentredLaterOnesWhereLeft();
    void openingTwiceKeepsOneBoxInFront();
    void enterRightAfterOpeningCloses();
    void closeButtonOnlyHides();

private:
    void Open()
    {
        ControlNamed<QPushButton>(Form.get(), "Button7")->click();
        // A transient box counts as active with its owner, so wait for the
        // box itself to be the active window.
        QTRY_COMPARE(QApplication::activeWindow(), AboutBox);
    }
};

void AboutBoxTest::createdHiddenMatchingItsTable()
{
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(AboutBox->windowTitle(), FromWindows1252(TextOf(Layout::AboutBoxWindow)));
    CheckMatchesTable(AboutBox, Layout::AboutBoxControls, true);
}

void AboutBoxTest::dialogBorderAndColours()
{
    const TWindow &table = Layout::AboutBoxWindow;
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(AboutBox->minimumSize(), QSize(table.ClientWidth, table.ClientHeight));
    QCOMPARE(AboutBox->maximumSize(), QSize(table.ClientWidth, table.ClientHeight));
    const Qt::WindowFlags flags = AboutBox->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(AboutBox->palette().color(QPalette::Window), Look::ColourOf(table.Colour));
    // No icon in the title bar: a transparent one of its own, not the program's.
    const QImage icon = AboutBox->windowIcon().pixmap(QSize(32, 32)).toImage();
    // A null image has no pixels, so the loop below would pass without checking anything.
    QVERIFY(!icon.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    // A window without an icon of its own shows the application's, so the check above proves
    // something only if the application has one.
    QVERIFY(!QApplication::windowIcon().isNull());
    // Measured in the font the label really has: a wider substitute would take the text past 150
    // pixels.
    const QFontMetrics metrics(ControlNamed<QWidget>(AboutBox, "Copyright")->font());
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Logiciel libre de droits")) <= 150);
}

void AboutBoxTest::firstShowingIsCentredLaterOnesWhereLeft()
{
    Open();
    QVERIFY(CentredOnScreen(AboutBox));

    // A place away from the centre, so that centring the box again on the second opening would
    // show.
    AboutBox->move(30, 40);
    ControlNamed<QPushButton>(AboutBox, "OKButton")->click();
    QVERIFY(!AboutBox->isVisible());
    Open();
    QCOMPARE(AboutBox->pos(), QPoint(30, 40));
}

void AboutBoxTest::openingTwiceKeepsOneBoxInFront()
{
    Open();
    // The main window comes to the front while the box stays open, so the second click has to
    // bring the same box forward.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Open();
    QCOMPARE(QApplication::activeWindow(), AboutBox);
    // Each visible About box adds 1, so a second one made by the second click would give 2.
    int boxes = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        boxes += qobject_cast<TAboutBox *>(window) != nullptr && window->isVisible();
    QCOMPARE(boxes, 1);
    // The main window must stay usable while the box is open.
    QVERIFY(!AboutBox->isModal());
}

void AboutBoxTest::enterRightAfterOpeningCloses()
{
    Open();
    // Nothing is clicked or focused after opening, so the key must work from the box's initial
    // focus. Return and the keypad's Enter are different keys to Qt, hence the two rounds.
    Press(Qt::Key_Return);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(AboutBox->result(), int(QDialog::Accepted));
    Open();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!AboutBox->isVisible());
}

void AboutBoxTest::closeButtonOnlyHides()
{
    Open();
    // Kept to compare after closing, since the next opening must find the same object.
    TAboutBox *box = AboutBox;
    // close() returns true only if the box accepted the close event.
    QVERIFY(AboutBox->close());
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(AboutBox, box);
    QVERIFY(Form->isVisible());
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
