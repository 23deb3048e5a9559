// The file the page writes: byte for byte what the desktop writes for the
// same clicks, each refusal of the browser shown as the desktop shows its
// system's, and a file another program changed taken as it is.
#include "tests/web/PageTest.h"

#include "editing/ChordPalette.h"
#include "output/FileCommands.h"
#include "output/FileError.h"
#include "output/TablatureFormat.h"
#include "output/web/DomErrorCodes.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/Texts.h"

#include <fstream>
#include <iterator>

namespace {

std::string Golden(const std::string &name)
{
    std::ifstream file(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The palette button that places the chord named `name`.
std::string_view ChordButton(std::string_view name)
{
    for (const TControl &control : Layout::Form1Controls)
        if (control.Command == TCommand::PlaceChord &&
            ChordPalette[static_cast<std::size_t>(control.Argument)].ChordName == name)
            return control.Name;
    throw std::logic_error("no button for " + std::string(name));
}

// The desktop's golden files, made from the same clicks on the core.
TEST_F(PageTest, NewFileQuitAtOnceIsTheDesktopsFile)
{
    Page.Start("tabs.txt");
    Page.AnswerNextConfirmation(true);
    Click("Button6"); // "Quitter"
    EXPECT_FALSE(Page.IsShown(MainWindow));
    EXPECT_EQ(Page.FileBytes("tabs.txt"), Golden("new-file-quit.txt"));
}

TEST_F(PageTest, NewLineThenCloseIsTheDesktopsFile)
{
    Page.Start("tabs.txt");
    Click("CheckBox3"); // "Ajout Auto"
    Click(ChordButton("Am"));
    Click("Button8"); // "Ajouter barre |"
    Click("Button9"); // "Nouvelle ligne..."
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), TextsOracle::WritingDone);
    CloseFile();
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), TextsOracle::NoFile);
    EXPECT_EQ(Page.FileBytes("tabs.txt"), Golden("new-line-then-close.txt"));
}

// Three lines by mouse and by keyboard, the file closed and opened again:
// each line is written as shown, and each opening adds its banner after what
// is there.
TEST_F(PageTest, ThreeLinesClosedAndReopened)
{
    Page.Start("song.txt");
    Click(ChordButton("G"));
    Click("Button2"); // "! Ajouter"
    Click("Button8"); // "Ajouter barre |"
    const TRows first = LineView();
    Click("Button9"); // "Nouvelle ligne..."

    Page.Focus(MainWindow, "Edit9");
    Page.PressLetter('3', false);
    Page.PressLetter('a', true); // Alt+A, "! &Ajouter"
    Page.PressLetter('b', true); // Alt+B, "Ajouter &blancs --"
    const TRows second = LineView();
    Page.Focus(MainWindow, "Button9");
    Page.Press(TKey::Enter);

    Page.Paste(MainWindow, "Edit8", "\xC9t\xE9"); // "Été"
    Click("Button2");
    const TRows third = LineView();
    Click("Button9");
    CloseFile();

    Page.AnswerNextFileDialog("song.txt");
    Click("Button4"); // "Fichier de sortie"
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "song.txt" + std::string(TextsOracle::Opened));
    CloseFile();

    EXPECT_EQ(second, (TRows{"  ", "3-", "--", "--", "--", "--", "--"}));
    EXPECT_EQ(third[0], "\xC9t\xE9");
    EXPECT_EQ(Page.FileBytes("song.txt"), BannerLine() + LineBlock(first) + LineBlock(second) + LineBlock(third) +
                                              LineBlock({}) + BannerLine() + LineBlock({}));
}

// A file call the browser refuses shows the program's error box with the
// text of the error's code, and the line stays pending: written whole once the
// file takes it again.
TEST_F(PageTest, RefusedFileCallsShowTheErrorBoxAndKeepTheLine)
{
    struct TCase {
        std::string_view Step;   // the call on the file that fails
        std::string_view Thrown; // what the browser answers
        std::string_view Name;   // the error's name to the program
    };
    static constexpr TCase Cases[] = {
        {"createWritable", "NotAllowedError", "NotAllowedError"},
        {"createWritable", "NoModificationAllowedError", "NoModificationAllowedError"},
        {"createWritable", "NotFoundError", "NotFoundError"},
        {"write", "QuotaExceededError", "QuotaExceededError"},
        {"write", "InvalidStateError", "InvalidStateError"},
        {"close", "QuotaExceededError", "QuotaExceededError"},
        {"close", "InvalidStateError", "InvalidStateError"},
        {"permission", "denied", PermissionWithdrawn},
    };
    const TRows line{" ", "|", "|", "|", "|", "|", "|"};
    for (const TCase &refusal : Cases) {
        SCOPED_TRACE(std::string(refusal.Step) + " " + std::string(refusal.Thrown));
        TWebProbe page;
        page.Start("refus.txt");
        page.Click(MainWindow, "Button8");
        page.MakeFileFail("refus.txt", refusal.Step, refusal.Thrown);
        page.Click(MainWindow, "Button9"); // "Nouvelle ligne..."
        const std::string text = WordsOf(TFileError(CodeForDomError(DomErrorNumber(refusal.Name)))) + ".";
        EXPECT_EQ(page.TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo", text}}));
        EXPECT_EQ(page.FileBytes("refus.txt"), BannerLine());
        EXPECT_EQ(page.TextOf(MainWindow, "Edit2"), "|") << "the line is kept";
        // The error-log line, for whoever helps, in the console: the browser's
        // words are the error's name.
        const std::vector<std::string> logged = page.TakeConsoleErrors();
        ASSERT_EQ(logged.size(), 1U);
        EXPECT_TRUE(logged[0].starts_with("strumo: ") && logged[0].ends_with(": " + std::string(refusal.Name)))
            << logged[0];

        page.MakeFileFail("refus.txt", {}, {});
        page.Click(MainWindow, "Button9");
        EXPECT_EQ(page.TakeShownBoxes(), std::vector<TShownBox>{});
        EXPECT_EQ(page.FileBytes("refus.txt"), BannerLine() + LineBlock(line));
        EXPECT_EQ(page.TextOf(MainWindow, "Edit2"), "");
    }
}

// A file another program saved while the page holds it: the next block goes
// to the file as it is now, after what the other program wrote, its last
// line ended; a file left empty gets the banner first.
TEST_F(PageTest, TheNextBlockGoesToTheFileAsAnotherProgramLeftIt)
{
    struct TCase {
        std::string_view Name;
        std::string (*Change)(const std::string &before);
        std::string (*Expected)(const std::string &changed, const std::string &block);
    };
    static constexpr TCase Cases[] = {
        {"saved with a last line unended", [](const std::string &before) { return before + "Am  G"; },
         [](const std::string &changed, const std::string &block) { return changed + "\r\n" + block; }},
        {"edited, same size",
         [](const std::string &before) {
             std::string changed = before;
             changed.replace(changed.find("Tablatures"), 10, "TABLATURES");
             return changed;
         },
         [](const std::string &changed, const std::string &block) { return changed + block; }},
        {"emptied", [](const std::string &) { return std::string(); },
         [](const std::string &, const std::string &block) { return BannerLine() + block; }},
        {"another song saved over it", [](const std::string &) { return std::string("new song\r\n"); },
         [](const std::string &changed, const std::string &block) { return changed + block; }},
    };
    const std::string block = LineBlock({" ", "|", "|", "|", "|", "|", "|"});
    for (const TCase &change : Cases) {
        SCOPED_TRACE(change.Name);
        TWebProbe page;
        page.Start("partage.txt");
        page.Click(MainWindow, "Button8");
        page.Click(MainWindow, "Button9");
        const std::string changed = change.Change(page.FileBytes("partage.txt"));
        page.WriteFile("partage.txt", changed);
        page.Click(MainWindow, "Button8");
        page.Click(MainWindow, "Button9");
        EXPECT_EQ(page.TakeShownBoxes(), std::vector<TShownBox>{});
        EXPECT_EQ(page.FileBytes("partage.txt"), change.Expected(changed, block));
    }
}

// A block a crash tore at the end of the file (the desktop killed, or the
// computer stopped, while it wrote) is cut off at the next opening, as on the
// desktop, and the box says so; the status says the file is open as ever.
TEST_F(PageTest, ATornBlockIsCutOffAtTheNextOpening)
{
    const std::string kept = BannerLine() + LineBlock({"Am", "0-", "1-", "2-", "2-", "0-", "--"});
    const std::string torn = "\r\n   G \r\n\r\ne |3-\r\nB |0";
    Page.Start("");
    Page.WriteFile("coupe.txt", kept + torn);
    Page.AnswerNextFileDialog("coupe.txt");
    Click("Button4"); // "Fichier de sortie"
    const std::string notice = TextsOracle::Bytes(TextsOracle::TornBlockCut(static_cast<std::int64_t>(torn.size())));
    EXPECT_EQ(Page.TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo", notice}}));
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "coupe.txt" + std::string(TextsOracle::Opened));
    CloseFile();
    EXPECT_EQ(Page.FileBytes("coupe.txt"), kept + BannerLine() + LineBlock({}));
}

// A file the browser will not let the page write is not opened.
TEST_F(PageTest, RefusedPermissionAtOpeningShowsTheErrorBox)
{
    Page.Start("");
    Page.MakeFileFail("ferme.txt", "permission", "denied");
    Page.AnswerNextFileDialog("ferme.txt");
    Click("Button4");
    EXPECT_EQ(Page.TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo",
                                                              TextsOracle::Bytes(TextsOracle::AccessDenied) + "."}}));
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), TextsOracle::NoFile);
    EXPECT_EQ(Page.FileBytes("ferme.txt"), "");
}

} // namespace
