#include "output/Editor.h"
#include "output/TablatureFormat.h"
#include "tests/output/TempFiles.h"
#include "tests/editing/BareView.h"
#include "tests/robustness/OutputShape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Appends = 100000;

long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

off_t SizeOf(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

// One append of any kind, as a person would click it: an entry column of
// random cells, a blank, a bar, or a chord from the palette.
void RandomAppend(std::mt19937 &random, TBareView &view, TEditor &editor)
{
    static const std::string cells = " 0123456789xhp/Am7";
    switch (random() % 4) {
    case 0:
        for (std::string &cell : view.EditZone) {
            cell.clear();
            for (std::size_t i = random() % 4; i > 0; --i)
                cell += cells[random() % cells.size()];
        }
        editor.Editing.AddEntryColumn();
        break;
    case 1: editor.Editing.AddBlankColumn(); break;
    case 2: editor.Editing.AddBarColumn(); break;
    default:
        view.Tick(TOption::AutoAdd, true);
        view.Tick(TOption::Arpeggio, random() % 2 == 0);
        editor.Editing.PlaceChord(ChordPalette[random() % ChordPalette.size()]);
        break;
    }
}

} // namespace

// A long session holds its memory steady, and each flush writes exactly the
// block of the line it empties.
TEST(Soak, HundredThousandAppendsHoldMemorySteadyAndWriteEveryBlockRight)
{
    // On a disk, the run would mostly wait for its 5,000-odd fdatasync calls,
    // which measure the disk, not the program: a memory file system, when
    // there is one, keeps it short.
    TempDir temp(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
    TBareView view;
    view.ChosenPath = temp / "soak.txt";
    TEditor editor(view);
    editor.Output.ChooseOutputFile();
    ASSERT_TRUE(editor.Output.FileOpen());
    const int reader = ::open(view.ChosenPath.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    std::mt19937 random(7);
    off_t readUpTo = SizeOf(reader);
    std::string fresh; // reused, so that the check itself holds steady too
    long residentAtHalf = 0;
    int flushes = 0;
    for (int append = 0; append < Appends; ++append) {
        if (append == Appends / 2)
            residentAtHalf = ResidentBytes();
        const TRows before = editor.Editing.Line().Rows;
        RandomAppend(random, view, editor);
        const off_t size = SizeOf(reader);
        if (size == readUpTo)
            continue;
        ++flushes;
        fresh.resize(static_cast<std::size_t>(size - readUpTo));
        ASSERT_EQ(::pread(reader, fresh.data(), fresh.size(), readUpTo), static_cast<ssize_t>(fresh.size()));
        std::size_t pos = 0;
        TRows written;
        ASSERT_TRUE(ReadBlock(fresh, pos, written) && pos == fresh.size()) << "flush " << flushes;
        ASSERT_EQ(written, before) << "flush " << flushes;
        readUpTo = size;
    }
    const long growth = ResidentBytes() - residentAtHalf;
    ::close(reader);
    std::printf("[ figures  ] %d appends, %d flushes; resident memory grew by %ld bytes over the second half\n",
                Appends, flushes, growth);
    RecordProperty("ResidentGrowthBytes", std::to_string(growth));
    EXPECT_LT(growth, 1 << 20);
}
