// What a click costs. Each case runs beside its baseline in the same run, so
// the ratio between them is what to read, not the absolute figures:
//  - a chord placed and appended, against a bare blank column;
//  - a line flushed into a real file (one unbuffered write per block) against
//    the same line dropped with no file open.
#include "benchmarks/RatioReporter.h"
#include "tests/editing/FakeView.h"

#include <cstdio>
#include <unistd.h>

namespace {

void AppendBlankColumn(benchmark::State &state)
{
    TFakeView view;
    TEditor editor(view);
    for (auto _ : state)
        editor.Editing.AddBlankColumn();
}
BENCHMARK(AppendBlankColumn);

void PlaceArpeggioChordWithAutoAdd(benchmark::State &state)
{
    TFakeView view;
    view.Options[TOption::AutoAdd] = true;
    view.Options[TOption::Arpeggio] = true;
    TEditor editor(view);
    int chord = 0;
    for (auto _ : state)
        editor.Editing.PlaceChord(ChordPalette[chord++ % ChordCount]);
}
BENCHMARK(PlaceArpeggioChordWithAutoAdd);

void FullLine(TEditor &editor, TFakeView &view)
{
    view.LineView[1] = std::string(79, '5');
    editor.Editing.AcceptManualEdit();
}

void FlushWithNoFile(benchmark::State &state)
{
    TFakeView view;
    TEditor editor(view);
    for (auto _ : state) {
        state.PauseTiming();
        FullLine(editor, view);
        state.ResumeTiming();
        editor.Output.FlushLine();
    }
}
BENCHMARK(FlushWithNoFile);

void FlushIntoFile(benchmark::State &state)
{
    char path[] = "/tmp/strumo-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    ::close(fd);
    TFakeView view;
    TEditor editor(view);
    view.WillChoose(path);
    editor.Output.ChooseOutputFile();
    for (auto _ : state) {
        state.PauseTiming();
        FullLine(editor, view);
        state.ResumeTiming();
        editor.Output.FlushLine();
    }
    state.SetBytesProcessed(state.iterations() * 10 * 82);
    ::unlink(path);
}
BENCHMARK(FlushIntoFile);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"PlaceArpeggioChordWithAutoAdd", "AppendBlankColumn"}, {"FlushIntoFile", "FlushWithNoFile"}});
}
