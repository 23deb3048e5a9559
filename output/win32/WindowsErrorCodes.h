#pragma once

#include "output/FileError.h"

// Added to a Windows error with no code of its own whose number is a code of
// another meaning (101, a semaphore error, is "Disque plein"): no Windows
// system error reaches it.
constexpr int WindowsErrorOffset = 100000;

// Maps GetLastError() to the program's code: 2, 3, 4 and 5 are themselves
// (Windows' numbers are the very codes); a full disk (112, 39) is
// CodeDiskFull; a sharing or lock violation (32, 33) is CodeAccessDenied; a
// name Windows cannot hold is CodeBadFileName at an opening; every other
// error keeps Windows' own number.
int CodeForWindowsError(int error, TFileStep step = TFileStep::Writing);
