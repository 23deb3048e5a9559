// What the editing core costs, with no window. Each case runs beside its
// baseline in the same run, so the ratio between them is what to read:
//  - a chord placed and appended, against a bare blank column;
//  - a line flushed into a real file (one unbuffered write per block)
//    against the same line dropped with no file open;
//  - the same flush with the real system calls, which sync each block's data
//    to the disk once the output file does so, against the same calls with
//    the data sync skipped;
//  - growth: 10^5 and 10^6 columns appended with a file open, with every
//    flush they bring, and the cost of one append beside.
#include "tests/editing/BareView.h"
#include "benchmarks/ManualTiming.h"
#include "benchmarks/RatioReporter.h"
#include "output/TablatureFormat.h"
#include "output/posix/PosixFileSystem.h"

#include <filesystem>
#include <unistd.h>

namespace {

// A real output file in the temporary folder, removed at the end. It is cut
// back to nothing between iterations once it passes 1 MiB, so that a long
// run does not fill the disk.
class TScratchFile {
public:
    TScratchFile()
    {
        std::string path = (std::filesystem::temp_directory_path() / "strumo-bench-XXXXXX").string();
        ::close(::mkstemp(path.data()));
        Path = path;
    }
    ~TScratchFile() { ::unlink(Path.c_str()); }
    TScratchFile(const TScratchFile &) = delete;
    TScratchFile &operator=(const TScratchFile &) = delete;

    void KeepSmall() const
    {
        if (std::filesystem::file_size(Path) > (1u << 20) && ::truncate(Path.c_str(), 0) != 0)
            std::perror("truncate");
    }

    std::string Path;
};

// The real system calls, but for the data sync after each block.
class TNoDataSync : public TPosixFileSystem {
public:
    TError Sync(THandle handle, bool all) override { return all ? TPosixFileSystem::Sync(handle, all) : 0; }
};

void AppendBlankColumn(benchmark::State &state)
{
    TBareView view;
    TEditor editor(view);
    for (auto _ : state)
        editor.Editing.AddBlankColumn();
}
BENCHMARK(AppendBlankColumn);

void PlaceArpeggioChordWithAutoAdd(benchmark::State &state)
{
    TBareView view;
    view.Tick(TOption::AutoAdd, true);
    view.Tick(TOption::Arpeggio, true);
    TEditor editor(view);
    int chord = 0;
    for (auto _ : state)
        editor.Editing.PlaceChord(ChordPalette[chord++ % ChordCount]);
}
BENCHMARK(PlaceArpeggioChordWithAutoAdd);

// A line 79 characters wide, the widest an automatic flush writes.
void FillLine(TEditor &editor, TBareView &view)
{
    view.LineView = {};
    view.LineView[1] = std::string(79, '5');
    editor.Editing.AcceptManualEdit();
}

// Flushes a full line every iteration, into `file` or, without one, with no
// file open; only the flush is timed.
void FlushFullLines(benchmark::State &state, TFileSystem &system, const TScratchFile *file)
{
    TBareView view;
    TEditor editor(view, system);
    if (file != nullptr) {
        view.ChosenPath = file->Path;
        editor.Output.ChooseOutputFile();
    }
    FillLine(editor, view);
    const std::size_t blockBytes = LineBlock(editor.Editing.Line().Rows).size();
    TimeEach(
        state,
        [&] {
            FillLine(editor, view);
            if (file != nullptr)
                file->KeepSmall();
        },
        [&] { editor.Output.FlushLine(); });
    if (file != nullptr)
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * blockBytes));
}

void FlushWithNoFile(benchmark::State &state)
{
    FlushFullLines(state, RealFileSystem(), nullptr);
}
BENCHMARK(FlushWithNoFile)->UseManualTime();

void FlushIntoFileNoDataSync(benchmark::State &state)
{
    TScratchFile file;
    TNoDataSync system;
    FlushFullLines(state, system, &file);
}
BENCHMARK(FlushIntoFileNoDataSync)->UseManualTime();

void FlushIntoFile(benchmark::State &state)
{
    TScratchFile file;
    FlushFullLines(state, RealFileSystem(), &file);
}
BENCHMARK(FlushIntoFile)->UseManualTime();

// `count` blank columns appended with a file open: a flush every 79 of them.
// The data sync is skipped: its cost is one fixed amount per block, measured
// above, and here it would only measure the disk.
void AppendsWithTheirFlushes(benchmark::State &state)
{
    const auto count = state.range(0);
    TScratchFile file;
    TNoDataSync system;
    TBareView view;
    view.ChosenPath = file.Path;
    TEditor editor(view, system);
    editor.Output.ChooseOutputFile();
    const double seconds = TimeEach(
        state, [&] { file.KeepSmall(); },
        [&] {
            for (std::int64_t i = 0; i < count; ++i)
                editor.Editing.AddBlankColumn();
        });
    state.counters["ns_per_append"] = NanosecondsEach(state, seconds, static_cast<double>(count));
}
BENCHMARK(AppendsWithTheirFlushes)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"PlaceArpeggioChordWithAutoAdd", "AppendBlankColumn"},
                          {"FlushIntoFileNoDataSync/manual_time", "FlushWithNoFile/manual_time"},
                          {"FlushIntoFile/manual_time", "FlushIntoFileNoDataSync/manual_time"}});
}
