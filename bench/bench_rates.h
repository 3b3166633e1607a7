#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace quaymark {

// Bytes per second and containers per second of a benchmark over one plan.
inline void SetPlanRates(benchmark::State& state, std::size_t bytes, int containers) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    state.counters["containers"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * containers, benchmark::Counter::kIsRate);
}

}  // namespace quaymark
