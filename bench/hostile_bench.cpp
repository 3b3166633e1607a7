/*
 * Registers two benchmarks for each hostile plan. One times a split of the plan's bytes as a
 * baseline, and the other times a full decode of the same bytes into the shared workspace, so the
 * two sit side by side. The lambdas keep a view of each plan's bytes and a reference to the
 * workspace, so the plans and the workspace must outlive the benchmark run.
 */
#include "hostile_bench.h"

#include <benchmark/benchmark.h>

#include <functional>

#include "baseline_bench.h"
#include "decode_bench.h"

namespace quaymark {

namespace {

using DecodedWhole = std::function<bool(const ReadReport&, const CargoStore&)>;

// The arg only labels each run with the plan's size; neither lambda reads state.range.
void RegisterPair(const std::string& name, int arg, std::string_view bytes,
                  const DecodedWhole& decodedWhole, Workspace& workspace) {
    benchmark::RegisterBenchmark(
        ("BM_Split" + name).c_str(),
        [bytes](benchmark::State& state) {
            SplitBuffers buffers;
            for (auto _ : state) benchmark::DoNotOptimize(SplitPlan(bytes, buffers));
            // Bytes per pass times the number of passes gives the figure reported as bytes per
            // second.
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                    static_cast<std::int64_t>(bytes.size()));
        })
        ->Arg(arg)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ("BM_Decode" + name).c_str(),
        [bytes, decodedWhole, &workspace](benchmark::State& state) {
            // Untimed: the store's memory has held this plan once, so a
            // single timed pass of a large plan is not all first touches.
            Decode(workspace, bytes);
            for (auto _ : state) {
                ReadReport result = Decode(workspace, bytes);
                // A decode that does not come out whole ends the run with an error at once, so a
                // short decode is never reported as a fast one.
                if (!decodedWhole(result, workspace.store)) {
                    state.SkipWithError("the hostile plan did not decode whole");
                    break;
                }
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                    static_cast<std::int64_t>(bytes.size()));
        })
        ->Arg(arg)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

HostilePlans::HostilePlans() {
    // Megabytes are decimal here: 1 gives 1,000,000 bytes and 8 gives 8,000,000.
    for (int megabytes : {1, 8})
        cutFreeText.emplace(megabytes, MakeCutFreeTextPlan(megabytes * 1000000u));
    for (int segments : {50000, 200000})
        breakBulkRun.emplace(segments, MakeBreakBulkRunPlan(segments));
}

void RegisterHostileBenchmarks(const HostilePlans& plans, Workspace& workspace) {
    for (const auto& [megabytes, plan] : plans.cutFreeText) {
        // The count is copied into the check, which runs only later, when the benchmark does.
        const int containers = plan.containers;
        RegisterPair(
            "CutFreeText", megabytes, plan.bytes,
            [containers](const ReadReport& result, const CargoStore& store) {
                // No unrecognised segments means every cut piece was taken into the text.
                return result.outcome == ReadOutcome::Loaded && result.unrecognisedCount == 0 &&
                       store.ContainerCount() == containers;
            },
            workspace);
    }
    for (const auto& [segments, plan] : plans.breakBulkRun) {
        RegisterPair(
            "BreakBulkRun", segments, plan,
            [](const ReadReport& result, const CargoStore& store) {
                // The run has two slots, so the check asks for two containers whatever the number
                // of repeated segments.
                return result.outcome == ReadOutcome::Loaded && store.ContainerCount() == 2;
            },
            workspace);
    }
}

}  // namespace quaymark
