#pragma once

#include <string>
#include <string_view>
#include <vector>

// The browser a web test drives: tests/web/driver.mjs run by Node, which
// serves the page's folder on 127.0.0.1 and drives Debian's Chromium through
// playwright-core. One for the whole test program, started at its first use
// and ended with the program; each test opens a page of its own on it.
//
// A command is a word and its arguments; each argument and each value of the
// answer is a string of bytes (Windows-1252 texts, UTF-8 file names, as the
// driver reads them). A command the driver could not carry out throws; what
// it found wrong meanwhile (a box nobody answered) fails the test.
class TBrowserDriver {
public:
    // The driver; a new one when the last stopped answering.
    static TBrowserDriver &Get();

    TBrowserDriver(const TBrowserDriver &) = delete;
    TBrowserDriver &operator=(const TBrowserDriver &) = delete;
    ~TBrowserDriver();

    // Which driver this is, of those the program started: a test's page lives
    // only as long as the driver that opened it.
    int Generation() const { return Started; }

    std::vector<std::string> Run(std::string_view command, const std::vector<std::string> &arguments = {});
    // The one value a command answers with.
    std::string RunForOne(std::string_view command, const std::vector<std::string> &arguments = {});

private:
    TBrowserDriver();
    std::string ReadLine();
    // Ends a driver that no longer answers in step with its commands.
    void Abandon();

    int ToDriver = -1;
    int FromDriver = -1;
    int Process = -1;
    std::string Pending; // read from the driver, past the last whole line
    bool Broken = false;
    int Started = 0;
};
