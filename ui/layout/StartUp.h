#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

// The program's start-up, in its one order, for every front-end. Each step
// is the front-end's own; the order is written here once, and the program
// and the tests that drive its windows go through it alike.
class TStartUpSteps {
public:
    virtual ~TStartUpSteps() = default;

    // Makes the application ready for its windows and names it
    // ApplicationTitle. Run through PrepareOnce, never twice in a process.
    virtual void PrepareApplication() = 0;
    // Shows the prompt for the output file before Form1 exists, where the
    // system's dialog can come up without a person's click first: the prompt
    // needs nothing of the window, whose controls would otherwise keep it
    // from the screen for as long as they take to build. FormCreate then
    // takes its outcome (TAskedFirst). Does nothing where the prompt must
    // stand over the window.
    virtual void AskForOutputFile() = 0;
    // Creates Form1, hidden. Its FormCreate runs in it and asks for the
    // output file, or takes the outcome of AskForOutputFile; nothing shows
    // before that prompt, and what it does not need is built after it.
    virtual void CreateMainWindow() = 0;
    // Creates the About box, hidden.
    virtual void CreateAboutBox() = 0;
    virtual void ShowMainWindow() = 0;
    // Runs the event loop until Form1 is closed, then releases the windows;
    // returns the loop's exit code.
    virtual int RunEventLoop() = 0;
};

// Runs steps.PrepareApplication() the first time in the process only: the
// test programs prepare their application first, then open the windows as
// the program does, several times over.
void PrepareOnce(TStartUpSteps &steps);

// Start-up up to the event loop: the application prepared, the prompt for
// the output file answered, Form1 created (its FormCreate takes that
// outcome; an error box comes now), the About box created hidden, Form1
// shown. A test drives the windows from here.
void OpenWindows(TStartUpSteps &steps);

// OpenWindows, then the event loop; returns its exit code.
int RunProgram(TStartUpSteps &steps);

// The title of the prompt for the output file: OpenDialog1's, Windows-1252.
std::string OutputFilePromptTitle();

// A question asked ahead of the one who will ask it: the outcome, answer or
// error alike, waits for the next Take, which gets it as if it had asked at
// that moment. A front-end's file dialogs keep the start-up prompt's here.
template <class TAnswer>
class TAskedFirst {
public:
    // Runs `ask` now and keeps what it returns or throws.
    template <class TAsk>
    void Ask(TAsk ask)
    {
        Answer.reset();
        Failure = nullptr;
        try {
            Answer.emplace(ask());
        } catch (...) {
            Failure = std::current_exception();
        }
    }

    // The kept outcome, once; with none kept, runs `ask`.
    template <class TAsk>
    TAnswer Take(TAsk ask)
    {
        if (Failure)
            std::rethrow_exception(std::exchange(Failure, nullptr));
        if (!Answer)
            return ask();
        TAnswer answer = std::move(*Answer);
        Answer.reset();
        return answer;
    }

private:
    std::optional<TAnswer> Answer;
    std::exception_ptr Failure;
};
