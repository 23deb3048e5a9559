#include "tests/ui/UiTestSupport.h"

#include "editing/ChordPalette.h"
#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"

#include <QLineEdit>
#include <QPushButton>

// What the shared scenarios (tests/scenarios) cannot say without Qt: text
// beyond Windows-1252, Qt's own field limit, two windows side by side.
class MainWindowTest : public TFormFixture {
    Q_OBJECT

public:
    MainWindowTest() : TFormFixture(TStart::Hidden) {}

private slots:
    void longRowsAreNotCut();
    void fieldsReachTheFileAsTheyAreShown();
    void pathOutsideTheCodePageStillOpensTheFile();
    void twoWindowsKeepTheirOwnLineAndFile();

private:
    QTemporaryDir Dir;
    QStringList LineView() const;
};

QStringList MainWindowTest::LineView() const
{
    QStringList rows;
    for (const std::string_view field : Layout::LineViewFields)
        rows << ControlNamed<QLineEdit>(Form.get(), field)->text();
    return rows;
}

// The longest row the program can make (a full field's column with "Blancs
// Auto") is longer than Qt's own default limit of 32767, and stays whole.
void MainWindowTest::longRowsAreNotCut()
{
    const int longest = FieldLimit + 1;
    Field("Edit4")->setText(QString(longest, QLatin1Char('7')));
    Button("Button11")->click();
    QCOMPARE(Field("Edit1")->text(), QString(longest, QLatin1Char(' ')));
    QCOMPARE(Field("Edit4")->text().size(), longest);
}

void MainWindowTest::fieldsReachTheFileAsTheyAreShown()
{
    const QString path = Dir.filePath(QStringLiteral("accents.txt"));
    TestDialogs().SetNextFileName(path);
    Button("Button4")->click();
    const qsizetype bannerSize = FileBytes(path).size();

    Field("Edit8")->setText(QStringLiteral("e\u0301\u20AC\u2192")); // decomposed é, euro, arrow
    Field("Edit9")->setText(QStringLiteral("\u00C5"));
    Button("Button2")->click();
    QCOMPARE(LineView().first(), QStringLiteral("\u00E9\u20AC?"));
    QCOMPARE(LineView().at(1), QStringLiteral("\u00C5--"));
    Button("Button9")->click();
    const std::string block = LineBlock({"\xe9\x80?", "\xc5--", "---", "---", "---", "---", "---"});
    QCOMPARE(FileBytes(path).mid(bannerSize), QByteArray::fromStdString(block));
}

void MainWindowTest::pathOutsideTheCodePageStillOpensTheFile()
{
    const QString path = Dir.filePath(QStringLiteral("Жournal été.txt"));
    TestDialogs().SetNextFileName(path);
    Button("Button4")->click();
    // console shows the name as far as Windows-1252 can; the file is the real one
    QCOMPARE(Field("console")->text(),
             QString(path).replace(QChar(0x0416), QLatin1Char('?')) + QString::fromUtf8(TextsOracle::Opened));
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
}

void MainWindowTest::twoWindowsKeepTheirOwnLineAndFile()
{
    const QString firstPath = Dir.filePath(QStringLiteral("first.txt"));
    const QString secondPath = Dir.filePath(QStringLiteral("second.txt"));
    Form = StartWithFile(firstPath);
    auto second = StartWithFile(secondPath);
    const auto rowOf = [](const TForm1 *form, const char *name) {
        return ControlNamed<QLineEdit>(form, name)->text();
    };

    Button("Button8")->click();
    ControlNamed<QPushButton>(second.get(), "Button3")->click();
    ControlNamed<QPushButton>(second.get(), "Button3")->click();
    QCOMPARE(rowOf(Form.get(), "Edit2"), QStringLiteral("|"));
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--"));

    Button("Button9")->click(); // the first window's line, to the first window's file
    QCOMPARE(rowOf(Form.get(), "Edit2"), QString());
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--"));
    QCOMPARE(FileBytes(firstPath),
             QByteArray::fromStdString(BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"})));
    QCOMPARE(FileBytes(secondPath), QByteArray::fromStdString(BannerLine()));

    Form.reset(); // the second window goes on with its own state
    ControlNamed<QPushButton>(second.get(), "Button8")->click();
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--|"));
    ControlNamed<QPushButton>(second.get(), "Button9")->click();
    QCOMPARE(FileBytes(secondPath),
             QByteArray::fromStdString(BannerLine() + LineBlock({"   ", "--|", "--|", "--|", "--|", "--|", "--|"})));
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
