#pragma once

// For a benchmark registered with UseManualTime(): runs `prepare` untimed and
// times `measured` alone, every iteration. Two clock reads cost tens of
// nanoseconds, far less than PauseTiming/ResumeTiming. Returns the total
// seconds measured, for a cost per item.

#include <benchmark/benchmark.h>

#include <chrono>

template <class Prepare, class Measured>
double TimeEach(benchmark::State &state, Prepare prepare, Measured measured)
{
    double total = 0;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        measured();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    return total;
}

// Nanoseconds per item over the whole run, as a counter printed beside it.
inline benchmark::Counter NanosecondsEach(const benchmark::State &state, double totalSeconds, double itemsPerIteration)
{
    return benchmark::Counter(totalSeconds * 1e9 / (static_cast<double>(state.iterations()) * itemsPerIteration));
}
