// What a person sees and hears that both windows must show alike, read as it
// reaches the person: the part of a field in view, the pointer while the file
// is worked on, what a screen reader says of a chord button.
#include "tests/scenarios/Scenario.h"

#include "output/TablatureFormat.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/SpokenNames.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace {

// The end of a long status is what shows: the file's name and " ouvert".
TEST_F(TScenario, StatusFieldShowsTheEndOfALongPath)
{
    const auto path = StartWithFile("un nom de fichier bien trop long pour le champ.txt");
    const std::string status = Text("console");
    const std::string shown = Probe->VisibleText(MainWindow, "console");
    ASSERT_EQ(status, Spelled(path) + std::string(TextsOracle::Opened));
    EXPECT_LT(shown.size(), status.size()) << "the status is wider than its field";
    EXPECT_GE(shown.size(), 4u) << shown;
    EXPECT_TRUE(status.ends_with(shown)) << '"' << shown << "\" is not the end of \"" << status << '"';
}

// The pending line, rewritten by the program, shows from its first column.
TEST_F(TScenario, PendingLineShowsItsStart)
{
    StartWithoutFile();
    const std::string row(120, 'x');
    Paste("Edit2", "0" + row);
    Click("Button11"); // "Accepter la modification manuelle" writes every row back
    const std::string shown = Probe->VisibleText(MainWindow, "Edit2");
    EXPECT_LT(shown.size(), Text("Edit2").size());
    EXPECT_TRUE(shown.starts_with("0x")) << shown;
}

// Every call that may keep the window waiting on the file shows the busy
// pointer, and the pointer is back once the command is over.
TEST_F(TScenario, PointerIsBusyDuringEveryFileCall)
{
    const auto path = StartWithFile("occupe.txt");
    const auto allBusy = [](const std::vector<bool> &calls) {
        return !calls.empty() && std::ranges::all_of(calls, [](bool busy) { return busy; });
    };
    EXPECT_TRUE(allBusy(Probe->TakeBusyAtFileCalls())) << "opening and banner";
    EXPECT_FALSE(Probe->PointerBusy());

    Click("Button8");
    Click("Button9"); // "Nouvelle ligne..."
    EXPECT_TRUE(allBusy(Probe->TakeBusyAtFileCalls())) << "writing the line";
    EXPECT_FALSE(Probe->PointerBusy());

    Probe->AnswerNextConfirmation(true);
    Click("Button5"); // "Fermer"
    EXPECT_TRUE(allBusy(Probe->TakeBusyAtFileCalls())) << "closing";
    EXPECT_FALSE(Probe->PointerBusy());
    EXPECT_GT(FileBytes(path).size(), BannerLine().size()) << "the line was written";
}

// A chord button is spoken by its caption and its name in words, then its
// fingering, string by string as French guitarists name them.
TEST_F(TScenario, ChordButtonsAreSpokenAsWords)
{
    struct TCase {
        std::string_view Button, Name, Fingering;
    };
    static constexpr TCase Cases[] = {
        {"Button43", "C/B, C sur B", "mi aigu 0, si 1, sol 0, r\xE9 2, la 2, mi grave non jou\351e"},
        {"Button37", "F#, F di\xE8se", "mi aigu 2, si 2, sol 3, r\xE9 4, la 4, mi grave 2"},
        {"Button34", "Bb, B b\xE9mol", "mi aigu 1, si 3, sol 3, r\xE9 3, la 1, mi grave non jou\351e"},
        {"Button19", "Am, A mineur", "mi aigu 0, si 1, sol 2, r\xE9 2, la 0, mi grave non jou\351e"},
        {"Button12", "A, A majeur", "mi aigu 0, si 2, sol 2, r\xE9 2, la 0, mi grave non jou\351e"},
    };
    StartWithoutFile();
    for (const TCase &c : Cases) {
        EXPECT_EQ(Probe->SpokenName(MainWindow, c.Button), c.Name) << c.Button;
        EXPECT_EQ(Probe->SpokenDescription(MainWindow, c.Button), c.Fingering) << c.Button;
    }
}

// The fields, the emblem and the buttons whose captions read badly aloud are
// spoken by the names their tables give, in both windows on screen: a screen
// reader reads no hidden window (nor does a browser give it names).
TEST_F(TScenario, ControlsAreSpokenByTheirNames)
{
    StartWithoutFile();
    Click("Button7"); // "A propos de"
    using TNames = std::span<const Layout::TSpokenName>;
    for (const auto &[window, names] : {std::pair{MainWindow, TNames(Layout::Form1SpokenNames)},
                                        std::pair{AboutWindow, TNames(Layout::AboutBoxSpokenNames)}})
        for (const Layout::TSpokenName &name : names)
            EXPECT_EQ(Probe->SpokenName(window, name.Control), name.Name) << window << ' ' << name.Control;
}

} // namespace
