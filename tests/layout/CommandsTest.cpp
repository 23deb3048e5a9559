// A click on a control, as every front-end runs it: the command its table
// gives the control, through RunCommand, on the window's editor.
#include "tests/editing/EditorFixture.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/Commands.h"
#include "ui/layout/MainWindowLayout.h"

namespace {

class CommandsTest : public EditorTest {
protected:
    // Clicks the main window's control `name`; false when the window itself
    // has to carry the command out.
    bool Click(std::string_view name)
    {
        const TControl *control = FindControl(Layout::Form1Controls, name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
            return false;
        }
        return RunCommand(*control, Editor);
    }
};

const TRows NoText{};

} // namespace

TEST_F(CommandsTest, PaletteButtonPlacesItsOwnChord)
{
    EXPECT_TRUE(Click("Button19"));
    EXPECT_EQ(View.EditZone, (TRows{"Am", "0", "1", "2", "2", "0", "-"}));
    EXPECT_EQ(Rows(), NoText); // AutoAdd is off

    Tick(TOption::Arpeggio, true);
    EXPECT_TRUE(Click("Button12"));
    EXPECT_EQ(View.EditZone[0], "A");
    EXPECT_EQ(View.EditZone[1], std::string(10, '-') + "0");
    EXPECT_EQ(View.EditZone[5], "--0" + std::string(15, '-') + "0");
    EXPECT_EQ(View.EditZone[6], std::string(21, '-'));
}

TEST_F(CommandsTest, ColumnCommandsBuildTheLine)
{
    Click("Button19");             // Am
    EXPECT_TRUE(Click("Button2")); // ! &Ajouter
    EXPECT_EQ(Rows(), (TRows{"Am", "0-", "1-", "2-", "2-", "0-", "--"}));
    EXPECT_EQ(View.EditZone, NoText); // AutoClear is on

    EXPECT_TRUE(Click("Button3")); // Ajouter &blancs --
    EXPECT_TRUE(Click("Button8")); // Ajouter barre |
    EXPECT_EQ(Rows(), (TRows{"Am  ", "0--|", "1--|", "2--|", "2--|", "0--|", "---|"}));
    EXPECT_EQ(Width(), 4);

    EXPECT_TRUE(Click("Button10")); // <-- &Retour arriere
    EXPECT_EQ(Rows(), (TRows{"Am ", "0--", "1--", "2--", "2--", "0--", "---"}));
    EXPECT_EQ(View.LineView, Rows());
}

TEST_F(CommandsTest, OnlyTheAboutBoxIsLeftToTheWindows)
{
    for (const TControl &control : Layout::Form1Controls) {
        if (control.Command == TCommand::None || control.Command == TCommand::QuitProgram)
            continue; // quitting is clicked last, below
        EXPECT_EQ(RunCommand(control, Editor), control.Command != TCommand::ShowAboutBox) << control.Name;
    }
    EXPECT_TRUE(Click("Button6")); // &Quitter: no file open, so nothing to confirm
    EXPECT_TRUE(View.MainWindowClosed);

    const TControl *ok = FindControl(Layout::AboutBoxControls, "OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(RunCommand(*ok, Editor));
}
