#pragma once

#include <cstdint>
#include <string>

// The crash writer as a process of this system, for the crash test.
using TWriterProcess = std::intptr_t; // a pid, a process handle
constexpr TWriterProcess NoWriter = -1;

// Starts the crash writer writing `path` until killed, and returns once it
// says that its banner is in the file; NoWriter when it never says so.
TWriterProcess StartWriterUntilKilled(const std::string &path, unsigned seed);
// Kills it outright (SIGKILL, TerminateProcess) and waits for its end; false
// when it had ended before the kill.
bool KillWriter(TWriterProcess writer);
// Runs the crash writer once on `path`: it opens the file again, writes one
// block and closes it. Its exit code; -1 when it could not run.
int RunWriterOnce(const std::string &path);
// Lets the writer go on for a while.
void SleepMicroseconds(unsigned microseconds);
