// The rules every window follows, written once in ui/layout: where a window
// stands centred, the order input is handled in, the error-log line.
#include "output/FileError.h"
#include "tests/oracle/TextsOracle.h"
#include "ui/layout/ErrorLogLine.h"
#include "ui/layout/InputOrder.h"
#include "ui/layout/MainWindowBehaviour.h"
#include "ui/layout/Placement.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CentredCorner, HalfTheDifferenceAndNeverBelowZero)
{
    struct TCase {
        int ScreenWidth, ScreenHeight, OuterWidth, OuterHeight;
        TCorner Corner;
    };
    for (const TCase &c : {TCase{1024, 768, 304, 239, {360, 264}}, TCase{1025, 769, 304, 240, {360, 264}},
                           TCase{300, 200, 300, 200, {0, 0}}, TCase{200, 768, 304, 239, {0, 264}},
                           TCase{1024, 100, 304, 239, {360, 0}}}) {
        EXPECT_EQ(CentredCorner(c.ScreenWidth, c.ScreenHeight, c.OuterWidth, c.OuterHeight), c.Corner)
            << c.ScreenWidth << "x" << c.ScreenHeight << " for " << c.OuterWidth << "x" << c.OuterHeight;
    }
}

// A source that hands out batches of input; handling an input may make
// more arrive, as a person's clicks during a slow command do.
class TBatches final : public TInputSource {
public:
    std::vector<std::vector<std::string>> Batches;
    std::vector<std::string> Arrived() override
    {
        if (Batches.empty())
            return {"close"};
        std::vector<std::string> first = std::move(Batches.front());
        Batches.erase(Batches.begin());
        return first;
    }
};

TEST(InputOrder, EachInputAfterTheOneBeforeRanToItsEndInTheOrderItCame)
{
    TBatches source;
    source.Batches = {{"a", "b"}, {"c"}, {}, {"d"}};
    std::vector<std::string> handled;
    const std::map<std::string, std::vector<std::string>> arrivingMeanwhile = {{"a", {"e", "f"}}};
    bool closed = false;
    RunInArrivalOrder(
        source,
        [&](const std::string &input) {
            handled.push_back(input);
            closed = input == "close";
            if (const auto more = arrivingMeanwhile.find(input); more != arrivingMeanwhile.end())
                source.Batches.insert(source.Batches.begin(), more->second);
        },
        [&closed] { return closed; });
    EXPECT_EQ(handled, (std::vector<std::string>{"a", "b", "e", "f", "c", "d", "close"}));
}

std::string LogOf(const TErrorReport &error)
{
    // The program's own text marked, to see which parts go through it.
    const TLogWords words{[](const std::string &text) { return "<" + text + ">"; },
                          [](int number) { return "system words " + std::to_string(number); }};
    return ErrorLogLine(error, words);
}

// The program's own words of the log, as LogOf marks them.
std::string Own(const std::string &utf8)
{
    return "<" + TextsOracle::Bytes(utf8) + ">";
}

TEST(ErrorLogLine, WhatFailedOnWhichPathAndWhy)
{
    using namespace TextsOracle;
    const std::string path = "/tmp/t\xE9.txt"; // as the system knows it, never through the program's words
    const TFileError withErrno(CodeWriteFault, {TSystemCall::Writing, path, 5, {}});
    EXPECT_EQ(LogOf(ReportOf(withErrno)), LogPrefix + Own(Writing) + Own(LogOnPath) + path + ": system words 5");
    const TFileError withoutErrno(CodeDiskFull,
                                  {TSystemCall::Writing, path, 0, TCoreMessage{TCoreText::ShortWrite, {}, 0, 12}});
    EXPECT_EQ(LogOf(ReportOf(withoutErrno)),
              LogPrefix + Own(Writing) + Own(LogOnPath) + path + ": " + Own(ShortWrite(0, 12) + LogNoErrno));
    const TFileError noDetail(CodeBadFileName, {TSystemCall::Opening, {}, 0, {}});
    EXPECT_EQ(LogOf(ReportOf(noDetail)), LogPrefix + Own(Opening) + ": " + Own(LogNoErrno));
    const TFileError noPath(CodeAccessDenied, {TSystemCall::Opening, {}, 1003, {}});
    EXPECT_EQ(LogOf(ReportOf(noPath)), LogPrefix + Own(Opening) + ": system words 1003");
    const TFileError noCall(CodeDiskFull);
    EXPECT_EQ(LogOf(ReportOf(noCall)), LogPrefix + Own(DiskFull));
    EXPECT_EQ(LogOf({Bytes(Unexpected), nullptr, "out of range"}),
              LogPrefix + Own(Unstopped(Unexpected)) + " : out of range");
    EXPECT_EQ(LogOf({Bytes(OutOfMemory), nullptr, {}}), LogPrefix + Own(Unstopped(OutOfMemory)));
}

} // namespace
