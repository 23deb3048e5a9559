#include "tests/ui/UiTestSupport.h"

#include "editing/ChordPalette.h"
#include "output/TablatureFormat.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"
#include "ui/qt/Unit2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

// Each button of the main window runs its operation on the editing state.
class MainWindowTest : public TFormFixture {
    Q_OBJECT

public:
    MainWindowTest() : TFormFixture(TStart::Hidden) {}

private slots:
    void startUpPromptHasReplacedTheInitialStatus();

    void refreshShowsTheRowsAgain();
    void addAppendsTheEntryZone();
    void blankAndBarColumns();
    void backspaceAndManualEdit();
    void longRowsAreNotCut();
    void everyPaletteButtonPlacesItsChord_data();
    void everyPaletteButtonPlacesItsChord();
    void arpeggioAndAutoAddOptionsAreRead();
    void fileButtonsWriteTheOutputFile();
    void quitWithoutFileClosesAtOnce();
    void aboutButtonShowsTheOneBox();
    void fieldsReachTheFileAsTheyAreShown();
    void fileErrorShowsTheErrorBoxAndGoesOn();
    void pathOutsideTheCodePageStillOpensTheFile();
    void consoleTextIsNeverRead();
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
    for (int i = 1; i <= 7; ++i)
        rows << Control<QLineEdit>(Form.get(), QStringLiteral("Edit%1").arg(i))->text();
    return rows;
}

void MainWindowTest::startUpPromptHasReplacedTheInitialStatus()
{
    QCOMPARE(Field("console")->text(), QStringLiteral("attention, pas de fichier !"));
    ShowAndActivate(Form.get());
    QCOMPARE(Field("console")->text(), QStringLiteral("attention, pas de fichier !"));
}

void MainWindowTest::refreshShowsTheRowsAgain()
{
    Button("Button3")->click();
    Field("Edit2")->setText(QStringLiteral("typed"));
    Button("Button1")->click();
    QCOMPARE(LineView(), QStringList({" ", "-", "-", "-", "-", "-", "-"}));
}

void MainWindowTest::addAppendsTheEntryZone()
{
    Field("Edit9")->setText(QStringLiteral("12"));
    Field("Edit12")->setText(QStringLiteral("3"));
    Button("Button2")->click();
    QCOMPARE(LineView(), QStringList({"  ", "12", "--", "--", "3-", "--", "--"}));
    QCOMPARE(Field("Edit9")->text(), QString()); // Effacer Auto

    Box("CheckBox2")->setChecked(false);
    Box("CheckBox1")->setChecked(true);
    Field("Edit8")->setText(QStringLiteral("x"));
    Button("Button2")->click();
    QCOMPARE(LineView(), QStringList({"  x ", "12--", "----", "----", "3---", "----", "----"}));
    QCOMPARE(Field("Edit8")->text(), QStringLiteral("x"));
}

void MainWindowTest::blankAndBarColumns()
{
    Button("Button8")->click();
    Button("Button3")->click();
    Button("Button8")->click();
    QCOMPARE(LineView(), QStringList({"   ", "|-|", "|-|", "|-|", "|-|", "|-|", "|-|"}));
}

void MainWindowTest::backspaceAndManualEdit()
{
    Button("Button8")->click();
    Button("Button3")->click();
    Button("Button10")->click();
    QCOMPARE(LineView(), QStringList({" ", "|", "|", "|", "|", "|", "|"}));

    for (int i = 1; i <= 7; ++i)
        Control<QLineEdit>(Form.get(), QStringLiteral("Edit%1").arg(i))->clear();
    Field("Edit3")->setText(QStringLiteral("5h7"));
    Button("Button11")->click();
    QCOMPARE(LineView(), QStringList({"   ", "---", "5h7", "---", "---", "---", "---"}));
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

void MainWindowTest::everyPaletteButtonPlacesItsChord_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < ChordCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Button%1").arg(12 + i))) << i;
}

void MainWindowTest::everyPaletteButtonPlacesItsChord()
{
    QFETCH(int, index);
    const TChordShape &chord = ChordPalette[static_cast<std::size_t>(index)];
    Button(QTest::currentDataTag())->click();
    QCOMPARE(Field("Edit8")->text(), FromWindows1252(chord.ChordName));
    for (int stringIndex = 0; stringIndex < StringCount; ++stringIndex)
        QCOMPARE(Field(qPrintable(QStringLiteral("Edit%1").arg(9 + stringIndex)))->text(),
                 QString(QLatin1Char(chord.FretMarks[static_cast<std::size_t>(stringIndex)])));
    QCOMPARE(Field("Edit1")->text(), QString()); // Ajout Auto is off
}

void MainWindowTest::arpeggioAndAutoAddOptionsAreRead()
{
    Box("CheckBox4")->setChecked(false);
    Box("CheckBox5")->setChecked(true);
    const TChordShape &first = ChordPalette[0];
    Button("Button12")->click();
    QCOMPARE(Field("Edit8")->text(), QString());
    for (int stringIndex = 0; stringIndex < StringCount; ++stringIndex)
        QCOMPARE(Field(qPrintable(QStringLiteral("Edit%1").arg(9 + stringIndex)))->text(),
                 FromWindows1252(ArpeggioPattern(stringIndex, first.FretMarks[static_cast<std::size_t>(stringIndex)])));

    Box("CheckBox4")->setChecked(true);
    Box("CheckBox5")->setChecked(false);
    Box("CheckBox3")->setChecked(true);
    const TChordShape &last = ChordPalette[ChordCount - 1];
    Button("Button46")->click(); // appended at once, then cleared
    const QString name = FromWindows1252(last.ChordName);
    QCOMPARE(LineView().first(), name);
    QCOMPARE(LineView().at(1), QString(QLatin1Char(last.FretMarks[0])).leftJustified(name.size(), QLatin1Char('-')));
    QCOMPARE(Field("Edit8")->text(), QString());
}

void MainWindowTest::fileButtonsWriteTheOutputFile()
{
    const QString path = Dir.filePath(QStringLiteral("buttons.txt"));
    TOpenDialog::SetNextFileName(path);
    Button("Button4")->click();
    QCOMPARE(Field("console")->text(), path + QStringLiteral(" ouvert"));
    const std::string banner = BannerLine();
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(banner));

    Button("Button8")->click();
    Button("Button9")->click();
    QCOMPARE(Field("console")->text(), QStringLiteral("Ecriture terminee"));
    const std::string firstLine = banner + LineBlock({" ", "|", "|", "|", "|", "|", "|"});
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(firstLine));

    TConfirmBox::SetNextAnswer(false);
    Button("Button5")->click();
    QCOMPARE(Field("console")->text(), QStringLiteral("Ecriture terminee"));
    TConfirmBox::SetNextAnswer(true);
    Button("Button5")->click();
    QCOMPARE(Field("console")->text(), QStringLiteral("attention, pas de fichier !"));
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(firstLine + LineBlock({})));
    QCOMPARE(TErrorBox::TakeShownTexts(), QStringList());
}

void MainWindowTest::quitWithoutFileClosesAtOnce()
{
    ShowAndActivate(Form.get());
    Button("Button6")->click();
    QVERIFY(!Form->isVisible());
}

void MainWindowTest::aboutButtonShowsTheOneBox()
{
    AboutBox = new TAboutBox(Form.get());
    ShowAndActivate(Form.get());
    QVERIFY(!AboutBox->isVisible());
    Button("Button7")->click();
    QVERIFY(AboutBox->isVisible());
    QVERIFY(!AboutBox->isModal());
    Button("Button3")->click(); // the main window still works
    QCOMPARE(LineView().at(1), QStringLiteral("-"));
    QCOMPARE(Form->findChildren<TAboutBox *>().size(), 1);
}

void MainWindowTest::fieldsReachTheFileAsTheyAreShown()
{
    const QString path = Dir.filePath(QStringLiteral("accents.txt"));
    TOpenDialog::SetNextFileName(path);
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
    TOpenDialog::SetNextFileName(path);
    Button("Button4")->click();
    // console shows the name as far as Windows-1252 can; the file is the real one
    QCOMPARE(Field("console")->text(), QString(path).replace(QChar(0x0416), QLatin1Char('?')) + " ouvert");
    QCOMPARE(FileBytes(path), QByteArray::fromStdString(BannerLine()));
}

void MainWindowTest::fileErrorShowsTheErrorBoxAndGoesOn()
{
    ShowAndActivate(Form.get());
    const QString missingFolder = Dir.filePath(QStringLiteral("no-such-folder/out.txt"));
    TOpenDialog::SetNextFileName(missingFolder);
    Button("Button4")->click();
    QCOMPARE(TErrorBox::TakeShownTexts(), QStringList{QStringLiteral("Nom de fichier incorrect.")});
    QCOMPARE(Field("console")->text(), QStringLiteral("attention, pas de fichier !"));
    QVERIFY(Form->isVisible());
    Button("Button3")->click();
    QCOMPARE(LineView().at(1), QStringLiteral("-"));
}

void MainWindowTest::consoleTextIsNeverRead()
{
    Field("console")->setText(QStringLiteral("n'importe quoi"));
    Button("Button3")->click();
    QCOMPARE(Field("console")->text(), QStringLiteral("n'importe quoi"));
    TOpenDialog::SetNextCancel();
    Button("Button9")->click(); // no file: the dialog, cancelled here
    QCOMPARE(Field("console")->text(), QStringLiteral("attention, pas de fichier !"));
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
    QCOMPARE(TErrorBox::TakeShownTexts(), QStringList());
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
            Field(qPrintable(QStringLiteral("Edit%1").arg(8 + row)))->setText(cells[row]);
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
        QTest::keyClick(Field(qPrintable(QStringLiteral("Edit%1").arg(2 + row))), Qt::Key_V, Qt::ControlModifier);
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
    TConfirmBox::SetNextAnswer(true);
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
