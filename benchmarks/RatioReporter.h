#pragma once

// Prints Google Benchmark's usual table, then each named pair's ratio of real
// times: the two sides ran one after the other in this very run, so the ratio
// holds on any machine even where the absolute figures do not.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

using TRatio = std::pair<std::string, std::string>; // measured, baseline

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                RealTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<TRatio> &ratios) const
    {
        std::printf("\n");
        for (const auto &[measured, baseline] : ratios) {
            const auto m = RealTimes.find(measured);
            const auto b = RealTimes.find(baseline);
            if (m != RealTimes.end() && b != RealTimes.end() && b->second > 0)
                std::printf("ratio %s / %s = %.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
        }
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident memory of this run: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    }

private:
    std::map<std::string, double> RealTimes;
};

inline int RunWithRatios(int argc, char **argv, const std::vector<TRatio> &ratios)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(ratios);
    benchmark::Shutdown();
    return 0;
}
