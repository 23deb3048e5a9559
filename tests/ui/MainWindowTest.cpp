#include "tests/ui/UiTestSupport.h"

#include "editing/ChordPalette.h"
#include "output/TablatureFormat.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

// What the shared scenarios (tests/scenarios) cannot say without Qt: text
// beyond Windows-1252, Qt's own field limit, the clipboard and the key events a
// guitarist makes, a long path scrolled in console, two windows side by side.
class MainWindowTest : public TFormFixture {
    Q_OBJECT

public:
    MainWindowTest() : TFormFixture(TStart::Hidden) {}

private slots:
    void longRowsAreNotCut();
    void fieldsReachTheFileAsTheyAreShown();
    void pathOutsideTheCodePageStillOpensTheFile();
    void consoleShowsTheEndOfALongPath();
    void guitaristTipsHold();
    void twoWindowsKeepTheirOwnLineAndFile();

private:
    QTemporaryDir Dir;
    QStringList LineView() const;
};

QStringList MainWindowTest::LineView() const
{
    QStringList rows;
    for (const std::string_view field : Layout::LineViewFields)
        rows << Control<QLineEdit>(Form.get(), QLatin1String(field.data(), static_cast<qsizetype>(field.size())))->text();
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
    QCOMPARE(Field("console")->text(), QString(path).replace(QChar(0x0416), QLatin1Char('?')) + " ouvert");
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
}

void MainWindowTest::twoWindowsKeepTheirOwnLineAndFile()
{
    const QString firstPath = Dir.filePath(QStringLiteral("first.txt"));
    const QString secondPath = Dir.filePath(QStringLiteral("second.txt"));
    Form = StartWithFile(firstPath);
    auto second = StartWithFile(secondPath);
    const auto rowOf = [](const TForm1 *form, const char *name) {
        return Control<QLineEdit>(form, QLatin1String(name))->text();
    };

    Button("Button8")->click();
    Control<QPushButton>(second.get(), "Button3")->click();
    Control<QPushButton>(second.get(), "Button3")->click();
    QCOMPARE(rowOf(Form.get(), "Edit2"), QStringLiteral("|"));
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--"));

    Button("Button9")->click(); // the first window's line, to the first window's file
    QCOMPARE(rowOf(Form.get(), "Edit2"), QString());
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--"));
    QCOMPARE(FileBytes(firstPath), QByteArray::fromStdString(BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"})));
    QCOMPARE(FileBytes(secondPath), QByteArray::fromStdString(BannerLine()));

    Form.reset(); // the second window goes on with its own state
    Control<QPushButton>(second.get(), "Button8")->click();
    QCOMPARE(rowOf(second.get(), "Edit2"), QStringLiteral("--|"));
    Control<QPushButton>(second.get(), "Button9")->click();
    QCOMPARE(FileBytes(secondPath),
             QByteArray::fromStdString(BannerLine() + LineBlock({"   ", "--|", "--|", "--|", "--|", "--|", "--|"})));
    QCOMPARE(TestDialogs().TakeShownTexts(), QStringList());
}

// The file name and " ouvert" are what a person reads, not the first folders.
void MainWindowTest::consoleShowsTheEndOfALongPath()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("home/jeanne/Documents/Musique/répertoire"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/chœur.txt");
    Form = StartWithFile(path);
    ShowAndActivate(Form.get());
    QLineEdit *console = Field("console");
    const QString shown = path + QStringLiteral(" ouvert");
    QCOMPARE(console->text(), shown); // the field still holds the whole text
    QVERIFY(console->fontMetrics().horizontalAdvance(shown) > 3 * console->width());

    console->grab(); // lays the text out and scrolls it as on screen
    QCOMPARE(console->cursorPosition(), shown.size());
    const QRect end = console->inputMethodQuery(Qt::ImCursorRectangle).toRect(); // the cursor, as drawn
    QVERIFY2(console->contentsRect().contains(end.center()), "the end of the text is out of sight");
    // Scrolled: the cursor stands far left of where the unscrolled end would be.
    QVERIFY(end.center().x() < console->fontMetrics().horizontalAdvance(shown) - console->width());
}

// The tips the README gives, done as a guitarist does them.
void MainWindowTest::guitaristTipsHold()
{
    const QString path = Dir.filePath(QStringLiteral("tips.txt"));
    Form = StartWithFile(path);
    ShowAndActivate(Form.get());
    const auto type = [this](const QStringList &cells) {
        for (int row = 0; row < 7; ++row)
            Field(std::string(Layout::EditZoneFields.at(static_cast<std::size_t>(row))).c_str())->setText(cells[row]);
    };

    // A chord of one's own: "Effacer Auto" unticked, typed once, Alt+A as often as needed.
    Box("CheckBox2")->click();
    type({"", "3", "3", "0", "0", "2", "3"});
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(Form.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(LineView(), QStringList({"   ", "333", "333", "000", "000", "222", "333"}));

    // Capo, tempo, strumming letters and lyrics in the annotation row.
    type({"Capo 2, 90 bpm : B B H  « Chœur »", "", "", "", "", "", ""});
    Button("Button2")->click();
    QCOMPARE(LineView().value(0), QStringLiteral("   Capo 2, 90 bpm : B B H  « Chœur »"));
    Button("Button9")->click(); // "Nouvelle ligne..."

    // A tab one already has: its six lines pasted into the six string fields.
    const QStringList tab = {"0-----3--", "1-----0--", "0-----0--", "2-----0--", "3-----2--", "------3--"};
    for (int row = 0; row < 6; ++row) {
        QGuiApplication::clipboard()->setText(tab[row]);
        QTest::keyClick(Field(std::string(Layout::LineViewFields.at(static_cast<std::size_t>(1 + row))).c_str()),
                        Qt::Key_V, Qt::ControlModifier);
    }
    Button("Button11")->click(); // "Accepter la modification manuelle"
    Box("CheckBox2")->click();   // "Effacer Auto" again
    type({"", "1", "1", "2", "3", "3", "1"});
    Button("Button2")->click();
    QCOMPARE(LineView().mid(1), QStringList({"0-----3--1", "1-----0--1", "0-----0--2", "2-----0--3", "3-----2--3",
                                             "------3--1"}));

    // Column after column, a line stops short of 80: 82 characters with "e |".
    for (int column = 0; column < 100; ++column)
        Button("Button8")->click(); // "Ajouter barre |"
    TestDialogs().SetNextAnswer(true);
    Button("Button6")->click(); // "Quitter" writes the rest
    const QList<QByteArray> lines = FileBytes(path).split('\n');
    qsizetype longest = 0;
    for (const QByteArray &line : lines) {
        if (line.startsWith("e |"))
            longest = std::max(longest, line.size() - 1); // without its CR
    }
    QCOMPARE(longest, 82);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
