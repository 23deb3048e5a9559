#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Input that arrives while an operation runs is handled after it, in the
// order it came: every handler runs its one operation to its end before the
// next input is handled, and nothing a person clicked or typed meanwhile is
// lost. The desktop windows get this from their system's event loop, which
// keeps mouse and keyboard input queued while a handler runs (the shared
// scenario InputDuringAWrite proves it on each window). The page has no such
// queue: the browser goes on handing it events while the program awaits a
// file call, so the page holds them and its event loop runs here.

// Where an event loop's input comes from.
class TInputSource {
public:
    virtual ~TInputSource() = default;
    // Every input that arrived since the last call, first to last; waits for
    // one when none has.
    virtual std::vector<std::string> Arrived() = 0;
};

// The inputs not handled yet, in their order of arrival.
class TInputQueue {
public:
    void Add(std::vector<std::string> inputs);
    bool Empty() const { return Waiting.empty(); }
    // The first input not handled yet; the queue must not be empty.
    std::string Take();

private:
    std::deque<std::string> Waiting;
};

// Runs the event loop until `closed` says the window has gone: each input
// handed to `handle`, which runs it to its end; the inputs that arrived
// meanwhile come after those already waiting.
void RunInArrivalOrder(TInputSource &source, const std::function<void(const std::string &)> &handle,
                       const std::function<bool()> &closed);
