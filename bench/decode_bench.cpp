/*
 * Registers three decode benchmarks over each plan size, all decoding into one shared Workspace
 * through Decode. Decode wraps DecodeBaplie with a NoProgress object. DecodesAll is the check run
 * on every timed pass, and a run stops with an error at the first failure. Plans and workspace are
 * captured by reference, so both must outlive the benchmark run.
 */
#include "decode_bench.h"

#include <benchmark/benchmark.h>

#include "bench_rates.h"
#include "readers/baplie_reader.h"

namespace quaymark {

namespace {

// The count matters as well as the outcome: a decode that reports Loaded but keeps fewer or more
// units than the plan was generated with fails this check.
bool DecodesAll(Workspace& workspace, std::string_view bytes, int containers) {
    return Decode(workspace, bytes).outcome == ReadOutcome::Loaded &&
           workspace.store.ContainerCount() == containers;
}

}  // namespace

// The target only refers to objects of the workspace and to this call's progress, so it is built
// afresh for every decode.
ReadReport Decode(Workspace& workspace, std::string_view bytes) {
    NoProgress progress;
    ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, progress};
    return DecodeBaplie(bytes, "bench.edi", target);
}

void RegisterDecodeBenchmarks(const BenchPlans& plans, Workspace& workspace) {
    auto* decodeBench = benchmark::RegisterBenchmark(
        "BM_DecodeBaplie", [&plans, &workspace](benchmark::State& state) {
            int containers = static_cast<int>(state.range(0));
            std::string_view bytes = plans.Plan(containers);
            // Untimed: the store's memory has held this plan once, so even a
            // single timed pass sees the repeated-decode case.
            Decode(workspace, bytes);
            for (auto _ : state) {
                if (!DecodesAll(workspace, bytes, containers)) {
                    state.SkipWithError("the generated plan did not decode to all its containers");
                    break;
                }
            }
            SetPlanRates(state, bytes.size(), containers);
        });
    // The first decode of a fresh program: the store's memory is new and every
    // page of it is touched for the first time.
    auto* freshBench = benchmark::RegisterBenchmark(
        "BM_DecodeFreshStore", [&plans, &workspace](benchmark::State& state) {
            int containers = static_cast<int>(state.range(0));
            std::string_view bytes = plans.Plan(containers);
            for (auto _ : state) {
                state.PauseTiming();
                // Assigning a default-constructed store outside the timed region gives each timed
                // decode new store memory. Afterwards the shared workspace holds only the last
                // decoded plan.
                workspace.store = CargoStore();
                state.ResumeTiming();
                if (!DecodesAll(workspace, bytes, containers)) {
                    state.SkipWithError("the generated plan did not decode to all its containers");
                    break;
                }
            }
            SetPlanRates(state, bytes.size(), containers);
        });
    auto* version3Bench = benchmark::RegisterBenchmark(
        "BM_DecodeBaplie3", [&plans, &workspace](benchmark::State& state) {
            int containers = static_cast<int>(state.range(0));
            // Plan3 holds the same cargo as Plan, so DecodesAll compares against the same
            // container count.
            std::string_view bytes = plans.Plan3(containers);
            Decode(workspace, bytes);
            for (auto _ : state) {
                if (!DecodesAll(workspace, bytes, containers)) {
                    state.SkipWithError("the generated 3.x plan did not decode to all its units");
                    break;
                }
            }
            SetPlanRates(state, bytes.size(), containers);
        });
    // All three benchmarks get the same arguments, so each size has a BAPLIE, fresh-store and 3.x
    // result to compare.
    for (int containers : plans.Sizes()) {
        decodeBench->Arg(containers);
        freshBench->Arg(containers);
        version3Bench->Arg(containers);
    }
    decodeBench->Unit(benchmark::kMillisecond);
    freshBench->Unit(benchmark::kMillisecond);
    version3Bench->Unit(benchmark::kMillisecond);
}

}  // namespace quaymark
