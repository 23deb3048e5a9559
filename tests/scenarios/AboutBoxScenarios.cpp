// The About box, opened from the main window and closed from its own
// keyboard: one box, never modal, its letters its own.
#include "tests/scenarios/Scenario.h"

#include "ui/layout/AboutBoxLayout.h"

#include <algorithm>

namespace {

// Drives the About box through Probe, as a person with a mouse and keyboard would, and checks
// where it stands, which control has the focus and what its field holds. Each test starts from the
// set-up here and opens the box by its button on the main window. The box is hidden rather than
// destroyed when it closes, so its place, focus and typed text carry over to the next opening in
// the same test, and several tests open it twice to see this.
class AboutBoxScenario : public TScenario {
protected:
    void SetUp() override
    {
        TScenario::SetUp();
        StartWithoutFile();
    }
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // runs on.
    void Open()
    {
        Click("Button7");
        ASSERT_TRUE(Probe->IsShown(AboutWindow));
        ASSERT_EQ(Probe->ActiveWindow(), AboutWindow);
    }
    std::string Focused() const { return Probe->FocusedControl(); }
    std::string Address() const { return Probe->TextOf(AboutWindow, "Edit1"); }
};

} // namespace

TEST_F(AboutBoxScenario, CreatedHiddenAndShownByItsButton)
{
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    Open();
    EXPECT_EQ(Address(), TextOf(*FindControl(Layout::AboutBoxControls, "Edit1")));
}

TEST_F(AboutBoxScenario, FirstShowingIsCentredOnTheScreen)
{
    Open();
    // Its outer corner at half the difference of the sizes, 0 at least.
    const TRect screen = Probe->ScreenArea();
    const TRect place = Probe->PlaceOf(AboutWindow);
    // A box 400 wide on a screen 1000 wide starts 300 from its left edge; one wider than the
    // screen starts at the edge itself, not beyond it.
    EXPECT_EQ(place.Left, screen.Left + std::max(0, (screen.Width - place.Width) / 2));
    EXPECT_EQ(place.Top, screen.Top + std::max(0, (screen.Height - place.Height) / 2));
}

TEST_F(AboutBoxScenario, ShowsAgainWhereItWasLeft)
{
    Open();
    const TRect centred = Probe->PlaceOf(AboutWindow);
    const TRect screen = Probe->ScreenArea();
    const int left = screen.Left + 20;
    const int top = screen.Top + 30;
    // Moved off the centre first, so that a box centred anew on its second showing would fail the
    // comparison.
    Probe->MoveWindow(AboutWindow, left, top);
    Probe->Press(TKey::Enter);
    ASSERT_FALSE(Probe->IsShown(AboutWindow));
    Open();
    EXPECT_EQ(Probe->PlaceOf(AboutWindow), (TRect{left, top, centred.Width, centred.Height}));
    Probe->Focus(MainWindow, "Button12");
    Click("Button7"); // shown already: brought to the front where it stands
    EXPECT_EQ(Probe->ActiveWindow(), AboutWindow);
    EXPECT_EQ(Probe->PlaceOf(AboutWindow), (TRect{left, top, centred.Width, centred.Height}));
}

TEST_F(AboutBoxScenario, FocusComesBackWhereItWas)
{
    Open();
    // The focus has to leave the address field, where a first opening puts it, or its return could
    // not be told from a fresh start.
    Probe->Press(TKey::Tab);
    ASSERT_EQ(Focused(), "OKButton");
    Probe->Press(TKey::Space);
    ASSERT_FALSE(Probe->IsShown(AboutWindow));
    Open();
    EXPECT_EQ(Focused(), "OKButton");
    Probe->Press(TKey::Tab); // a field reached by the keyboard has its text selected
    EXPECT_EQ(Focused(), "Edit1");
    EXPECT_EQ(Probe->SelectedText(AboutWindow, "Edit1"), Address());
}

TEST_F(AboutBoxScenario, OpensWithTheAddressSelected)
{
    Open();
    EXPECT_EQ(Focused(), "Edit1");
    EXPECT_EQ(Probe->SelectedText(AboutWindow, "Edit1"), Address());
}

TEST_F(AboutBoxScenario, EnterRightAfterOpeningCloses)
{
    Open();
    Probe->Press(TKey::Enter);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    EXPECT_TRUE(Probe->IsShown(MainWindow));
}

TEST_F(AboutBoxScenario, EscapeLeavesItOpen)
{
    Open();
    Probe->Press(TKey::Escape);
    EXPECT_TRUE(Probe->IsShown(AboutWindow));
    Probe->Focus(AboutWindow, "OKButton");
    Probe->Press(TKey::Escape);
    EXPECT_TRUE(Probe->IsShown(AboutWindow));
}

TEST_F(AboutBoxScenario, AltOAndOAloneClose)
{
    Open();
    // Alt with the letter works even from the address field, which has the focus after a first
    // opening.
    Probe->PressLetter('o', true);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));

    Open();
    Probe->PressLetter('O', true);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));

    Open();
    // Without Alt the letter acts only when the focus is outside the field, hence the move to the
    // button.
    Probe->Focus(AboutWindow, "OKButton");
    Probe->PressLetter('o', false);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));

    Open(); // in the address field the letter is typed
    const std::string address = Address();
    Probe->Focus(AboutWindow, "Edit1");
    Probe->PressLetter('o', false);
    EXPECT_TRUE(Probe->IsShown(AboutWindow));
    // One character more means the letter joined the address; had the text been selected, it would
    // have replaced it and left a length of 1.
    EXPECT_EQ(Address().size(), address.size() + 1);
}

TEST_F(AboutBoxScenario, TabOrderIsAddressThenOk)
{
    std::vector<std::string> order;
    for (const TControl *control : FocusOrder(Layout::AboutBoxControls, AboutWindow))
        order.emplace_back(control->Name);
    ASSERT_EQ(order, (std::vector<std::string>{"Edit1", "OKButton"}));
    Open();
    Probe->Press(TKey::Tab);
    EXPECT_EQ(Focused(), "OKButton");
    // With two stops, Tab from the last wraps to the first, and Shift+Tab from the first wraps
    // back to the last.
    Probe->Press(TKey::Tab);
    EXPECT_EQ(Focused(), "Edit1");
    Probe->Press(TKey::ShiftTab);
    EXPECT_EQ(Focused(), "OKButton");
    Probe->Press(TKey::Space);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
}

TEST_F(AboutBoxScenario, EachWindowKeepsItsOwnLetters)
{
    Probe->Focus(MainWindow, "Button12");
    Probe->PressLetter('o', false); // the box's "&OK" is not the main window's
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    Probe->PressLetter('p', false); // "A &propos de"
    ASSERT_EQ(Probe->ActiveWindow(), AboutWindow);
    Probe->Focus(AboutWindow, "OKButton");
    // A known text in the status field, so that a main window command that wrote there would show.
    Paste("console", "statut");
    Probe->PressLetter('s', false); // "Fichier de &sortie" belongs to the main window
    Probe->PressLetter('s', true);
    EXPECT_TRUE(Probe->IsShown(AboutWindow));
    EXPECT_EQ(Text("console"), "statut");
    Probe->PressLetter('o', false);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
}

TEST_F(AboutBoxScenario, TypedTextStaysUntilTheEnd)
{
    Open();
    // The address is selected on opening, so the "n" replaces it whole; the "o" is typed too and
    // does not close the box.
    for (const char letter : std::string_view("note"))
        Probe->PressLetter(letter, false);
    Probe->Press(TKey::Enter);
    Open();
    EXPECT_EQ(Address(), "note");
    // The letters went to the box alone: the main window's entry cells are still empty.
    EXPECT_EQ(EditZone(), TRows{});
}
