// The program the crash test kills: it opens one output file and writes
// blocks of random widths into it, some over a page, until it is killed.
//   crash_writer PATH SEED   write until killed; says "open" on standard
//                            output once the banner is in the file
//   crash_writer PATH        open again, write one block, close, exit
#include "output/Editor.h"
#include "output/FileError.h"
#include "output/posix/PosixFileSystem.h"
#include "tests/editing/BareView.h"

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A kill loses nothing the kernel already holds, so syncing only slows the
// writer down, and would make most kills land in fdatasync() instead of in
// write(), where they tear blocks.
class TUnsyncedCalls : public TSystemCalls {
public:
    int DataSync(int) override { return 0; }
    int Sync(int) override { return 0; }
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
    TPosixFileSystem files(calls);
    TBareView view;
    view.ChosenPath = argv[1];
    TEditor editor(view, files);
    std::mt19937 random(untilKilled ? static_cast<unsigned>(std::stoul(argv[2])) : 1u);
    try {
        editor.Output.ChooseOutputFile();
        if (untilKilled && ::write(STDOUT_FILENO, "open\n", 5) != 5)
            return 1;
        for (int block = 0; block < (untilKilled ? MaxBlocks : 1); ++block) {
            view.LineView = RandomRows(random, RandomWidth(random));
            editor.Editing.AcceptManualEdit();
            editor.Output.NewLine();
        }
        while (untilKilled)
            ::pause();
        editor.Output.QuitProgram();
    } catch (const TFileError &error) {
        std::fprintf(stderr, "crash_writer: %s\n", error.Text().c_str());
        return 1;
    }
    return 0;
}
