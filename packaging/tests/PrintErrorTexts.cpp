// Prints the text of each error box the manual pages explain, one a line, in
// the program's own Windows-1252 bytes: the manual test looks for each one.
#include "output/FileError.h"
#include "output/posix/ErrnoCodes.h"
#include "ui/layout/Texts.h"

#include <cerrno>
#include <iostream>

int main()
{
    // The named codes, then the write fault and the two pipe errors
    // (no reader, reader gone) a guitarist is most likely to meet.
    for (int code : {CodeFileNotFound, CodeBadFileName, CodeTooManyOpenFiles, CodeAccessDenied, CodeDiskFull,
                     CodeWriteFault, CodeForErrno(ENXIO), CodeForErrno(EPIPE)})
        std::cout << WordsOf(TFileError(code)) << ".\n";
}
