// A click on each command of the main window, as a guitarist makes it, and
// what the window shows and writes after it.
#include "tests/scenarios/Scenario.h"

#include "editing/ChordPalette.h"
#include "output/TablatureFormat.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <span>
#include <utility>
#include <vector>

namespace {

const TRows Empty{};
const std::string NoFile = "attention, pas de fichier !";
const TShownBox ConfirmClose{TShownBox::TKind::Confirmation, "Confirmation", "Confirmer la fermeture du fichier ?"};

// The string rows of a line of `count` copies of `cell`, the annotation row filled with spaces.
TRows Filled(std::size_t count, char cell)
{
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
    EXPECT_EQ(Text("console"), Spelled(path) + " ouvert");
    EXPECT_EQ(FileBytes(path), BannerLine());
}

TEST_F(TScenario, RefreshShowsTheRowsAgain)
{
    StartWithoutFile();
    Click("Button3");
    Paste("Edit2", "typed");
    Click("Button1");
    EXPECT_EQ(LineView(), (TRows{" ", "-", "-", "-", "-", "-", "-"}));
}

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
    for (const TControl &row : Layout::Form1Controls) {
        if (row.Command != TCommand::PlaceChord)
            continue;
        SCOPED_TRACE(row.Name);
        ++buttons;
        const TChordShape &chord = ChordPalette[static_cast<std::size_t>(row.Argument)];
        EXPECT_EQ(Text(row.Name), chord.ChordName);
        Click(row.Name);
        TRows placed{chord.ChordName};
        for (int string = 0; string < StringCount; ++string)
            placed[static_cast<std::size_t>(1 + string)] = std::string(1, chord.FretMarks[static_cast<std::size_t>(string)]);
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
        spread[static_cast<std::size_t>(1 + string)] = ArpeggioPattern(string, first.FretMarks[static_cast<std::size_t>(string)]);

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
    EXPECT_EQ(Text("console"), "Nouvelle ligne!");
}

TEST_F(TScenario, WithoutAFileTheLimitDropsTheLine)
{
    StartWithoutFile();
    for (int column = 0; column < 80; ++column)
        Click("Button3");
    EXPECT_EQ(LineView(), Filled(1, '-'));
    EXPECT_EQ(Text("console"), "Nouvelle ligne!");
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});
}

TEST_F(TScenario, FileButtonsWriteTheOutputFile)
{
    StartWithoutFile();
    const auto path = ScratchFile("buttons.txt");
    Probe->AnswerNextFileDialog(Spelled(path));
    Click("Button4");
    EXPECT_EQ(Text("console"), Spelled(path) + " ouvert");
    EXPECT_EQ(FileBytes(path), BannerLine());

    Click("Button8");
    Click("Button9");
    EXPECT_EQ(Text("console"), "Ecriture terminee");
    const std::string firstLine = BannerLine() + LineBlock({" ", "|", "|", "|", "|", "|", "|"});
    EXPECT_EQ(FileBytes(path), firstLine);

    Probe->AnswerNextConfirmation(false);
    Click("Button5");
    EXPECT_EQ(Text("console"), "Ecriture terminee");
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
    EXPECT_EQ(Text("console"), Spelled(path) + " ouvert");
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

TEST_F(TScenario, FileErrorShowsTheErrorBoxAndGoesOn)
{
    StartWithoutFile();
    Probe->AnswerNextFileDialog(Spelled(ScratchFile("no-such-folder/out.txt")));
    Click("Button4");
    EXPECT_EQ(Probe->TakeShownBoxes(),
              (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo", "Nom de fichier incorrect."}}));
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
    Probe->AnswerNextFileDialog({});
    Click("Button4");
    EXPECT_EQ(Text("console"), NoFile);
}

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

// What comes in with line breaks keeps its first line, as in a one-line field.
TEST_F(TScenario, PasteWithLineBreaksKeepsTheFirstLine)
{
    StartWithoutFile();
    Paste("Edit9", "12\r\n34");
    Paste("Edit10", "5\n6");
    Paste("Edit11", "\r\n7");
    EXPECT_EQ(Text("Edit9"), "12");
    EXPECT_EQ(Text("Edit10"), "5");
    EXPECT_EQ(Text("Edit11"), "");
    Click("Button2");
    EXPECT_EQ(LineView(), (TRows{"  ", "12", "5-", "--", "--", "--", "--"}));

    Paste("Edit4", "0-2\r\n0-3");
    Click("Button11");
    EXPECT_EQ(Text("Edit4"), "0-2");
}

// Whatever runs, no control moves, and the windows stand as their tables say.
TEST_F(TScenario, NoControlEverMoves)
{
    StartWithFile("still.txt");
    Click("Button12");
    Click("Button2");
    Click("Button7");
    Click("Button9");
    for (const auto &[window, controls] : {std::pair{MainWindow, std::span<const TControl>(Layout::Form1Controls)},
                                           std::pair{AboutWindow, std::span<const TControl>(Layout::AboutBoxControls)}}) {
        for (const TControl &row : controls) {
            if (row.Kind == TControlKind::OpenDialog)
                continue;
            SCOPED_TRACE(row.Name);
            EXPECT_EQ(Probe->GeometryOf(window, row.Name), row.Rect);
        }
    }
}
