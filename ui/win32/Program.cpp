// Strumo for Windows: the program's entry. It reads no argument.
#include "ui/win32/StartUp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    TProgramWindows windows(SystemDialogs(), RealFileSystem());
    return RunProgram(windows);
}
