#include "tests/ui/TableMatch.h"
#include "ui/layout/MainWindowLayout.h"

#include "ui/qt/Unit2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// Tab order, accelerators, arrow keys and Enter in the main window.
class KeyboardTest : public TFormFixture {
    Q_OBJECT

public:
    KeyboardTest() : TFormFixture(TStart::Shown) {}

private slots:
    void firstFocusIsRefresh();
    void tabVisitsEveryControlInOrderAndWraps();
    void shiftTabGoesBack();
    void fieldReachedByTabHasItsTextSelected();
    void altLetterClicksFromAnywhere_data();
    void altLetterClicksFromAnywhere();
    void everyPressClicksAtOnce_data();
    void everyPressClicksAtOnce();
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
    return FocusOrderNames(Layout::Form1Controls, "Form1");
}

void KeyboardTest::firstFocusIsRefresh()
{
    QCOMPARE(QApplication::focusWidget(), Named("Button1"));
}

void KeyboardTest::tabVisitsEveryControlInOrderAndWraps()
{
    const QStringList order = TabOrder();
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
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("A from an entry field") << "Edit8" << int(Qt::Key_A) << false << "Button2";
    QTest::newRow("B from the G entry field") << "Edit11" << int(Qt::Key_B) << false << "Button3";
    QTest::newRow("R from a chord button") << "Button20" << int(Qt::Key_R) << false << "Button10";
    QTest::newRow("S from an entry field") << "Edit9" << int(Qt::Key_S) << false << "Button4";
    QTest::newRow("P from console") << "console" << int(Qt::Key_P) << false << "Button7";
    QTest::newRow("Q from a check box") << "CheckBox2" << int(Qt::Key_Q) << false << "Button6";
    QTest::newRow("shifted A from an entry field") << "Edit8" << int(Qt::Key_A) << true << "Button2";
    QTest::newRow("shifted R from a button") << "Button1" << int(Qt::Key_R) << true << "Button10";
    QTest::newRow("shifted S from console") << "console" << int(Qt::Key_S) << true << "Button4";
}

void KeyboardTest::altLetterClicksFromAnywhere()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, clicked);
    Named(start)->setFocus();
    const QString before = Named(start)->property("text").toString();
    QPushButton *button = Control<QPushButton>(Form.get(), clicked);
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    TOpenDialog::SetNextCancel(); // for S
    Press(Qt::Key(key), shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
    QCOMPARE(clicks, 1); // on the key press itself, not after an animation
    QVERIFY(button->isDown()); // the button shows it was pressed...
    QTRY_VERIFY(!button->isDown()); // ...for a moment
    QCOMPARE(clicks, 1);
    QCOMPARE(Named(start)->property("text").toString(), before); // nothing typed
}

void KeyboardTest::everyPressClicksAtOnce_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+B in a field") << "Edit8" << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+B on a chord") << "Button40" << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("B alone on a check box") << "CheckBox1" << int(Qt::NoModifier);
}

void KeyboardTest::everyPressClicksAtOnce()
{
    QFETCH(QString, start);
    QFETCH(int, modifiers);
    Named(start)->setFocus();
    // A burst with no wait between the presses, as from key auto-repeat: each
    // one adds its blank column, none is merged with the next.
    for (int press = 0; press < 60; ++press)
        Press(Qt::Key_B, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Field("Edit2")->text(), QString(60, QLatin1Char('-')));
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
    // The letters are Qt's own mnemonics: no shortcut of the program's doubles one.
    QCOMPARE(Form->findChildren<QShortcut *>().size(), 0);
}

void KeyboardTest::arrowsWrapWithinAPanel_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("line view down to its first field") << "Button1" << int(Qt::Key_Down) << "Edit1";
    QTest::newRow("line view right to its first field") << "Button1" << int(Qt::Key_Right) << "Edit1";
    QTest::newRow("line view back to its last field") << "Button11" << int(Qt::Key_Left) << "Edit7";
    QTest::newRow("line view wraps") << "Button11" << int(Qt::Key_Down) << "Button1";
    QTest::newRow("line view wraps back") << "Button1" << int(Qt::Key_Up) << "Button11";
    QTest::newRow("edit zone down to a check box") << "Button3" << int(Qt::Key_Down) << "CheckBox1";
    QTest::newRow("edit zone wraps to its first field") << "Button10" << int(Qt::Key_Down) << "Edit8";
    QTest::newRow("edit zone back to its last field") << "Button2" << int(Qt::Key_Up) << "Edit14";
    QTest::newRow("file panel left") << "Button5" << int(Qt::Key_Left) << "Button4";
    QTest::newRow("file panel up to console") << "Button4" << int(Qt::Key_Up) << "console";
    QTest::newRow("file panel wraps to console") << "Button7" << int(Qt::Key_Down) << "console";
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
    auto *field = qobject_cast<QLineEdit *>(Named(next));
    if (field != nullptr)
        field->setText(QStringLiteral("0-2"));
    Named(start)->setFocus();
    Press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
    if (field != nullptr) // reached from the keyboard, as by Tab
        QCOMPARE(field->selectedText(), QStringLiteral("0-2"));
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
    // A field reached by an arrow from a button keeps its own arrows too.
    Named("Button1")->setFocus();
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Named("Edit1"));
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Named("Edit1"));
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
