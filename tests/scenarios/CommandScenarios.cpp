// A click on each command of the main window, as a guitarist makes it, and
// what the window shows and writes after it.
#include "tests/scenarios/Scenario.h"

#include "editing/ChordPalette.h"
#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowBehaviour.h"
#include "ui/layout/MainWindowLayout.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

const TRows Empty{};
const std::string NoFile(TextsOracle::NoFile);
const TShownBox ConfirmClose{TShownBox::TKind::Confirmation, std::string(TextsOracle::ConfirmCaption),
                             std::string(TextsOracle::ConfirmClose)};

// The string rows of a line of `count` copies of `cell`, the annotation row filled with spaces.
TRows Filled(std::size_t count, char cell)
{
    // Row 0 is the annotation, rows 1 to RowCount - 1 the strings: Filled(2, '|') gives two
    // spaces, then "||" on each string.
    TRows rows;
    rows[0] = std::string(count, ' ');
    for (int row = 1; row < RowCount; ++row)
        rows[static_cast<std::size_t>(row)] = std::string(count, cell);
    return rows;
}

} // namespace

TEST_F(TScenario, StartUpPromptHasReplacedTheInitialStatus)
{
    StartWithoutFile();
    EXPECT_EQ(Text("console"), NoFile);
    EXPECT_EQ(LineView(), Empty);
    EXPECT_EQ(EditZone(), Empty);
}

TEST_F(TScenario, StartUpWithAFileOpensIt)
{
    const auto path = StartWithFile("start.txt");
    EXPECT_EQ(Text("console"), Spelled(path) + std::string(TextsOracle::Opened));
    EXPECT_EQ(FileBytes(path), BannerLine());
}

// Button3 adds a blank column, a dash on each string. The text pasted over it was never accepted
// with Button11, so the refresh puts back the line as the program holds it and "typed" is lost.
TEST_F(TScenario, RefreshShowsTheRowsAgain)
{
    StartWithoutFile();
    Click("Button3");
    Paste("Edit2", "typed");
    Click("Button1");
    EXPECT_EQ(LineView(), (TRows{" ", "-", "-", "-", "-", "-", "-"}));
}

// A column is as wide as its longest cell: next to "12" the "3" becomes "3-", and the annotation
// is filled with spaces. In the second part CheckBox1 adds a blank column after the entry, so "x"
// brings two characters and the line grows from 2 to 4; with CheckBox2 off the entry stays.
TEST_F(TScenario, AddAppendsTheEntryZone)
{
    StartWithoutFile();
    Paste("Edit9", "12");
    Paste("Edit12", "3");
    Click("Button2");
    EXPECT_EQ(LineView(), (TRows{"  ", "12", "--", "--", "3-", "--", "--"}));
    EXPECT_EQ(EditZone(), Empty); // Effacer Auto

    Tick("CheckBox2", false);
    Tick("CheckBox1", true);
    Paste("Edit8", "x");
    Click("Button2");
    EXPECT_EQ(LineView(), (TRows{"  x ", "12--", "----", "----", "3---", "----", "----"}));
    EXPECT_EQ(Text("Edit8"), "x");
}

TEST_F(TScenario, BlankAndBarColumns)
{
    StartWithoutFile();
    Click("Button8");
    Click("Button3");
    Click("Button8");
    EXPECT_EQ(LineView(), (TRows{"   ", "|-|", "|-|", "|-|", "|-|", "|-|", "|-|"}));
}

// Backspace takes the last character off every row at once. Then each row's field is emptied and
// one gets "5h7", so accepting must rebuild the whole line from the fields: the longest row sets
// the width, 3, and the others are filled up to it.
TEST_F(TScenario, BackspaceAndManualEdit)
{
    StartWithoutFile();
    Click("Button8");
    Click("Button3");
    Click("Button10");
    EXPECT_EQ(LineView(), (TRows{" ", "|", "|", "|", "|", "|", "|"}));

    for (int row = 1; row <= RowCount; ++row)
        Paste("Edit" + std::to_string(row), "");
    Paste("Edit3", "5h7");
    Click("Button11");
    EXPECT_EQ(LineView(), (TRows{"   ", "---", "5h7", "---", "---", "---", "---"}));
    EXPECT_EQ(Text("console"), NoFile); // neither writes a message
}

// The palette's buttons are found in the table, each with its chord's index.
TEST_F(TScenario, EveryPaletteButtonPlacesItsChord)
{
    StartWithoutFile();
    int buttons = 0;
    for (const TControl &control : Layout::Form1Controls) {
        if (control.Command != TCommand::PlaceChord)
            continue;
        SCOPED_TRACE(control.Name);
        ++buttons;
        const TChordShape &chord = ChordPalette[static_cast<std::size_t>(control.Argument)];
        EXPECT_EQ(Text(control.Name), chord.ChordName);
        Click(control.Name);
        TRows placed{chord.ChordName};
        for (int string = 0; string < StringCount; ++string)
            placed[static_cast<std::size_t>(1 + string)] =
                std::string(1, chord.FretMarks[static_cast<std::size_t>(string)]);
        EXPECT_EQ(EditZone(), placed);
    }
    EXPECT_EQ(buttons, ChordCount);
    EXPECT_EQ(LineView(), Empty); // Ajout Auto is off
}

TEST_F(TScenario, PaletteAsArpeggioWithAndWithoutItsName)
{
    StartWithoutFile();
    const TChordShape &first = ChordPalette[0];
    TRows spread;
    for (int string = 0; string < StringCount; ++string)
        spread[static_cast<std::size_t>(1 + string)] =
            ArpeggioPattern(string, first.FretMarks[static_cast<std::size_t>(string)]);

    Tick("CheckBox5", true);
    Click("Button12");
    spread[0] = first.ChordName;
    EXPECT_EQ(EditZone(), spread);

    Tick("CheckBox4", false);
    Click("Button12");
    spread[0] = "";
    EXPECT_EQ(EditZone(), spread);

    Tick("CheckBox5", false);
    Click("Button12");
    EXPECT_EQ(Text("Edit8"), "");
    EXPECT_EQ(Text("Edit9"), std::string(1, first.FretMarks[0]));
}

TEST_F(TScenario, AutoAddAppendsTheChordAtOnce)
{
    StartWithoutFile();
    Tick("CheckBox3", true);
    const TChordShape &last = ChordPalette[ChordCount - 1];
    Click("Button46");
    const TRows line = LineView();
    EXPECT_EQ(line[0], last.ChordName);
    std::string e(1, last.FretMarks[0]);
    // The chord's name sets the column's width: with a name of three characters the string's mark
    // is followed by two dashes.
    e.resize(last.ChordName.size(), '-');
    EXPECT_EQ(line[1], e);
    EXPECT_EQ(EditZone(), Empty); // appended, then cleared
}

// A column that would bring the line to 80 characters starts the next line.
TEST_F(TScenario, LineStopsShortOf80Columns)
{
    const auto path = StartWithFile("limit.txt");
    for (int column = 0; column < 79; ++column)
        Click("Button8");
    EXPECT_EQ(LineView(), Filled(79, '|'));
    EXPECT_EQ(FileBytes(path), BannerLine());

    Click("Button8");
    EXPECT_EQ(FileBytes(path), BannerLine() + LineBlock(Filled(79, '|')));
    EXPECT_EQ(LineView(), Filled(1, '|'));
    EXPECT_EQ(Text("console"), TextsOracle::NewLine);
}

TEST_F(TScenario, WithoutAFileTheLimitDropsTheLine)
{
    StartWithoutFile();
    for (int column = 0; column < 80; ++column)
        Click("Button3");
    EXPECT_EQ(LineView(), Filled(1, '-'));
    EXPECT_EQ(Text("console"), TextsOracle::NewLine);
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});
}

TEST_F(TScenario, FileButtonsWriteTheOutputFile)
{
    StartWithoutFile();
    const auto path = ScratchFile("buttons.txt");
    Probe->AnswerNextFileDialog(Spelled(path));
    Click("Button4");
    EXPECT_EQ(Text("console"), Spelled(path) + std::string(TextsOracle::Opened));
    EXPECT_EQ(FileBytes(path), BannerLine());

    Click("Button8");
    Click("Button9");
    EXPECT_EQ(Text("console"), TextsOracle::WritingDone);
    const std::string firstLine = BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"});
    EXPECT_EQ(FileBytes(path), firstLine);

    Probe->AnswerNextConfirmation(false);
    Click("Button5");
    EXPECT_EQ(Text("console"), TextsOracle::WritingDone);
    Probe->AnswerNextConfirmation(true);
    Click("Button5");
    EXPECT_EQ(Text("console"), NoFile);
    EXPECT_EQ(FileBytes(path), firstLine + LineBlock({}));
    EXPECT_EQ(Probe->TakeShownBoxes(), (std::vector<TShownBox>{ConfirmClose, ConfirmClose}));
}

// With no file, "Nouvelle ligne..." asks for one; the line waits for the next.
TEST_F(TScenario, NewLineWithoutAFileAsksForOne)
{
    StartWithoutFile();
    Click("Button8");
    const auto path = ScratchFile("asked.txt");
    Probe->AnswerNextFileDialog(Spelled(path));
    Click("Button9");
    EXPECT_EQ(Text("console"), Spelled(path) + std::string(TextsOracle::Opened));
    EXPECT_EQ(LineView(), (TRows{" ", "|", "|", "|", "|", "|", "|"}));
    EXPECT_EQ(FileBytes(path), BannerLine());
    Click("Button9");
    EXPECT_EQ(FileBytes(path), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
    EXPECT_EQ(LineView(), Empty);
}

TEST_F(TScenario, QuitWithoutAFileClosesAtOnce)
{
    StartWithoutFile();
    Click("Button6");
    EXPECT_FALSE(Probe->IsShown(MainWindow));
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});
}

// The first answer refuses: the window stays and the file holds its banner only. The second
// accepts, and the pending bar is in the file once the window is gone.
TEST_F(TScenario, QuitWithAFileAsksThenWritesTheLine)
{
    const auto path = StartWithFile("quit.txt");
    Click("Button8");
    Probe->AnswerNextConfirmation(false);
    Click("Button6");
    EXPECT_TRUE(Probe->IsShown(MainWindow));
    EXPECT_EQ(FileBytes(path), BannerLine());

    Probe->AnswerNextConfirmation(true);
    Click("Button6");
    EXPECT_FALSE(Probe->IsShown(MainWindow));
    EXPECT_EQ(FileBytes(path), BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"}));
    EXPECT_EQ(Probe->TakeShownBoxes(), (std::vector<TShownBox>{ConfirmClose, ConfirmClose}));
}

// Closing the main window from its title bar asks nothing and writes
// nothing: the pending line is lost, the file holds what was written before.
TEST_F(TScenario, TitleBarCloseAsksNothingAndWritesNothing)
{
    const auto path = StartWithFile("barre.txt");
    Click("Button8");
    Probe->CloseFromTitleBar(MainWindow);
    EXPECT_FALSE(Probe->IsShown(MainWindow));
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});
    EXPECT_EQ(FileBytes(path), BannerLine());
}

// The file dialog offers no name the first time, and the path chosen last
// afterwards, so that Enter reopens the same file; a cancel forgets nothing.
TEST_F(TScenario, FileDialogOffersThePathChosenLast)
{
    const auto path = StartWithFile("rouverte.txt");
    EXPECT_EQ(Probe->OfferedNameOfLastFileDialog(), "");
    Probe->AnswerNextConfirmation(true);
    Click("Button5"); // "Fermer"
    Probe->AnswerNextFileDialog({});
    Click("Button4"); // "Fichier de sortie", cancelled
    EXPECT_EQ(Probe->OfferedNameOfLastFileDialog(), Spelled(path));
    Probe->AnswerNextFileDialog(Probe->OfferedNameOfLastFileDialog()); // Enter takes what is offered
    Click("Button4");
    EXPECT_EQ(Probe->OfferedNameOfLastFileDialog(), Spelled(path));
    EXPECT_EQ(Text("console"), Spelled(path) + std::string(TextsOracle::Opened));
    EXPECT_EQ(FileBytes(path), BannerLine() + LineBlock({}) + BannerLine());
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{ConfirmClose});
}

// The tips the README gives, done as a guitarist does them.
TEST_F(TScenario, GuitaristTipsHold)
{
    const auto path = StartWithFile("tips.txt");

    // A chord of one's own: "Effacer Auto" unticked, typed once, Alt+A as often as needed.
    Tick("CheckBox2", false);
    TypeEditZone({"", "3", "3", "0", "0", "2", "3"});
    Probe->Focus(MainWindow, "Edit8");
    for (int press = 0; press < 3; ++press)
        Probe->PressLetter('a', true);
    EXPECT_EQ(LineView(), (TRows{"   ", "333", "333", "000", "000", "222", "333"}));

    // Capo, tempo, strumming letters and lyrics in the annotation row.
    const std::string notes = "Capo 2, 90 bpm : B B H  \xAB Ch\x9Cur \xBB";
    TypeEditZone({notes, "", "", "", "", "", ""});
    Click("Button2");
    EXPECT_EQ(LineView()[0], "   " + notes);
    Click("Button9"); // "Nouvelle ligne..."

    // A tab one already has: its six lines pasted into the six string fields.
    const TRows tab{"", "0-----3--", "1-----0--", "0-----0--", "2-----0--", "3-----2--", "------3--"};
    for (std::size_t row = 1; row < tab.size(); ++row)
        Paste(Layout::LineViewFields[row], tab[row]);
    Click("Button11"); // "Accepter la modification manuelle"
    Tick("CheckBox2", true);
    TypeEditZone({"", "1", "1", "2", "3", "3", "1"});
    Click("Button2");
    EXPECT_EQ(LineView(),
              (TRows{"          ", "0-----3--1", "1-----0--1", "0-----0--2", "2-----0--3", "3-----2--3",
                     "------3--1"}));

    // Column after column, a line stops short of 80: 82 characters with "e |".
    for (int column = 0; column < 100; ++column)
        Click("Button8"); // "Ajouter barre |"
    Probe->AnswerNextConfirmation(true);
    Click("Button6"); // "Quitter" writes the rest
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{ConfirmClose});
    std::size_t longest = 0;
    const std::string file = FileBytes(path);
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = file.find("\r\n", start);
        if (file.compare(start, 3, "e |") == 0)
            longest = std::max(longest, end - start);
        start = end == std::string::npos ? file.size() : end + 2;
    }
    EXPECT_EQ(longest, 82u);
}

TEST_F(TScenario, FileErrorShowsTheErrorBoxAndGoesOn)
{
    StartWithoutFile();
    Probe->AnswerNextFileDialog(Spelled(ScratchFile("no-such-folder/out.txt")));
    Click("Button4");
    EXPECT_EQ(Probe->TakeShownBoxes(),
              (std::vector<TShownBox>{
                  {TShownBox::TKind::Error, "Strumo", std::string(TextsOracle::BadFileName) + '.'}}));
    EXPECT_EQ(Text("console"), NoFile);
    EXPECT_TRUE(Probe->IsShown(MainWindow));
    Click("Button3");
    EXPECT_EQ(Text("Edit2"), "-");
}

TEST_F(TScenario, ConsoleTextIsNeverRead)
{
    StartWithoutFile();
    Paste("console", "n'importe quoi");
    Click("Button3");
    EXPECT_EQ(Text("console"), "n'importe quoi");
    // An empty answer chooses no file. The status is then written from the program's state, over
    // the pasted text.
    Probe->AnswerNextFileDialog({});
    Click("Button4");
    EXPECT_EQ(Text("console"), NoFile);
}

// One click on OKButton hides the box after two clicks on Button7, so the second click opened no
// second box.
TEST_F(TScenario, AboutButtonShowsTheOneBoxAndTheWindowGoesOn)
{
    StartWithoutFile();
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    Click("Button7");
    Click("Button7");
    EXPECT_TRUE(Probe->IsShown(AboutWindow));
    EXPECT_EQ(Probe->ActiveWindow(), AboutWindow);
    Click("Button3"); // the main window still works
    EXPECT_EQ(Text("Edit2"), "-");
    Probe->Click(AboutWindow, "OKButton");
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    EXPECT_TRUE(Probe->IsShown(MainWindow));
}

// What comes in with line breaks keeps its first line, as in a one-line
// field: CR, LF, VT, FF and NUL each end it. A paste that would take a field
// past its limit is refused whole: the field keeps its text, the error box
// says why.
TEST_F(TScenario, PasteWithLineBreaksKeepsTheFirstLine)
{
    StartWithoutFile();
    Paste("Edit9", "12\r\n34");
    Paste("Edit10", "5\n6");
    Paste("Edit11", "\r\n7");
    Paste("Edit12", "7\v8");
    Paste("Edit13", "9\f0");
    Paste("Edit14", std::string_view("x\0y", 3));
    EXPECT_EQ(EditZone(), (TRows{"", "12", "5", "", "7", "9", "x"}));
    Click("Button2");
    EXPECT_EQ(LineView(), (TRows{"  ", "12", "5-", "--", "7-", "9-", "x-"}));

    Paste("Edit4", "0-2\r\n0-3");
    Click("Button11");
    EXPECT_EQ(Text("Edit4"), "0-2");

    EXPECT_TRUE(Probe->TakeShownBoxes().empty());
    Paste("Edit4", std::string(FieldLimit + 1, '7'));
    EXPECT_EQ(Text("Edit4"), "0-2");
    EXPECT_EQ(Probe->TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo",
                                                                TextsOracle::Bytes(TextsOracle::FieldFull)}}));
    Paste("Edit4", std::string(FieldLimit, '7') + "\v7"); // the limit reached, not passed
    EXPECT_EQ(Text("Edit4"), std::string(FieldLimit, '7'));
    EXPECT_TRUE(Probe->TakeShownBoxes().empty());
}

// Whatever runs, no control moves, and the windows stand as their tables say.
TEST_F(TScenario, NoControlEverMoves)
{
    StartWithFile("still.txt");
    Click("Button12");
    Click("Button2");
    Click("Button7");
    Click("Button9");
    using TWindowControls = std::pair<std::string_view, std::span<const TControl>>;
    for (const auto &[window, controls] : {TWindowControls{MainWindow, Layout::Form1Controls},
                                           TWindowControls{AboutWindow, Layout::AboutBoxControls}}) {
        for (const TControl &control : controls) {
            if (control.Kind == TControlKind::OpenDialog)
                continue;
            SCOPED_TRACE(control.Name);
            EXPECT_EQ(Probe->GeometryOf(window, control.Name), control.Rect);
        }
    }
}
