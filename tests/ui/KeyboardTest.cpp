#include "tests/ui/TableMatch.h"
#include "ui/layout/MainWindowLayout.h"

#include "ui/qt/Unit2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// The keyboard as only Qt shows it: a pressed look, bursts of presses, Qt's
// mnemonics, the caret, the keypad; the shared scenarios (tests/scenarios)
// hold the focus order, the letters and the arrows.
class KeyboardTest : public TFormFixture {
    Q_OBJECT

public:
    KeyboardTest() : TFormFixture(TStart::Shown) {}

private slots:
    void altLetterClicksOnceWithAPressedLook_data();
    void altLetterClicksOnceWithAPressedLook();
    void everyPressClicksAtOnce_data();
    void everyPressClicksAtOnce();
    void noOtherControlHasAnAccelerator();
    void arrowsInAFieldMoveTheCaret();
    void keypadEnterClicksTheFocusedButton();
};

void KeyboardTest::altLetterClicksOnceWithAPressedLook_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("A from an entry field") << "Edit8" << int(Qt::Key_A) << false << "Button2";
    QTest::newRow("R from a chord button") << "Button20" << int(Qt::Key_R) << false << "Button10";
    QTest::newRow("shifted R from a button") << "Button1" << int(Qt::Key_R) << true << "Button10";
}

void KeyboardTest::altLetterClicksOnceWithAPressedLook()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, clicked);
    QWidget *from = ControlNamed<QWidget>(Form.get(), start.toStdString());
    from->setFocus();
    const QString before = from->property("text").toString();
    QPushButton *button = ControlNamed<QPushButton>(Form.get(), clicked.toStdString());
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    Press(Qt::Key(key), shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
    QCOMPARE(clicks, 1);            // on the key press itself, not after an animation
    QVERIFY(button->isDown());      // the button shows it was pressed...
    QTRY_VERIFY(!button->isDown()); // ...for a moment
    QCOMPARE(clicks, 1);
    QCOMPARE(from->property("text").toString(), before); // nothing typed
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
    ControlNamed<QWidget>(Form.get(), start.toStdString())->setFocus();
    // A burst with no wait between the presses, as from key auto-repeat: each
    // one adds its blank column, none is merged with the next.
    for (int press = 0; press < 60; ++press)
        Press(Qt::Key_B, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Field("Edit2")->text(), QString(60, QLatin1Char('-')));
}

void KeyboardTest::noOtherControlHasAnAccelerator()
{
    const QStringList withAccelerator{"Button2", "Button3", "Button4", "Button6", "Button7", "Button10"};
    for (QAbstractButton *button : Form->findChildren<QAbstractButton *>()) {
        const bool has = !QKeySequence::mnemonic(button->text()).isEmpty();
        QCOMPARE(has, withAccelerator.contains(button->objectName()));
    }
    // The letters are Qt's own mnemonics: no shortcut of the program's doubles one.
    QCOMPARE(Form->findChildren<QShortcut *>().size(), 0);
}

void KeyboardTest::arrowsInAFieldMoveTheCaret()
{
    Field("Edit2")->setText(QStringLiteral("0-2"));
    Field("Edit2")->setFocus();
    Field("Edit2")->setCursorPosition(3);
    Press(Qt::Key_Left);
    QCOMPARE(Field("Edit2")->cursorPosition(), 2);
    Press(Qt::Key_Right);
    QCOMPARE(Field("Edit2")->cursorPosition(), 3);
}

void KeyboardTest::keypadEnterClicksTheFocusedButton()
{
    Button("Button8")->setFocus();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(Field("Edit2")->text(), QStringLiteral("|"));
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
