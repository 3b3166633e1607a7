// quaymark_bench_writers: the generated plan of 14,000 containers written as
// BAPLIE 3.1 and 2.2 from the store, against decoding the plan in the same
// run (the aim: writing costs no more than reading).

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

#include "bench_rates.h"
#include "plan_generator.h"
#include "platform/progress.h"
#include "readers/baplie_reader.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "writers/baplie_writer.h"

namespace quaymark {
namespace {

// Both generated plans have this many containers, and Read accepts a decode only if the store ends
// with exactly this count.
constexpr int kShipContainers = 14000;

class WritersBench {
  public:
    WritersBench() : m_workspace(m_folder.Path()) {
        // Both plans come from the same options, seed 7 and 14,000 containers; the second differs
        // only in having version set to 3.
        PlanOptions options;
        options.seed = 7;
        options.containers = kShipContainers;
        m_plan22 = GeneratePlan(options);
        options.version = 3;
        m_plan31 = GeneratePlan(options);
    }

    bool Read(std::string_view bytes) {
        NoProgress progress;
        ReadTarget target{m_workspace.store, m_workspace.reference, m_workspace.dateTimeStyle,
                          progress};
        // A decode that reports Loaded but holds a different count still fails, so rates are never
        // figured on a partial plan.
        return DecodeBaplie(bytes, "bench", target).outcome == ReadOutcome::Loaded &&
               m_workspace.store.ContainerCount() == kShipContainers;
    }

    void Register() {
        // The 2.x and 3.1 decodes are the bases that PrintRatios divides the writes by.
        RegisterDecode("BM_ShipDecode2x", m_plan22);
        RegisterDecode("BM_ShipDecode31", m_plan31);
        // The 3.1 and 2.2 writes both start from the 2.x plan, and a third write makes 2.2 from
        // the 3.1 plan, so each write can be set against the decode of the plan it came from.
        RegisterWrite("BM_ShipWrite31", m_plan22, BaplieVersion::Version31);
        RegisterWrite("BM_ShipWrite22", m_plan22, BaplieVersion::Version22);
        RegisterWrite("BM_ShipWrite22From31", m_plan31, BaplieVersion::Version22);
    }

  private:
    void RegisterDecode(const char* name, const std::string& bytes) {
        // The lambda keeps this and a reference to a member string, so the WritersBench must
        // outlive RunSpecifiedBenchmarks, as it does in main.
        benchmark::RegisterBenchmark(name, [this, &bytes](benchmark::State& state) {
            // This first read runs untimed before the loop, and its result is not checked; every
            // timed read inside the loop is checked.
            Read(bytes);
            for (auto _ : state) {
                if (!Read(bytes)) {
                    state.SkipWithError("the plan did not read to all its containers");
                    break;
                }
            }
            SetPlanRates(state, bytes.size(), kShipContainers);
        })->Unit(benchmark::kMillisecond);
    }

    void RegisterWrite(const char* name, const std::string& plan, BaplieVersion version) {
        // Each write benchmark reads its own plan first, outside the timed loop, so the store
        // holds that plan whatever ran before.
        benchmark::RegisterBenchmark(name, [this, &plan, version](benchmark::State& state) {
            if (!Read(plan)) {
                state.SkipWithError("the plan did not read to all its containers");
                return;
            }
            std::size_t bytes = 0;
            for (auto _ : state) {
                const WrittenBaplie written =
                    WriteBaplie(m_workspace.store, {version, false, true});
                // The size of the last written output is what SetPlanRates receives; it stays 0 if
                // the loop never ran.
                bytes = written.bytes.size();
                // This keeps the compiler from dropping the write as unused.
                benchmark::DoNotOptimize(written.bytes.data());
            }
            SetPlanRates(state, bytes, kShipContainers);
        })->Unit(benchmark::kMillisecond);
    }

    test::TempFolder m_folder;
    Workspace m_workspace;
    std::string m_plan22;
    std::string m_plan31;
};

// The console report, then each writer against the decode of the same run.
class WritersReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            // Dividing by the unit's multiplier turns the millisecond figure into seconds, e.g. 12
            // ms becomes 0.012. PrintRatios multiplies by 1000 to print milliseconds again.
            const double cpu =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // operator[] inserts 0 for a new name, so 0 means no figure yet and the first real
            // pass always replaces it.
            double& best = m_cpu[run.run_name.function_name];
            if (best == 0 || cpu < best) best = cpu;
        }
    }

    void PrintRatios(std::ostream& out) const {
        out << "\nBest pass, CPU ms, and ratios within this run (aim: at most 1)\n";
        Ratio(out, "write 3.1 / decode 2.x plan", "BM_ShipWrite31", "BM_ShipDecode2x");
        Ratio(out, "write 2.2 / decode 2.x plan", "BM_ShipWrite22", "BM_ShipDecode2x");
        Ratio(out, "write 3.1 / decode 3.1 plan", "BM_ShipWrite31", "BM_ShipDecode31");
        Ratio(out, "write 2.2 from 3.1 / decode 3.1 plan", "BM_ShipWrite22From31",
              "BM_ShipDecode31");
    }

  private:
    void Ratio(std::ostream& out, const char* what, const char* task, const char* base) const {
        const auto t = m_cpu.find(task);
        const auto b = m_cpu.find(base);
        // A pair with either side filtered out or failed prints no line.
        if (t == m_cpu.end() || b == m_cpu.end()) return;
        // For example, 9 ms written against 12 ms decoded prints 0.75, inside the aim of at most
        // 1.
        out << "  " << what << ": " << t->second * 1000 << " / " << b->second * 1000
            << " ms = " << t->second / b->second << '\n';
    }

    std::map<std::string, double> m_cpu;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::WritersBench bench;
    bench.Register();
    quaymark::WritersReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
