#include "output/TablatureFormat.h"
#include "tests/output/TempFiles.h"
#include "tests/robustness/OutputShape.h"
#include "tests/robustness/WriterProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

// Every kill starts two processes; under Wine each start costs many times
// what it does on Linux.
#ifdef _WIN32
constexpr int Kills = 60;
#else
constexpr int Kills = 200;
#endif

} // namespace

// A kill at any moment (SIGKILL, TerminateProcess) leaves the banner, whole
// blocks and at most one torn block; the next opening cuts the torn block off
// and changes nothing before it, so that every block in the file is whole.
TEST(Crash, AKillLeavesWholeBlocksAndAtMostOneTornOneThatTheNextOpeningCuts)
{
    TempDir temp;
    std::mt19937 random(20240607);
    int tornFiles = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const std::string path = temp / ("killed-" + std::to_string(kill) + ".txt");
        const TWriterProcess writer = StartWriterUntilKilled(path, static_cast<unsigned>(random()));
        ASSERT_NE(writer, NoWriter) << "the writer never opened " << path;
        SleepMicroseconds(random() % 4000); // a random moment of its writing
        ASSERT_TRUE(KillWriter(writer)) << "the writer ended before the kill";

        const std::string killed = ReadBytes(path);
        const TOutputShape shape = ReadOutputShape(killed, BannerLine());
        ASSERT_EQ(shape.Problem, "") << path;
        ASSERT_EQ(shape.Banners, 1) << path;
        ASSERT_LE(shape.TornBlocks, 1) << path;
        tornFiles += shape.TornBlocks;

        ASSERT_EQ(RunWriterOnce(path), 0);
        const std::string after = ReadBytes(path);
        const std::string expectedStart = killed.substr(0, shape.TornAt) + BannerLine();
        ASSERT_EQ(after.substr(0, expectedStart.size()), expectedStart) << path;
        const TOutputShape again = ReadOutputShape(after, BannerLine());
        ASSERT_EQ(again.Problem, "") << path;
        ASSERT_EQ(again.Banners, 2) << path;
        ASSERT_EQ(again.TornBlocks, 0) << path;
        ASSERT_EQ(again.Blocks.size(), shape.Blocks.size() + 2) << path; // its block and the closing one
        std::filesystem::remove(FsPath(path));
    }
    std::printf("[ figures  ] %d kills, %d left a torn block, cut at the next opening\n", Kills, tornFiles);
    RecordProperty("TornBlocks", tornFiles);
}
