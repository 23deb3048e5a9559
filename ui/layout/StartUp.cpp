/*
 * Runs the front-end's start-up steps in sequence; an exception from one skips the rest.
 */
#include "ui/layout/StartUp.h"

void OpenWindows(TStartUpSteps &steps)
{
    steps.PrepareApplication();
    steps.CreateMainWindow();
    steps.CreateAboutBox();
    steps.ShowMainWindow();
}

int RunProgram(TStartUpSteps &steps)
{
    OpenWindows(steps);
    return steps.RunEventLoop();
}
