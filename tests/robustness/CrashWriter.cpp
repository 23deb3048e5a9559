// The program the crash test kills: it opens one output file and writes
// blocks of random widths into it, some over a page, until it is killed.
//   crash_writer PATH SEED   write until killed; says "open" on standard
//                            output once the banner is in the file
//   crash_writer PATH        open again, write one block, close, exit
#include "output/Editor.h"
#include "output/FileError.h"
#include "tests/editing/BareView.h"
#include "ui/layout/Texts.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#ifdef _WIN32
#include "output/win32/Win32FileSystem.h"
using TSystemFileSystem = TWin32FileSystem;
using TRealCalls = TWin32Calls;
#else
#include "output/posix/PosixFileSystem.h"
using TSystemFileSystem = TPosixFileSystem;
using TRealCalls = TSystemCalls;
#endif

namespace {

// A kill loses nothing the system already holds, so syncing only slows the
// writer down, and would make most kills land in the sync instead of in the
// write, where they tear blocks.
class TUnsyncedCalls : public TRealCalls {
public:
#ifdef _WIN32
    BOOL FlushFileBuffers(HANDLE) override
    {
        return TRUE;
    }
#else
    int DataSync(int) override
    {
        return 0;
    }
    int Sync(int) override { return 0; }
#endif
};

// Rows of one width: an annotation of letters and spaces, strings of frets.
TRows RandomRows(std::mt19937 &random, std::size_t width)
{
    static const std::string annotation = "ABCDEFGm7 #\xE9";
    static const std::string frets = "0123456789-|hpb/";
    TRows rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string &alphabet = row == 0 ? annotation : frets;
        for (std::size_t i = 0; i < width; ++i)
            rows[row] += alphabet[random() % alphabet.size()];
    }
    return rows;
}

// Most lines are short; one in four makes a block of several pages.
std::size_t RandomWidth(std::mt19937 &random)
{
    return random() % 4 == 0 ? 600 + random() % 1400 : 1 + random() % 300;
}

// A bound, so that a writer the test is slow to kill cannot fill the disk;
// past it, the writer waits for its kill.
constexpr int MaxBlocks = 5000;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: crash_writer PATH [SEED]\n");
        return 2;
    }
    const bool untilKilled = argc == 3;
    TUnsyncedCalls calls;
    TSystemFileSystem files(calls);
    TBareView view;
    view.ChosenPath = argv[1];
    TEditor editor(view, files);
    std::mt19937 random(untilKilled ? static_cast<unsigned>(std::stoul(argv[2])) : 1u);
    try {
        editor.Output.ChooseOutputFile();
        if (untilKilled && (std::fwrite("open\n", 1, 5, stdout) != 5 || std::fflush(stdout) != 0))
            return 1;
        for (int block = 0; block < (untilKilled ? MaxBlocks : 1); ++block) {
            view.LineView = RandomRows(random, RandomWidth(random));
            editor.Editing.AcceptManualEdit();
            editor.Output.NewLine();
        }
        while (untilKilled)
            std::this_thread::sleep_for(std::chrono::hours(1));
        editor.Output.QuitProgram();
    } catch (const TFileError &error) {
        std::fprintf(stderr, "crash_writer: %s\n", WordsOf(error).c_str());
        return 1;
    }
    return 0;
}
