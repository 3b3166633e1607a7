/*
 * Measures two lower bounds for reading a plan, run over every plan size in BenchPlans. The first
 * counts apostrophes with memchr. The second splits the plan into apostrophe-separated segments,
 * then plus-separated elements, then colon-separated components. SplitAt is the single splitter
 * behind SplitPlan. SplitPlan refills the caller's SplitBuffers on every call, and clear keeps
 * their capacity, so repeated iterations reuse the same storage. Both benchmarks report bytes and
 * containers per second through SetPlanRates.
 */
#include "baseline_bench.h"

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_rates.h"

namespace quaymark {

namespace {

// Appends the parts of text between separators (all of them, empty ones too).
void SplitAt(std::string_view text, char separator, std::vector<std::string_view>& parts) {
    // After each hit, begin moves one past the separator, and memchr only searches what remains.
    // The text after the last separator is appended when memchr finds nothing. Example: "a''b"
    // split at ' gives "a", "", "b", and an empty text gives one empty part.
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (;;) {
        const void* found = std::memchr(begin, separator, static_cast<std::size_t>(end - begin));
        if (!found) {
            parts.emplace_back(begin, static_cast<std::size_t>(end - begin));
            return;
        }
        const char* at = static_cast<const char*>(found);
        parts.emplace_back(begin, static_cast<std::size_t>(at - begin));
        begin = at + 1;
    }
}

}  // namespace

std::size_t CountApostrophes(std::string_view bytes) {
    std::size_t count = 0;
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    // Each hit moves begin one past that apostrophe, so each one is counted once and the loop
    // stops when the remainder holds none.
    while (const void* found = std::memchr(begin, '\'', static_cast<std::size_t>(end - begin))) {
        ++count;
        begin = static_cast<const char*>(found) + 1;
    }
    return count;
}

std::size_t SplitPlan(std::string_view bytes, SplitBuffers& buffers) {
    buffers.segments.clear();
    SplitAt(bytes, '\'', buffers.segments);
    std::size_t components = 0;
    for (std::string_view segment : buffers.segments) {
        // Elements and components are cleared for every segment, so components.size() counts only
        // this segment, and the running total is kept in components. A plan ending in an
        // apostrophe leaves a trailing empty segment, which still adds one empty component.
        buffers.elements.clear();
        buffers.components.clear();
        SplitAt(segment, '+', buffers.elements);
        for (std::string_view element : buffers.elements) {
            SplitAt(element, ':', buffers.components);
        }
        components += buffers.components.size();
    }
    return components;
}

void RegisterBaselineBenchmarks(const BenchPlans& plans) {
    auto* memchrBench =
        benchmark::RegisterBenchmark("BM_MemchrApostrophes", [&plans](benchmark::State& state) {
            int containers = static_cast<int>(state.range(0));
            std::string_view bytes = plans.Plan(containers);
            for (auto _ : state) benchmark::DoNotOptimize(CountApostrophes(bytes));
            SetPlanRates(state, bytes.size(), containers);
        });
    auto* splitBench =
        benchmark::RegisterBenchmark("BM_SplitSegments", [&plans](benchmark::State& state) {
            int containers = static_cast<int>(state.range(0));
            std::string_view bytes = plans.Plan(containers);
            SplitBuffers buffers;
            for (auto _ : state) benchmark::DoNotOptimize(SplitPlan(bytes, buffers));
            SetPlanRates(state, bytes.size(), containers);
        });
    // Each size becomes one argument, read back as state.range(0) and passed to Plan, whose
    // map::at throws for a size that was not generated.
    for (int containers : plans.Sizes()) {
        memchrBench->Arg(containers);
        splitBench->Arg(containers);
    }
    memchrBench->Unit(benchmark::kMillisecond);
    splitBench->Unit(benchmark::kMillisecond);
}

}  // namespace quaymark
