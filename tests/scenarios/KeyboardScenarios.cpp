// The main window from the keyboard alone: the focus order of its table, the
// accelerators of its captions, the arrows within a panel, Enter and Space.
#include "tests/scenarios/Scenario.h"

#include "tests/oracle/TextsOracle.h"
#include "ui/layout/MainWindowLayout.h"

#include <functional>
#include <vector>

namespace {

std::vector<std::string> TabOrder()
{
    std::vector<std::string> names;
    for (const TControl *control : FocusOrder(Layout::Form1Controls, MainWindow))
        names.emplace_back(control->Name);
    return names;
}

class KeyboardScenario : public TScenario {
protected:
    void SetUp() override
    {
        TScenario::SetUp();
        StartWithoutFile();
    }

public:
    void FocusOn(std::string_view control) { Probe->Focus(MainWindow, control); }
    std::string Focused() const { return Probe->FocusedControl(); }
};

} // namespace

TEST_F(KeyboardScenario, FirstFocusIsRefresh)
{
    EXPECT_EQ(Focused(), "Button1");
}

TEST_F(KeyboardScenario, TabVisitsEveryControlInOrderAndWraps)
{
    const std::vector<std::string> order = TabOrder();
    ASSERT_EQ(Focused(), order.front());
    for (std::size_t i = 1; i <= order.size(); ++i) {
        Probe->Press(TKey::Tab);
        EXPECT_EQ(Focused(), order[i % order.size()]);
    }
}

TEST_F(KeyboardScenario, ShiftTabGoesBack)
{
    const std::vector<std::string> order = TabOrder();
    Probe->Press(TKey::ShiftTab);
    EXPECT_EQ(Focused(), order[order.size() - 1]);
    Probe->Press(TKey::ShiftTab);
    EXPECT_EQ(Focused(), order[order.size() - 2]);
}

TEST_F(KeyboardScenario, FieldReachedByTabHasItsTextSelected)
{
    Paste("Edit1", "e-0-2");
    Probe->Press(TKey::Tab);
    EXPECT_EQ(Focused(), "Edit1");
    EXPECT_EQ(Probe->SelectedText(MainWindow, "Edit1"), "e-0-2");
}

// Alt with a caption's letter clicks its button from anywhere in the window,
// types nothing where the focus is and leaves the focus there; Shift changes
// nothing.
TEST_F(KeyboardScenario, AltLetterClicksFromAnywhere)
{
    struct TCase {
        std::string_view Start;
        char Letter;
        std::function<void(KeyboardScenario &)> Before;
        std::function<bool(const KeyboardScenario &)> Clicked;
    };
    const auto blankColumns = [](std::size_t count) {
        return [count](const KeyboardScenario &s) { return s.Text("Edit2") == std::string(count, '-'); };
    };
    const auto nothing = [](KeyboardScenario &) {};
    const auto oneBlank = [](KeyboardScenario &s) { s.Click("Button3"); };
    const auto statusTyped = [](KeyboardScenario &s) {
        s.Paste("console", "statut");
        s.Probe->AnswerNextFileDialog({});
    };
    const std::vector<TCase> cases = {
        {"Edit8", 'a', [](KeyboardScenario &s) { s.Paste("Edit9", "5"); },
         [](const KeyboardScenario &s) { return s.Text("Edit2") == "5"; }},
        {"Edit11", 'b', nothing, blankColumns(1)},
        {"Button20", 'r', oneBlank, blankColumns(0)},
        {"Edit9", 's', statusTyped, [](const KeyboardScenario &s) { return s.Text("console") != "statut"; }},
        {"console", 'p', nothing, [](const KeyboardScenario &s) { return s.Probe->IsShown(AboutWindow); }},
        {"CheckBox2", 'q', nothing, [](const KeyboardScenario &s) { return !s.Probe->IsShown(MainWindow); }},
        {"Edit8", 'A', [](KeyboardScenario &s) { s.Paste("Edit9", "5"); },
         [](const KeyboardScenario &s) { return s.Text("Edit2") == "5"; }},
        {"Button1", 'R', oneBlank, blankColumns(0)},
        {"Edit13", 'S', statusTyped, [](const KeyboardScenario &s) { return s.Text("console") != "statut"; }},
    };
    for (const TCase &step : cases) {
        SCOPED_TRACE(std::string(step.Start) + " Alt+" + step.Letter);
        Probe = MakeWindowProbe(); // a fresh window for each
        StartWithoutFile();
        step.Before(*this);
        FocusOn(step.Start);
        const std::string before = Text(step.Start) + std::to_string(Ticked("CheckBox2"));
        Probe->PressLetter(step.Letter, true);
        EXPECT_TRUE(step.Clicked(*this));
        if (Probe->IsShown(MainWindow)) {
            EXPECT_EQ(Text(step.Start) + std::to_string(Ticked("CheckBox2")), before); // nothing typed or ticked
        }
        if (Probe->IsShown(MainWindow) && !Probe->IsShown(AboutWindow)) {
            EXPECT_EQ(Focused(), step.Start);
        }
    }
}

TEST_F(KeyboardScenario, LetterAloneInAFieldIsTyped)
{
    FocusOn("Edit9");
    for (const char letter : std::string_view("sabrqp"))
        Probe->PressLetter(letter, false);
    EXPECT_EQ(Text("Edit9"), "sabrqp");
    EXPECT_EQ(LineView(), TRows{});
    EXPECT_EQ(Text("console"), TextsOracle::NoFile);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
}

TEST_F(KeyboardScenario, LetterAloneOnAButtonOrCheckBoxClicks)
{
    FocusOn("CheckBox1");
    Probe->PressLetter('b', false);
    EXPECT_EQ(Text("Edit2"), "-"); // a blank column
    EXPECT_EQ(Focused(), "CheckBox1");
    FocusOn("Button9");
    Probe->PressLetter('B', false);
    EXPECT_EQ(Text("Edit2"), "--");
    EXPECT_EQ(Focused(), "Button9");
    EXPECT_FALSE(Ticked("CheckBox1"));
}

// After Alt+A the focus is still in the field, so the letters typed next are
// typed there, not taken for the buttons' ("b" a blank column, "s" the
// question to close the file).
TEST_F(TScenario, LettersTypedAfterAnAcceleratorGoIntoTheField)
{
    const auto path = StartWithFile("accelerateur.txt");
    Probe->Focus(MainWindow, "Edit10");
    Probe->PressLetter('3', false);
    Probe->PressLetter('a', true); // the column; "Effacer Auto" then empties the entry zone
    for (const char letter : std::string_view("5bs"))
        Probe->PressLetter(letter, false);
    EXPECT_EQ(Probe->FocusedControl(), "Edit10");
    EXPECT_EQ(Text("Edit10"), "5bs");
    EXPECT_EQ(LineView(), (TRows{" ", "-", "3", "-", "-", "-", "-"})); // one column, no blank one
    EXPECT_EQ(Probe->TakeShownBoxes(), std::vector<TShownBox>{});      // no question to close the file
    EXPECT_EQ(Text("console"), Spelled(path) + std::string(TextsOracle::Opened));
}

TEST_F(KeyboardScenario, LetterAloneOnAChordButtonQuits)
{
    FocusOn("Button30");
    Probe->PressLetter('q', false);
    EXPECT_FALSE(Probe->IsShown(MainWindow));
}

TEST_F(KeyboardScenario, NoChordOrCheckBoxHasALetter)
{
    FocusOn("Button12");
    Probe->PressLetter('c', false);
    Probe->PressLetter('i', true);
    FocusOn("CheckBox5");
    Probe->PressLetter('a', false);
    EXPECT_EQ(EditZone(), TRows{});
    EXPECT_EQ(LineView(), TRows{});
    EXPECT_FALSE(Ticked("CheckBox5"));
    EXPECT_TRUE(Ticked("CheckBox4"));
}

TEST_F(KeyboardScenario, ArrowsWrapWithinAPanel)
{
    struct TCase {
        std::string_view Start;
        TKey Key;
        std::string_view Next;
    };
    const TCase cases[] = {
        {"Button1", TKey::Down, "Edit1"},        // line view down to its first field
        {"Button1", TKey::Right, "Edit1"},       // line view right to its first field
        {"Button11", TKey::Left, "Edit7"},       // line view back to its last field
        {"Button11", TKey::Down, "Button1"},     // line view wraps
        {"Button1", TKey::Up, "Button11"},       // line view wraps back
        {"Button3", TKey::Down, "CheckBox1"},    // edit zone down to a check box
        {"Button10", TKey::Down, "Edit8"},       // edit zone wraps to its first field
        {"Button2", TKey::Up, "Edit14"},         // edit zone back to its last field
        {"Button5", TKey::Left, "Button4"},      // file panel left
        {"Button4", TKey::Up, "console"},        // file panel up to console
        {"Button7", TKey::Down, "console"},      // file panel wraps to console
        {"Button28", TKey::Right, "CheckBox4"},  // palette past C7
        {"CheckBox4", TKey::Down, "Button29"},   // palette to D7
        {"CheckBox5", TKey::Right, "CheckBox3"}, // palette wraps
        {"CheckBox3", TKey::Left, "CheckBox5"},  // palette wraps back
    };
    for (const TCase &step : cases) {
        SCOPED_TRACE(std::string(step.Start) + " to " + std::string(step.Next));
        const bool field = step.Next.starts_with("Edit") || step.Next == "console";
        if (field)
            Paste(step.Next, "0-2");
        FocusOn(step.Start);
        Probe->Press(step.Key);
        EXPECT_EQ(Focused(), step.Next);
        if (field) { // reached from the keyboard, as by Tab
            EXPECT_EQ(Probe->SelectedText(MainWindow, step.Next), "0-2");
        }
    }
}

// In a text field the arrows are the caret's, even in one reached by an arrow.
TEST_F(KeyboardScenario, ArrowsInAFieldKeepTheFocus)
{
    Paste("Edit2", "0-2");
    FocusOn("Edit2");
    Probe->Press(TKey::Left);
    Probe->Press(TKey::Down);
    EXPECT_EQ(Focused(), "Edit2");
    FocusOn("Button1");
    Probe->Press(TKey::Down);
    EXPECT_EQ(Focused(), "Edit1");
    Probe->Press(TKey::Down);
    Probe->Press(TKey::Up);
    EXPECT_EQ(Focused(), "Edit1");
}

TEST_F(KeyboardScenario, EnterAndSpaceClickTheFocusedButton)
{
    FocusOn("Button8");
    Probe->Press(TKey::Enter);
    Probe->Press(TKey::Space);
    EXPECT_EQ(Text("Edit2"), "||");
}

TEST_F(KeyboardScenario, SpaceTogglesTheFocusedCheckBox)
{
    FocusOn("CheckBox5");
    Probe->Press(TKey::Space);
    EXPECT_TRUE(Ticked("CheckBox5"));
    Probe->Press(TKey::Space);
    EXPECT_FALSE(Ticked("CheckBox5"));
}

// No button of the main window is a default button.
TEST_F(KeyboardScenario, EnterInAFieldClicksNothing)
{
    Paste("Edit9", "3");
    FocusOn("Edit9");
    Probe->Press(TKey::Enter);
    EXPECT_EQ(LineView(), TRows{});
    EXPECT_EQ(Text("Edit9"), "3");
    EXPECT_EQ(Text("console"), TextsOracle::NoFile);
    EXPECT_FALSE(Probe->IsShown(AboutWindow));
    EXPECT_TRUE(Probe->IsShown(MainWindow));
}
