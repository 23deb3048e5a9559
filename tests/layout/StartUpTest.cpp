// The start-up's prompt for the output file, asked before the main window
// exists and taken by its FormCreate: the outcome comes out as if asked at
// that moment, once.
#include "ui/layout/StartUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using TPrompt = TAskedFirst<std::optional<std::string>>;

// A dialog that answers `answer` and counts how often it came up.
struct TCountedDialog {
    std::optional<std::string> Answer;
    int Shown = 0;
    std::optional<std::string> operator()()
    {
        ++Shown;
        return Answer;
    }
};

} // namespace

TEST(AskedFirstTest, TheAnswerGivenAheadIsTakenOnceThenTheDialogComesAgain)
{
    struct TCase {
        const char *Name;
        std::optional<std::string> Answer;
    };
    const TCase cases[] = {{"a chosen file", "/home/guitare/tab.txt"}, {"cancelled", std::nullopt}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TPrompt prompt;
        TCountedDialog ahead{c.Answer};
        prompt.Ask(std::ref(ahead));
        TCountedDialog later{"/tmp/later.txt"};
        EXPECT_EQ(prompt.Take(std::ref(later)), c.Answer);
        EXPECT_EQ(later.Shown, 0);
        EXPECT_EQ(prompt.Take(std::ref(later)), "/tmp/later.txt");
        EXPECT_EQ(ahead.Shown, 1);
        EXPECT_EQ(later.Shown, 1);
    }
}

TEST(AskedFirstTest, AnErrorOfTheDialogReachesTheOneWhoTakesIt)
{
    TPrompt prompt;
    prompt.Ask([]() -> std::optional<std::string> { throw std::runtime_error("no dialog"); });
    TCountedDialog later{"/tmp/later.txt"};
    EXPECT_THROW(prompt.Take(std::ref(later)), std::runtime_error);
    EXPECT_EQ(later.Shown, 0);
    EXPECT_EQ(prompt.Take(std::ref(later)), "/tmp/later.txt");
}

TEST(AskedFirstTest, NothingAskedAheadShowsTheDialogWhenTaken)
{
    TPrompt prompt;
    TCountedDialog dialog{std::nullopt};
    EXPECT_EQ(prompt.Take(std::ref(dialog)), std::nullopt);
    EXPECT_EQ(dialog.Shown, 1);
}
