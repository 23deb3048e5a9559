#include "output/TablatureFormat.h"
#include "tests/output/TempFiles.h"
#include "tests/robustness/OutputShape.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 200;

// Runs the crash writer on `path`. With a seed it writes until killed, and
// `ready` gets the read end of its standard output.
pid_t StartWriter(const std::string &path, const std::string &seed, int *ready)
{
    std::vector<std::string> words = {CRASH_WRITER, path};
    if (!seed.empty())
        words.push_back(seed);
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (ready != nullptr) {
        if (::pipe(out) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (ready != nullptr) {
        ::close(out[1]);
        *ready = out[0];
    }
    return pid;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// What a reopening adds before its banner: the end of a torn last line.
std::string MissingLineEnd(const std::string &bytes)
{
    if (bytes.empty() || bytes.ends_with("\r\n"))
        return "";
    return bytes.ends_with('\r') ? "\n" : "\r\n";
}

} // namespace

// A SIGKILL at any moment leaves the banner, whole blocks and at most one torn
// block; the next opening ends a torn last line first, so its banner
// starts on a line of its own, and changes nothing before it.
TEST(Crash, AKillLeavesWholeBlocksAndAtMostOneTornOneThatTheNextBannerSkipsPast)
{
    TempDir temp;
    std::mt19937 random(20240607);
    int tornFiles = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const std::string path = temp / ("killed-" + std::to_string(kill) + ".txt");
        int ready = -1;
        const pid_t writer = StartWriter(path, std::to_string(random()), &ready);
        ASSERT_GT(writer, 0);
        char said[5] = {};
        ASSERT_EQ(::read(ready, said, sizeof said), 5) << "the writer never opened " << path;
        ::close(ready);
        ::usleep(random() % 4000); // a random moment of its writing
        ::kill(writer, SIGKILL);
        const int status = WaitFor(writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";

        const std::string killed = ReadBytes(path);
        const TOutputShape shape = ReadOutputShape(killed, BannerLine());
        ASSERT_EQ(shape.Problem, "") << path;
        ASSERT_EQ(shape.Banners, 1) << path;
        ASSERT_LE(shape.TornBlocks, 1) << path;
        tornFiles += shape.TornBlocks;

        const int reopened = WaitFor(StartWriter(path, "", nullptr));
        ASSERT_TRUE(WIFEXITED(reopened) && WEXITSTATUS(reopened) == 0);
        const std::string after = ReadBytes(path);
        const std::string expectedStart = killed + MissingLineEnd(killed) + BannerLine();
        ASSERT_EQ(after.substr(0, expectedStart.size()), expectedStart) << path;
        const TOutputShape again = ReadOutputShape(after, BannerLine());
        ASSERT_EQ(again.Problem, "") << path;
        ASSERT_EQ(again.Banners, 2) << path;
        ASSERT_EQ(again.Blocks.size(), shape.Blocks.size() + 2) << path; // its block and the closing one
        std::filesystem::remove(path);
    }
    std::printf("[ figures  ] %d kills, %d left a torn block\n", Kills, tornFiles);
    RecordProperty("TornBlocks", tornFiles);
}
