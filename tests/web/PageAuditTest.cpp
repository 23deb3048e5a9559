// The page as assistive technology meets it: its panels named as groups, and
// axe-core, the accessibility engine of web developers, with every rule it
// runs, on the start prompt, the main window, the About box, the
// confirmation box and the error box. A modal box makes the rest of the page
// inert, so that axe then judges the box alone.
#include "tests/web/PageTest.h"

#include "ui/layout/PanelNames.h"

namespace {

// Fails for each violation, "<rule> <element>", axe-core found.
void ExpectNone(const std::vector<std::string> &violations, std::string_view where)
{
    for (const std::string &violation : violations)
        ADD_FAILURE() << where << ": " << violation;
}

TEST_F(PageTest, NoViolationInAnyWindowOrBox)
{
    ExpectNone(Page.Audit(), "the start prompt");
    Page.Start("audit.txt");
    ExpectNone(Page.Audit(), "the main window");
    Click("Button7"); // "A propos de": the box is not modal, the window stays in view
    ExpectNone(Page.Audit(), "the About box over the main window");
    Page.Click(AboutWindow, "OKButton");

    Page.AuditEachBox();
    Page.AnswerNextConfirmation(false);
    Click("Button6"); // "Quitter", with the file open: the confirmation box
    Page.MakeFileFail("audit.txt", "write", "QuotaExceededError");
    Click("Button9"); // "Nouvelle ligne...": the error box of a full disk
    std::vector<std::string> boxes = Page.TakeBoxAudits();
    ExpectNone(boxes, "a box");
    const std::vector<TShownBox> shown = Page.TakeShownBoxes();
    ASSERT_EQ(shown.size(), 2u) << "both boxes were shown, and audited";
    EXPECT_EQ(shown[0].Kind, TShownBox::TKind::Confirmation);
    EXPECT_EQ(shown[1].Kind, TShownBox::TKind::Error);
}

// Each panel is a group named from the panel table, as on the desktop: a
// screen reader entering the palette says "Accords prédéfinis".
TEST_F(PageTest, PanelsAreHeardByTheirNames)
{
    Page.Start("");
    for (const Layout::TSpokenName &panel : Layout::Form1PanelNames)
        EXPECT_EQ(Page.SpokenName(MainWindow, panel.Control), panel.Name) << panel.Control;
}

} // namespace
