// Which button Enter and a letter click from each kind of control, and where
// the focus stays, in both windows' tables.
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace {

struct TCase {
    std::span<const TControl> Table;
    std::string_view Focused; // empty: no control has the focus
    char Letter;              // 0: Enter
    bool Alt;
    std::string_view Clicked; // empty: nothing
};

// clang-format off
const TCase Cases[] = {
    {Layout::Form1Controls, "Edit10", 'a', true, "Button2"},     // Alt from a field
    {Layout::Form1Controls, "Edit10", 'A', true, "Button2"},     // Shift changes nothing
    {Layout::Form1Controls, "Edit10", 'b', false, ""},           // typed in the field
    {Layout::Form1Controls, "console", 's', false, ""},
    {Layout::Form1Controls, "Button30", 'q', false, "Button6"},  // alone on a button
    {Layout::Form1Controls, "CheckBox1", 'B', false, "Button3"}, // alone on a check box
    {Layout::Form1Controls, "", 'p', false, "Button7"},          // no control focused
    {Layout::Form1Controls, "Button12", 'c', false, ""},         // no chord has a letter
    {Layout::Form1Controls, "Button12", 'o', true, ""},          // the About box's letter is its own
    {Layout::AboutBoxControls, "Edit1", 'o', true, "OKButton"},
    {Layout::AboutBoxControls, "Edit1", 'a', true, ""},          // the main window's letter is its own
    {Layout::Form1Controls, "Button8", 0, false, "Button8"},     // Enter on a button
    {Layout::Form1Controls, "Edit9", 0, false, ""},              // no default button in Form1
    {Layout::Form1Controls, "CheckBox5", 0, false, ""},
    {Layout::AboutBoxControls, "Edit1", 0, false, "OKButton"},   // the default button
    {Layout::AboutBoxControls, "", 0, false, "OKButton"},
};
// clang-format on

TEST(KeyTargetsTest, KeysClickTheirButtonAndTheFocusStays)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(std::string(c.Focused) + " " + (c.Letter != 0 ? std::string(1, c.Letter) : "Enter") +
                     (c.Alt ? " with Alt" : ""));
        const TControl *focused = c.Focused.empty() ? nullptr : FindControl(c.Table, c.Focused);
        ASSERT_EQ(focused == nullptr, c.Focused.empty());
        const TKeyTarget target =
            c.Letter != 0 ? AcceleratorTarget(c.Table, c.Letter, focused, c.Alt) : EnterTarget(c.Table, focused);
        EXPECT_EQ(target.Clicked != nullptr ? target.Clicked->Name : std::string_view(), c.Clicked);
        EXPECT_EQ(target.Focus, focused);
    }
}

} // namespace
