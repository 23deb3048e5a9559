/*
 * Starts sh, found through PATH, and waits for it to end. Success is judged by whether the output
 * file exists, not by the exit status.
 */
#include "tests/speech/HostShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>
#include <string>

extern char **environ;

void RunOnHost(const std::filesystem::path &script, const std::filesystem::path &in,
               const std::filesystem::path &out)
{
    std::string shell = "sh", scriptArgument = script.string(), inArgument = in.string(),
                outArgument = out.string();
    // posix_spawnp wants writable strings and a closing null pointer, hence the local copies.
    char *arguments[] = {shell.data(), scriptArgument.data(), inArgument.data(), outArgument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "sh", nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("cannot start sh");
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!std::filesystem::exists(out))
        throw std::runtime_error("the speech script wrote nothing");
}
