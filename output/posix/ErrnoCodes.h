#pragma once

#include "output/FileError.h"

// The codes that keep an errno's own number, which a person can look up in
// errno(3).
constexpr int CodeNoReader = 6;       // ENXIO's number
constexpr int CodeStreamStalled = 11; // EAGAIN's number
constexpr int CodeBrokenPipe = 32;    // EPIPE's number
// Added to an errno with no code of its own whose number is one of the codes.
constexpr int ErrnoOffset = 1000;

// Maps an errno to its error code; every errno gets one, and only the errnos
// listed for a code ever get that code. At an opening, ENOENT names a missing
// file when its folder exists, a bad name otherwise.
int CodeForErrno(int err, TFileStep step = TFileStep::Writing, bool folderExists = true);
