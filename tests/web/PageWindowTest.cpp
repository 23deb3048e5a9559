// What the page shows and keeps beside the shared scenarios: the window at
// its tables' places, colours and faces, the prompt a picker needs, the
// status told once, nothing kept but the file and no request once loaded.
#include "tests/web/PageTest.h"

#include "ProgramInfo.h"
#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/AboutBoxLayout.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace {

// Each control at its table's rectangle, in its table's colour and font,
// with the help pointer on the buttons whose control asks for it and on no other.
TEST_F(PageTest, EveryControlStandsAsItsTableSays)
{
    Page.Start("");
    Click("Button7"); // the About box, shown to be measured
    for (const auto &[window, table, controls] :
         {std::tuple{MainWindow, Layout::Form1Window, std::span<const TControl>(Layout::Form1Controls)},
          std::tuple{AboutWindow, Layout::AboutBoxWindow, std::span<const TControl>(Layout::AboutBoxControls)}}) {
        const TRgb back = RgbOf(table.Colour);
        EXPECT_EQ(Page.BackgroundOf(window, window), (std::vector<int>{back.Red, back.Green, back.Blue, 255}))
            << window;
        for (const TControl &control : controls) {
            if (control.Kind == TControlKind::OpenDialog)
                continue;
            SCOPED_TRACE(std::string(window) + " " + std::string(control.Name));
            EXPECT_EQ(Page.GeometryOf(window, control.Name), control.Rect);
            if (HasRgb(control.Colour)) {
                const TRgb rgb = RgbOf(control.Colour);
                EXPECT_EQ(Page.BackgroundOf(window, control.Name),
                          (std::vector<int>{rgb.Red, rgb.Green, rgb.Blue, 255}));
            } else if (control.Colour == TColourRole::OfParent) {
                EXPECT_EQ(Page.BackgroundOf(window, control.Name).at(3), 0) << "the parent shows through";
            }
            if (control.Kind == TControlKind::Button) {
                const std::string pointer = Page.PointerOf(window, control.Name);
                EXPECT_EQ(pointer == "help", control.Extra == TExtra::HelpPointer) << pointer;
            }
            if (TakesFocus(control.Kind) || control.Kind == TControlKind::Label) {
                const TWebProbe::TFontSeen font = Page.FontOf(window, control.Name);
                EXPECT_TRUE(font.Bundled) << font.Family << " is not a face the page brings";
                EXPECT_EQ(font.FixedPitch, ::FontOf(control.Font).FixedPitch) << font.Family;
            }
        }
    }
}

// A browser that cannot write to a file on the disk gets one French page
// that names those that can and points to the desktop versions; the program
// itself is never fetched.
TEST(PageWithoutFileApi, ShowsTheFrenchPageAndNothingElse)
{
    TWebProbe page(TWebProbe::TBrowser::WithoutFileApi);
    const TWebProbe::TDocument shown = page.Document();
    EXPECT_EQ(shown.Path, "/unsupported.html");
    EXPECT_EQ(shown.Language, "fr");
    for (const std::string_view named : {"Chrome", "Edge", "Chromium", "Firefox", "Debian", "Windows", HomePageAddress})
        EXPECT_NE(shown.Text.find(named), std::string::npos) << named;
    for (const std::string &url : page.TakeRequests())
        for (const std::string_view program : {"/strumo.js", "/strumo.wasm"})
            EXPECT_EQ(url.find(program), std::string::npos) << url;
}

// A page may open a picker only on a person's gesture: the window shows
// under a prompt that reads as the start-up dialog, and Escape cancels it as
// it cancels the dialog.
TEST_F(PageTest, StartPromptStandsForTheStartUpDialog)
{
    EXPECT_EQ(Page.ElementText("FilePrompt-Text"), TextOf(*FindControl(Layout::Form1Controls, "OpenDialog1")));
    EXPECT_TRUE(Page.IsShown(MainWindow));
    Page.Press(TKey::Escape);
    EXPECT_EQ(Page.TextOf(MainWindow, "console"), TextsOracle::NoFile);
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

// An input method's text that ends while a write runs is held like a key and
// goes through the field rule once the write is over: cleaned where the field
// still shows it ("Effacer Auto" off), or put in where the caret is when the
// command has emptied the field meanwhile ("Effacer Auto" on, as it starts).
TEST_F(PageTest, AnInputMethodsTextDuringAWriteIsCleanedAfterIt)
{
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "Effacer Auto" : "kept");
        TWebProbe page;
        page.Start("ime.txt");
        if (!emptied)
            page.Click(MainWindow, "CheckBox2");
        ASSERT_EQ(page.IsTicked(MainWindow, "CheckBox2"), emptied);
        const std::string column(40, 'a'); // two such columns reach the width limit of 80
        page.Paste(MainWindow, "Edit8", column);
        page.Click(MainWindow, "Button2");
        page.Paste(MainWindow, "Edit8", column);
        // Alt+A clicks "! Ajouter" with the focus left in the high e string's
        // field, where the input method writes "F" and a sharp sign during
        // the first column's write.
        page.Focus(MainWindow, "Edit9");
        page.ComposeDuringNextWrite(u"F\u266F");
        page.PressLetter('a', true);
        EXPECT_EQ(page.ShownText(MainWindow, "Edit9"), u"F#");
        EXPECT_EQ(page.TakeShownBoxes(), std::vector<TShownBox>{});
    }
}

// The tablature is kept in the chosen file alone (here an origin-private
// file, standing for the disk's): no storage, no database, no copy kept by
// the worker beyond the page's own folder.
TEST(PageStorage, NothingKeptButTheFile)
{
    TWebProbe page(TWebProbe::TBrowser::WithWorker);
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
    TWebProbe page(TWebProbe::TBrowser::WithWorker);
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
    EXPECT_TRUE(std::ranges::all_of(
        seen, [](const std::string &url) { return url.find("/not-kept.txt") != std::string::npos; }));
    EXPECT_EQ(std::ranges::count_if(seen, [](const std::string &url) { return url.ends_with(" (served)"); }), 1);
}

} // namespace
