/*
 * Drives the crash writer as a child process started with posix_spawn; the tests hold its pid. A
 * start with a seed hands out the pid only after five bytes have come from the child's standard
 * output, while a start without one just waits for the exit code. Each pid handed out must go to
 * KillWriter once, since the wait there reaps the child and frees its pid.
 */
#include "tests/robustness/WriterProcess.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the crash writer on `path`. With a seed it writes until killed, and
// `ready` gets the read end of its standard output.
pid_t StartWriter(const std::string &path, const std::string &seed, int *ready)
{
    std::vector<std::string> words = {CRASH_WRITER, path};
    if (!seed.empty())
        words.push_back(seed);
    // argv points into the strings of words, so words must be complete before this and outlive the
    // spawn.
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
    // With the parent's write end closed, a writer that dies early ends the pipe, and the read for
    // its five bytes returns instead of blocking for ever.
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

} // namespace

TWriterProcess StartWriterUntilKilled(const std::string &path, unsigned seed)
{
    int ready = -1;
    const pid_t writer = StartWriter(path, std::to_string(seed), &ready);
    if (writer <= 0)
        return NoWriter;
    char said[5] = {};
    const bool open = ::read(ready, said, sizeof said) == sizeof said;
    ::close(ready);
    if (!open) {
        ::kill(writer, SIGKILL);
        WaitFor(writer);
        return NoWriter;
    }
    return writer;
}

bool KillWriter(TWriterProcess writer)
{
    const auto pid = static_cast<pid_t>(writer);
    ::kill(pid, SIGKILL);
    const int status = WaitFor(pid);
    // A writer that ended earlier is still a zombie when the kill comes, so its own status
    // survives: exit code 0 gives false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int RunWriterOnce(const std::string &path)
{
    const pid_t writer = StartWriter(path, "", nullptr);
    if (writer <= 0)
        return -1;
    const int status = WaitFor(writer);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SleepMicroseconds(unsigned microseconds) { ::usleep(microseconds); }
