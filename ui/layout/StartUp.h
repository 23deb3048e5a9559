#pragma once

// The program's start-up, in its one order, for every front-end. Each step
// is the front-end's own; the order is written here once, and the program
// and the tests that drive its windows go through it alike.
class TStartUpSteps {
public:
    virtual ~TStartUpSteps() = default;

    // Makes the application ready for its windows and names it
    // ApplicationTitle. Once per process: a second call does nothing.
    virtual void PrepareApplication() = 0;
    // Creates Form1, hidden. Its FormCreate runs in it and asks for the
    // output file; nothing shows before that dialog, and what the dialog does
    // not need may be built after it is answered, or in the later steps.
    virtual void CreateMainWindow() = 0;
    // Creates the About box, hidden.
    virtual void CreateAboutBox() = 0;
    virtual void ShowMainWindow() = 0;
    // Runs the event loop until Form1 is closed, then releases the windows;
    // returns the loop's exit code.
    virtual int RunEventLoop() = 0;
};

// Start-up up to the event loop: the application prepared, Form1 created
// (the file dialog comes and goes), the About box created hidden, Form1
// shown. A test drives the windows from here.
void OpenWindows(TStartUpSteps &steps);

// OpenWindows, then the event loop; returns its exit code.
int RunProgram(TStartUpSteps &steps);
