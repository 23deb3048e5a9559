// The Win32 probe answers as the window is, before any shared scenario runs
// on it: a start with the dialog cancelled, a chord placed and added, a field
// pasted past its line break and past its limit, Shift+Tab, Alt+P, Enter.
#include "tests/scenarios/WindowProbe.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

namespace {

TEST(Win32Probe, AnswersAsTheWindowIs)
{
    const auto probe = MakeWindowProbe();
    probe->Start("");
    EXPECT_TRUE(probe->IsShown(MainWindow));
    EXPECT_FALSE(probe->IsShown(AboutWindow));
    EXPECT_EQ(probe->TextOf(MainWindow, "console"), TextsOracle::NoFile);
    EXPECT_EQ(probe->GeometryOf(MainWindow, "Panel4"), (TRect{240, 8, 305, 233}));
    EXPECT_TRUE(probe->IsTicked(MainWindow, "CheckBox2"));

    probe->Click(MainWindow, "Button19"); // Am
    probe->Click(MainWindow, "Button2");
    EXPECT_EQ(probe->TextOf(MainWindow, "Edit1"), "Am");

    probe->Paste(MainWindow, "Edit8", "x|\r\ny");
    EXPECT_EQ(probe->TextOf(MainWindow, "Edit8"), "x|");
    probe->Paste(MainWindow, "Edit8", std::string(32768, 'x'));
    EXPECT_EQ(probe->TextOf(MainWindow, "Edit8"), "x|");
    const std::vector<TShownBox> boxes = probe->TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TShownBox::TKind::Error);
    EXPECT_EQ(boxes[0].Caption, "Strumo");

    probe->Focus(MainWindow, "Edit8");
    probe->Press(TKey::ShiftTab);
    EXPECT_EQ(probe->FocusedControl(), "Button11");
    probe->Press(TKey::Tab);
    EXPECT_EQ(probe->FocusedControl(), "Edit8");
    EXPECT_EQ(probe->SelectedText(MainWindow, "Edit8"), "x|");

    probe->PressLetter('p', true);
    EXPECT_TRUE(probe->IsShown(AboutWindow));
    EXPECT_EQ(probe->ActiveWindow(), AboutWindow);
    probe->Press(TKey::Enter);
    EXPECT_FALSE(probe->IsShown(AboutWindow));
}

} // namespace
