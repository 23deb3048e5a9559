// Times the start of two X programs against each other, in turns, on the X
// display of $DISPLAY (a virtual one: see scripts/bench.sh). For each run:
//  1. the time from exec to the first top-level window being mapped (the
//     file dialog), taken from the server's MapNotify, the processor time
//     the program has used by then (all its threads; on a busy machine it
//     varies less than the time on the clock), and its resident memory;
//  2. that window is closed as its own close button would (WM_DELETE_WINDOW),
//     and the resident memory is read once the next top-level window (the
//     main window) is mapped and has had a moment to settle.
// The program is killed after each run. Prints median, min and max of each
// figure for both programs and the ratios of the medians.
//
// Usage: startup_timer [--runs N] PROGRAM FLOOR
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(30);
// How long the main window is left to paint and free what it frees before
// its memory is read.
constexpr auto SettleTime = std::chrono::milliseconds(1000);

struct TRun {
    double FirstMapMs = 0;
    double FirstMapCpuMs = 0;
    double FirstMapRssKiB = 0;
    double SettledRssKiB = 0;
};

class TDisplay {
public:
    TDisplay()
    {
        Connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(Connection)) {
            std::fprintf(stderr, "startup_timer: cannot open the X display\n");
            std::exit(2);
        }
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        // Every top-level window is a child of the root: with no window
        // manager running, its MapNotify reaches whoever watches the root.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
        Protocols = Atom("WM_PROTOCOLS");
        DeleteWindow = Atom("WM_DELETE_WINDOW");
        xcb_flush(Connection);
    }
    ~TDisplay() { xcb_disconnect(Connection); }
    TDisplay(const TDisplay &) = delete;
    TDisplay &operator=(const TDisplay &) = delete;

    // Drops the events left over from the previous run.
    void Drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(Connection))
            std::free(event);
    }

    // Blocks until a top-level window (not a menu or tool tip) is mapped.
    std::optional<xcb_window_t> WaitForTopLevelMap(TClock::time_point deadline)
    {
        while (true) {
            xcb_generic_event_t *event = xcb_poll_for_event(Connection);
            if (event == nullptr) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
                pollfd fd{xcb_get_file_descriptor(Connection), POLLIN, 0};
                if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0 ||
                    xcb_connection_has_error(Connection))
                    return std::nullopt;
                continue;
            }
            std::optional<xcb_window_t> mapped;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                if (map->event == Root && !map->override_redirect)
                    mapped = map->window;
            }
            std::free(event);
            if (mapped)
                return mapped;
        }
    }

    // What a window manager sends when the user clicks the close button.
    void AskToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Protocols;
        message.data.data32[0] = DeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(Connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(Connection);
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(Connection, cookie, nullptr);
        xcb_atom_t atom = XCB_ATOM_NONE;
        if (reply != nullptr)
            atom = reply->atom;
        std::free(reply);
        return atom;
    }

    xcb_connection_t *Connection;
    xcb_window_t Root;
    xcb_atom_t Protocols;
    xcb_atom_t DeleteWindow;
};

double ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr);
    return 0;
}

// The processor time all threads of `pid` have run, from the scheduler's
// own count in nanoseconds.
double ProcessorMs(pid_t pid)
{
    double nanoseconds = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runTime = 0;
        if (schedstat >> runTime)
            nanoseconds += runTime;
    }
    return nanoseconds / 1e6;
}

pid_t Start(const std::string &program)
{
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("startup_timer: fork");
        std::exit(1);
    }
    if (pid == 0) {
        // Qt's start-up chatter would mix with the figures.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return; // kill() would take 0 or -1 for a whole group, or everything
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::optional<TRun> MeasureOnce(TDisplay &display, const std::string &program)
{
    display.Drain();
    TRun run;
    const auto start = TClock::now();
    const pid_t pid = Start(program);
    const auto dialog = display.WaitForTopLevelMap(start + MapTimeout);
    if (!dialog) {
        Stop(pid);
        return std::nullopt;
    }
    run.FirstMapMs = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    run.FirstMapCpuMs = ProcessorMs(pid);
    run.FirstMapRssKiB = ResidentKiB(pid);

    display.AskToClose(*dialog);
    const bool mainShown = display.WaitForTopLevelMap(TClock::now() + MapTimeout).has_value();
    if (mainShown) {
        std::this_thread::sleep_for(SettleTime);
        run.SettledRssKiB = ResidentKiB(pid);
    }
    Stop(pid);
    if (!mainShown)
        return std::nullopt;
    return run;
}

struct TSpread {
    double Median, Min, Max;
};

TSpread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void PrintRow(const char *what, const std::vector<TRun> &program, const std::vector<TRun> &floor,
              double TRun::*figure, double scale)
{
    std::vector<double> a, b;
    for (const TRun &run : program)
        a.push_back(run.*figure * scale);
    for (const TRun &run : floor)
        b.push_back(run.*figure * scale);
    const TSpread p = SpreadOf(a), f = SpreadOf(b);
    std::printf("%-34s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f   %6.3f\n", what, p.Median, p.Min, p.Max, f.Median,
                f.Min, f.Max, p.Median / f.Median);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 10;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.emplace_back(argv[i]);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: startup_timer [--runs N] PROGRAM FLOOR\n");
        return 2;
    }

    TDisplay display;
    std::vector<TRun> results[2];
    // One run of each first, not counted, to warm the file cache; then the
    // two programs alternate, so that a drift of the machine hits both.
    for (int round = -1; round < runs; ++round) {
        for (int side = 0; side < 2; ++side) {
            const std::optional<TRun> run = MeasureOnce(display, programs[static_cast<std::size_t>(side)]);
            if (!run) {
                std::fprintf(stderr, "startup_timer: %s mapped no window in time\n",
                             programs[static_cast<std::size_t>(side)].c_str());
                return 1;
            }
            if (round >= 0)
                results[side].push_back(*run);
        }
    }

    std::printf("%d runs each, alternating; A = %s, B = %s\n", runs, programs[0].c_str(), programs[1].c_str());
    std::printf("%-34s %8s %8s %8s   %8s %8s %8s   %6s\n", "", "A median", "min", "max", "B median", "min",
                "max", "A/B");
    PrintRow("first window mapped (ms)", results[0], results[1], &TRun::FirstMapMs, 1);
    PrintRow("processor time by then (ms)", results[0], results[1], &TRun::FirstMapCpuMs, 1);
    PrintRow("resident then (MiB)", results[0], results[1], &TRun::FirstMapRssKiB, 1 / 1024.0);
    PrintRow("resident after the dialog (MiB)", results[0], results[1], &TRun::SettledRssKiB, 1 / 1024.0);
    return 0;
}
