#pragma once

// Prints Google Benchmark's usual table, then each named pair's ratio of real
// times: the two sides ran one after the other in this very run, so the ratio
// holds on any machine even where the absolute figures do not. With
// --benchmark_repetitions, the ratio is that of the medians. Beside it, the
// ratio of processor times, which a busy machine disturbs less; not for
// benchmarks timed by hand, whose processor time counts their untimed part.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using TRatio = std::pair<std::string, std::string>; // measured, baseline

// A benchmark's name without the "/min_warmup_time:..." the library adds to
// it, so that a ratio names its sides the same with or without a warm-up.
inline std::string WithoutWarmUp(std::string name)
{
    const std::size_t start = name.find("/min_warmup_time:");
    if (start != std::string::npos)
        name.erase(start, name.find('/', start + 1) - start);
    return name;
}

// How Google Benchmark reads a yes/no flag value.
inline bool TruthyFlag(std::string value)
{
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value.size() == 1)
        return std::isalnum(static_cast<unsigned char>(value[0])) && value != "0" && value != "f" && value != "n";
    return value != "false" && value != "no" && value != "off";
}

// The library applies --benchmark_color and --benchmark_counters_tabular
// only to a reporter it makes itself; this one is ours, so it reads them
// from the command line the same way (colour "auto": only on a terminal).
inline benchmark::ConsoleReporter::OutputOptions OutputOptionsFrom(int argc, char **argv)
{
    std::string colour = "auto";
    bool tabular = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_color="))
            colour = arg.substr(arg.find('=') + 1);
        else if (arg == "--benchmark_counters_tabular")
            tabular = true;
        else if (arg.starts_with("--benchmark_counters_tabular="))
            tabular = TruthyFlag(std::string(arg.substr(arg.find('=') + 1)));
    }
    const char *term = std::getenv("TERM");
    const bool useColour = colour == "auto"
                               ? ::isatty(STDOUT_FILENO) && term != nullptr && std::string_view(term) != "dumb"
                               : TruthyFlag(colour);
    int options = benchmark::ConsoleReporter::OO_None;
    if (useColour)
        options |= benchmark::ConsoleReporter::OO_Color;
    if (tabular)
        options |= benchmark::ConsoleReporter::OO_Tabular;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
}

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The median of the repetitions, when there are any, comes after them.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                Times[WithoutWarmUp(run.benchmark_name())] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            else if (run.aggregate_name == "median")
                Times[WithoutWarmUp(run.run_name.str())] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<TRatio> &ratios) const
    {
        std::printf("\n");
        for (const auto &[measured, baseline] : ratios) {
            const auto m = Times.find(measured);
            const auto b = Times.find(baseline);
            if (m == Times.end() || b == Times.end() || b->second.Real <= 0 || b->second.Processor <= 0)
                continue;
            std::printf("ratio %s / %s = %.2f", measured.c_str(), baseline.c_str(), m->second.Real / b->second.Real);
            if (measured.find("/manual_time") == std::string::npos)
                std::printf(" (processor time: %.2f)", m->second.Processor / b->second.Processor);
            std::printf("\n");
        }
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident memory of this run: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    }

private:
    struct TTimes {
        double Real, Processor;
    };
    std::map<std::string, TTimes> Times;
};

inline int RunWithRatios(int argc, char **argv, const std::vector<TRatio> &ratios)
{
    TRatioReporter reporter(OutputOptionsFrom(argc, argv));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(ratios);
    benchmark::Shutdown();
    return 0;
}
