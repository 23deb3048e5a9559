/*
 * Runs a front-end's start-up steps in their fixed order and looks up the output-file prompt's
 * title in Form1's control table.
 */
#include "ui/layout/StartUp.h"

#include "ui/layout/MainWindowLayout.h"

void PrepareOnce(TStartUpSteps &steps)
{
    static bool prepared = false;
    // The flag is set before the call, so a PrepareApplication that throws is not run again.
    if (!std::exchange(prepared, true))
        steps.PrepareApplication();
}

void OpenWindows(TStartUpSteps &steps)
{
    PrepareOnce(steps);
    steps.AskForOutputFile();
    steps.CreateMainWindow();
    steps.CreateAboutBox();
    steps.ShowMainWindow();
}

int RunProgram(TStartUpSteps &steps)
{
    OpenWindows(steps);
    return steps.RunEventLoop();
}

std::string OutputFilePromptTitle()
{
    return TextOf(*FindControl(Layout::Form1Controls, Layout::FileDialog));
}
