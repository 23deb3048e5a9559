#include "tests/ui/UiTestSupport.h"

#include "ui/Unit2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Tab order, accelerators, arrow keys and Enter in the main window.
class KeyboardTest : public TFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstFocusIsRefresh();
    void tabVisitsEveryControlInOrderAndWraps();
    void shiftTabGoesBack();
    void fieldReachedByTabHasItsTextSelected();
    void altLetterClicksFromAnywhere_data();
    void altLetterClicksFromAnywhere();
    void letterAloneInAFieldIsTyped();
    void letterAloneOnAButtonOrCheckBoxClicks();
    void letterAloneOnAChordButtonQuits();
    void noOtherControlHasAnAccelerator();
    void arrowsWrapWithinAPanel_data();
    void arrowsWrapWithinAPanel();
    void arrowsInAFieldMoveTheCaret();
    void enterAndSpaceClickTheFocusedButton();
    void spaceTogglesTheFocusedCheckBox();
    void enterInAFieldClicksNothing();

private:
    QWidget *Named(const QString &name) const { return Control(Form.get(), name); }
    static QStringList TabOrder();
};

QStringList KeyboardTest::TabOrder()
{
    QStringList order{"Button1"};
    for (int i = 1; i <= 7; ++i)
        order << QStringLiteral("Edit%1").arg(i);
    order << "Button11";
    for (int i = 8; i <= 14; ++i)
        order << QStringLiteral("Edit%1").arg(i);
    order << "Button2" << "Button3" << "CheckBox1" << "CheckBox2" << "Button8" << "Button9" << "Button10"
          << "console" << "Button4" << "Button5" << "Button6" << "Button7" << "CheckBox3";
    for (int i = 12; i <= 28; ++i)
        order << QStringLiteral("Button%1").arg(i);
    order << "CheckBox4";
    for (int i = 29; i <= 46; ++i)
        order << QStringLiteral("Button%1").arg(i);
    order << "CheckBox5";
    return order;
}

void KeyboardTest::init()
{
    StartForm();
    ShowAndActivate(Form.get());
}

void KeyboardTest::cleanup()
{
    EndForm();
}

void KeyboardTest::firstFocusIsRefresh()
{
    QCOMPARE(QApplication::focusWidget(), Named("Button1"));
}

void KeyboardTest::tabVisitsEveryControlInOrderAndWraps()
{
    const QStringList order = TabOrder();
    QCOMPARE(order.size(), 66);
    for (qsizetype i = 1; i <= order.size(); ++i) {
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
}

void KeyboardTest::shiftTabGoesBack()
{
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CheckBox5"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button46"));
}

void KeyboardTest::fieldReachedByTabHasItsTextSelected()
{
    Field("Edit1")->setText(QStringLiteral("e-0-2"));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named("Edit1"));
    QCOMPARE(Field("Edit1")->selectedText(), QStringLiteral("e-0-2"));
}

void KeyboardTest::altLetterClicksFromAnywhere_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("A from an entry field") << "Edit8" << int(Qt::Key_A) << "Button2";
    QTest::newRow("B from the G entry field") << "Edit11" << int(Qt::Key_B) << "Button3";
    QTest::newRow("R from a chord button") << "Button20" << int(Qt::Key_R) << "Button10";
    QTest::newRow("S from an entry field") << "Edit9" << int(Qt::Key_S) << "Button4";
    QTest::newRow("P from console") << "console" << int(Qt::Key_P) << "Button7";
    QTest::newRow("Q from a check box") << "CheckBox2" << int(Qt::Key_Q) << "Button6";
}

void KeyboardTest::altLetterClicksFromAnywhere()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, clicked);
    Named(start)->setFocus();
    const QString before = Named(start)->property("text").toString();
    int clicks = 0;
    connect(Control<QPushButton>(Form.get(), clicked), &QPushButton::clicked, this, [&clicks] { ++clicks; });
    TOpenDialog::SetNextCancel(); // for Alt+S
    Press(Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(clicks, 1);
    QCOMPARE(Named(start)->property("text").toString(), before); // nothing typed
}

void KeyboardTest::letterAloneInAFieldIsTyped()
{
    Named("Edit9")->setFocus();
    bool chose = false;
    connect(Control<QPushButton>(Form.get(), "Button4"), &QPushButton::clicked, this, [&chose] { chose = true; });
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sabrqp"));
    QCOMPARE(Field("Edit9")->text(), QStringLiteral("sabrqp"));
    QCOMPARE(Field("Edit1")->text(), QString());
    QVERIFY(!chose);
}

void KeyboardTest::letterAloneOnAButtonOrCheckBoxClicks()
{
    Named("CheckBox1")->setFocus();
    Press(Qt::Key_B);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("-")); // a blank column
    Named("Button9")->setFocus();
    Press(Qt::Key_B, Qt::ShiftModifier);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("--"));
    QCOMPARE(qobject_cast<QCheckBox *>(Named("CheckBox1"))->isChecked(), false);
}

void KeyboardTest::letterAloneOnAChordButtonQuits()
{
    Named("Button30")->setFocus();
    Press(Qt::Key_Q);
    QTRY_VERIFY(!Form->isVisible());
}

void KeyboardTest::noOtherControlHasAnAccelerator()
{
    const QStringList withAccelerator{"Button2", "Button3", "Button4", "Button6", "Button7", "Button10"};
    for (QAbstractButton *button : Form->findChildren<QAbstractButton *>()) {
        const bool has = !QKeySequence::mnemonic(button->text()).isEmpty();
        QCOMPARE(has, withAccelerator.contains(button->objectName()));
    }
    Named("Button12")->setFocus();
    Press(Qt::Key_C); // no chord has a letter of its own
    QCOMPARE(Field("Edit8")->text(), QString());
}

void KeyboardTest::arrowsWrapWithinAPanel_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("line view right") << "Button1" << int(Qt::Key_Right) << "Button11";
    QTest::newRow("line view wraps") << "Button11" << int(Qt::Key_Down) << "Button1";
    QTest::newRow("edit zone down to a check box") << "Button3" << int(Qt::Key_Down) << "CheckBox1";
    QTest::newRow("edit zone wraps forward") << "Button10" << int(Qt::Key_Right) << "Button2";
    QTest::newRow("edit zone wraps back") << "Button2" << int(Qt::Key_Up) << "Button10";
    QTest::newRow("file panel left") << "Button5" << int(Qt::Key_Left) << "Button4";
    QTest::newRow("file panel wraps") << "Button7" << int(Qt::Key_Down) << "Button4";
    QTest::newRow("file panel wraps back") << "Button4" << int(Qt::Key_Up) << "Button7";
    QTest::newRow("palette past C7") << "Button28" << int(Qt::Key_Right) << "CheckBox4";
    QTest::newRow("palette to D7") << "CheckBox4" << int(Qt::Key_Down) << "Button29";
    QTest::newRow("palette wraps") << "CheckBox5" << int(Qt::Key_Right) << "CheckBox3";
    QTest::newRow("palette wraps back") << "CheckBox3" << int(Qt::Key_Left) << "CheckBox5";
}

void KeyboardTest::arrowsWrapWithinAPanel()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, next);
    Named(start)->setFocus();
    Press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

void KeyboardTest::arrowsInAFieldMoveTheCaret()
{
    Field("Edit2")->setText(QStringLiteral("0-2"));
    Named("Edit2")->setFocus();
    Field("Edit2")->setCursorPosition(3);
    Press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Named("Edit2"));
    QCOMPARE(Field("Edit2")->cursorPosition(), 2);
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Named("Edit2"));
}

void KeyboardTest::enterAndSpaceClickTheFocusedButton()
{
    Named("Button8")->setFocus();
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Space);
    QTRY_COMPARE(Field("Edit2")->text(), QStringLiteral("|||"));
}

void KeyboardTest::spaceTogglesTheFocusedCheckBox()
{
    Named("CheckBox5")->setFocus();
    Press(Qt::Key_Space);
    QVERIFY(qobject_cast<QCheckBox *>(Named("CheckBox5"))->isChecked());
}

void KeyboardTest::enterInAFieldClicksNothing()
{
    int clicks = 0;
    for (QPushButton *button : Form->findChildren<QPushButton *>())
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    Named("Edit8")->setFocus();
    Press(Qt::Key_Return);
    QTest::qWait(50);
    QCOMPARE(clicks, 0);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
