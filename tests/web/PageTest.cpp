// What only the page must show beside the shared scenarios: the file it writes
// byte for byte as the desktop does, the window at its tables' places and
// colours, and no request once it has loaded.
#include "tests/web/WebProbe.h"

#include "editing/ChordPalette.h"
#include "output/FileError.h"
#include "output/TablatureFormat.h"
#include "output/web/DomErrorCodes.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>

namespace {

std::string Golden(const std::string &name)
{
    std::ifstream file(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The palette button that places the chord named `name`.
std::string_view ChordButton(std::string_view name)
{
    for (const TControl &row : Layout::Form1Controls)
        if (row.Command == TCommand::PlaceChord && ChordPalette[static_cast<std::size_t>(row.Argument)].ChordName == name)
            return row.Name;
    throw std::logic_error("no button for " + std::string(name));
}

class PageTest : public testing::Test {
protected:
    TWebProbe Page;

    void Click(std::string_view control) { Page.Click(MainWindow, control); }
    TRows LineView() const
    {
        TRows rows;
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = Page.TextOf(MainWindow, Layout::LineViewFields[row]);
        return rows;
    }
    void CloseFile()
    {
        Page.AnswerNextConfirmation(true);
        Click("Button5"); // "Fermer"
    }
};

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
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "Ecriture terminee");
    CloseFile();
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "attention, pas de fichier !");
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
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "song.txt ouvert");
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
        const std::string text = TFileError(CodeForDomError(DomErrorNumber(refusal.Name))).Text() + ".";
        EXPECT_EQ(page.TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo", text}}));
        EXPECT_EQ(page.FileBytes("refus.txt"), BannerLine());
        EXPECT_EQ(page.TextOf(MainWindow, "Edit2"), "|") << "the line is kept";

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

// A file the browser will not let the page write is not opened.
TEST_F(PageTest, RefusedPermissionAtOpeningShowsTheErrorBox)
{
    Page.Start("");
    Page.MakeFileFail("ferme.txt", "permission", "denied");
    Page.AnswerNextFileDialog("ferme.txt");
    Click("Button4");
    EXPECT_EQ(Page.TakeShownBoxes(), (std::vector<TShownBox>{{TShownBox::TKind::Error, "Strumo",
                                                              ErrorText(CodeAccessDenied) + "."}}));
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "attention, pas de fichier !");
    EXPECT_EQ(Page.FileBytes("ferme.txt"), "");
}

// Each control at its table's rectangle, in its table's colour and font.
TEST_F(PageTest, EveryControlStandsAsItsTableSays)
{
    Page.Start("");
    Click("Button7"); // the About box, shown to be measured
    for (const auto &[window, table, controls] :
         {std::tuple{MainWindow, Layout::Form1Window, std::span<const TControl>(Layout::Form1Controls)},
          std::tuple{AboutWindow, Layout::AboutBoxWindow, std::span<const TControl>(Layout::AboutBoxControls)}}) {
        const TRgb back = RgbOf(table.Colour);
        EXPECT_EQ(Page.BackgroundOf(window, window), (std::vector<int>{back.Red, back.Green, back.Blue, 255})) << window;
        for (const TControl &row : controls) {
            if (row.Kind == TControlKind::OpenDialog)
                continue;
            SCOPED_TRACE(std::string(window) + " " + std::string(row.Name));
            EXPECT_EQ(Page.GeometryOf(window, row.Name), row.Rect);
            if (HasRgb(row.Colour)) {
                const TRgb rgb = RgbOf(row.Colour);
                EXPECT_EQ(Page.BackgroundOf(window, row.Name), (std::vector<int>{rgb.Red, rgb.Green, rgb.Blue, 255}));
            } else if (row.Colour == TColourRole::OfParent) {
                EXPECT_EQ(Page.BackgroundOf(window, row.Name).at(3), 0) << "the parent shows through";
            }
            if (TakesFocus(row.Kind) || row.Kind == TControlKind::Label) {
                const TWebProbe::TFontSeen font = Page.FontOf(window, row.Name);
                EXPECT_TRUE(font.Bundled) << font.Family << " is not a face the page brings";
                EXPECT_EQ(font.FixedPitch, ::FontOf(row.Font).FixedPitch) << font.Family;
            }
        }
    }
}

// A page may open a picker only on a person's gesture: the window shows
// under a prompt that reads as the start-up dialog, and Escape cancels it as
// it cancels the dialog.
TEST_F(PageTest, StartPromptStandsForTheStartUpDialog)
{
    EXPECT_EQ(Page.ElementText("FilePrompt-Text"), TextOf(*FindControl(Layout::Form1Controls, "OpenDialog1")));
    EXPECT_TRUE(Page.IsShown(MainWindow));
    Page.Press(TKey::Escape);
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), "attention, pas de fichier !");
    EXPECT_EQ(Page.TakeShownBoxes(), std::vector<TShownBox>{});
}

// Each status is told once, politely: by one live region, holding what
// the status field shows.
TEST_F(PageTest, StatusIsToldOnceByALiveRegion)
{
    Page.Start("dit.txt");
    Click("Button8");
    for (const std::string_view control : {"Button9", "Button3"}) {
        Click(control);
        const std::vector<std::string> told = Page.StatusTold();
        ASSERT_EQ(told.size(), 3u);
        EXPECT_EQ(told[0], "off") << "the field itself would tell it a second time";
        EXPECT_EQ(told[1], "polite");
        EXPECT_EQ(told[2], Page.TextOf(MainWindow, "console")) << control;
    }
}

// The tablature is kept in the chosen file alone (here an origin-private
// file, standing for the disk's): no storage, no database, no copy kept by
// the worker beyond the page's own folder.
TEST(PageStorage, NothingKeptButTheFile)
{
    TWebProbe page(true);
    page.Start("private.txt");
    page.Paste(MainWindow, "Edit8", "secret");
    page.Click(MainWindow, "Button2");
    page.Click(MainWindow, "Button9");
    page.Paste(MainWindow, "Edit9", "5");
    page.Click(MainWindow, "Button2");
    EXPECT_EQ(page.Stored(), std::vector<std::string>{"opfs:private.txt"});
}

// Once loaded, the page asks nothing of the network: not to write, not for
// the About box, not for its fonts.
TEST(PageRequests, NoneOnceLoaded)
{
    TWebProbe page(true);
    EXPECT_EQ(page.TakeRequests(), std::vector<std::string>{}) << "between the load and the first click";
    page.Start("offline.txt");
    page.Click(MainWindow, "Button12");
    page.Click(MainWindow, "Button2");
    page.Click(MainWindow, "Button9");
    page.Click(MainWindow, "Button7");
    page.Click(AboutWindow, "OKButton");
    page.AnswerNextConfirmation(true);
    page.Click(MainWindow, "Button5");
    EXPECT_EQ(page.TakeRequests(), std::vector<std::string>{});
    EXPECT_GT(page.FileBytes("offline.txt").size(), BannerLine().size()) << "the line was written";

    // The record misses nothing: a request the page makes for a file its
    // worker does not keep is seen where it leaves the page and where the
    // server gets it.
    page.Fetch("not-kept.txt");
    const std::vector<std::string> seen = page.TakeRequests();
    EXPECT_GE(seen.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(seen, [](const std::string &url) { return url.find("/not-kept.txt") != std::string::npos; }));
    EXPECT_EQ(std::ranges::count_if(seen, [](const std::string &url) { return url.ends_with(" (served)"); }), 1);
}

} // namespace
