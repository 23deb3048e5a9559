/*
 * Talks to a Node child process over two pipes, one line at a time. Run sends a command with
 * hex-coded arguments, then reads lines through ReadLine: "warn" lines fail the test but keep the
 * exchange going, "ok" ends it with values, and any other word throws. Get hands out one shared
 * driver and replaces it once a failed write, a closed pipe or a timeout has marked it Broken.
 */
#include "tests/web/BrowserDriver.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The page's folder: STRUMO_WEB_PAGE when set, else the one this build made.
std::string PageFolder()
{
    const char *folder = std::getenv("STRUMO_WEB_PAGE");
    return folder != nullptr && *folder != '\0' ? folder : STRUMO_WEB_PAGE_DIR;
}

std::string Hex(std::string_view bytes)
{
    // An empty argument would vanish between the separating spaces, so it travels as "-".
    // Otherwise "A b" becomes "412062", which holds no space or newline.
    if (bytes.empty())
        return "-";
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // Without the cast a byte such as 0xE9 could be negative and index before the table.
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

std::string Bytes(std::string_view hex)
{
    if (hex == "-")
        return {};
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// How long one command may take: a page's load, a click running a file call.
constexpr int AnswerTimeoutMs = 60000;

} // namespace

TBrowserDriver &TBrowserDriver::Get()
{
    static std::unique_ptr<TBrowserDriver> driver;
    // The constructor is private, so make_unique could not call it. The new driver is started
    // before reset destroys the old one.
    if (driver == nullptr || driver->Broken)
        driver.reset(new TBrowserDriver);
    return *driver;
}

TBrowserDriver::TBrowserDriver()
{
    static int started = 0;
    Started = ++started;
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        throw std::runtime_error("no pipe for the browser's driver");
    // A driver gone mid-command shows as a failed write, not as a signal.
    signal(SIGPIPE, SIG_IGN);
    const std::string script = STRUMO_WEB_DRIVER;
    const std::string page = PageFolder();
    Process = fork();
    if (Process == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // The child must drop its copy of in[1], or its own input would never end when the parent
        // closes the pipe.
        for (const int fd : {in[0], in[1], out[0], out[1]})
            close(fd);
        execlp("node", "node", script.c_str(), page.c_str(), static_cast<char *>(nullptr));
        // Reached only if node could not be started; _exit skips the test program's exit handlers
        // and buffered output.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end open, read would never report that the child had ended.
    close(out[1]);
    ToDriver = in[1];
    FromDriver = out[0];
    if (Process < 0)
        throw std::runtime_error("cannot start node");
}

TBrowserDriver::~TBrowserDriver()
{
    // Must come before waitpid, which would otherwise wait for a child still expecting commands.
    close(ToDriver); // the driver closes the browser and ends at the end of its input
    close(FromDriver);
    int status = 0;
    waitpid(Process, &status, 0);
}

void TBrowserDriver::Abandon()
{
    // Its browser ends with it, when the pipe to it closes.
    Broken = true;
    // Only signals; the destructor collects the process. A late answer can no longer be taken for
    // the next command's, because Get starts a new driver.
    kill(Process, SIGTERM);
}

std::string TBrowserDriver::ReadLine()
{
    for (;;) {
        if (const std::size_t end = Pending.find('\n'); end != std::string::npos) {
            std::string line = Pending.substr(0, end);
            Pending.erase(0, end + 1);
            return line;
        }
        pollfd ready{FromDriver, POLLIN, 0};
        // The limit applies to each wait for data, not to the whole line.
        const int polled = poll(&ready, 1, AnswerTimeoutMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0) {
            Abandon();
            throw std::runtime_error("the browser's driver did not answer within a minute");
        }
        char buffer[65536];
        const ssize_t got = read(FromDriver, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            Broken = true;
            throw std::runtime_error("the browser's driver has ended "
                                     "(is the page built, and npm ci run in tests/web?)");
        }
        // May hold part of a line or several lines; the remainder stays in Pending for the next
        // call.
        Pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> TBrowserDriver::Run(std::string_view command, const std::vector<std::string> &arguments)
{
    std::string line(command);
    for (const std::string &argument : arguments)
        line += ' ' + Hex(argument);
    line += '\n';
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t wrote = write(ToDriver, line.data() + sent, line.size() - sent);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            Broken = true;
            throw std::runtime_error("the browser's driver has ended");
        }
        // A pipe may accept only part of a long line, so the loop continues from there.
        sent += static_cast<std::size_t>(wrote);
    }
    for (;;) {
        std::istringstream answer(ReadLine());
        std::string word;
        answer >> word;
        std::vector<std::string> values;
        // "ok 6162 -" yields two values, "ab" and an empty string.
        for (std::string value; answer >> value;)
            values.push_back(Bytes(value));
        if (word == "ok")
            return values;
        if (word == "warn")
            ADD_FAILURE() << command << ": " << (values.empty() ? "" : values[0]);
        else
            throw std::runtime_error(std::string(command) + " failed in the browser: " +
                                     (values.empty() ? word : values[0]));
    }
}

std::string TBrowserDriver::RunForOne(std::string_view command, const std::vector<std::string> &arguments)
{
    std::vector<std::string> values = Run(command, arguments);
    // "ok -" passes as one empty value; a bare "ok" has none and throws.
    if (values.size() != 1)
        throw std::runtime_error(std::string(command) + " did not answer one value");
    return values[0];
}
