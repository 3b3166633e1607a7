// quaymark_bench_compare: two plans of 14,000 containers compared, the later
// one with 1 % of the units removed, 1 % added, 1 % moved and 1 % changed,
// against the decode of one of them in the same run.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "bench_plans.h"
#include "compare/comparison_output.h"
#include "compare/plan_comparison.h"
#include "decode_bench.h"
#include "platform/numbers.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kContainers = 14000;

void CopyUnit(const CargoStore& from, int n, CargoStore& to) {
    const int m = to.OpenContainer();
    for (int f = 0; f < kFieldCount; ++f) to.SetField(m, f, from.Field(n, f));
    for (int f = 0; f < kDgFieldCount; ++f) to.SetDgField(m, f, from.DgField(n, f));
}

// The later plan: every hundredth unit gone, the next one restowed into a
// bay the ship does not use, the next one heavier, the next one joined by a
// new unit in another unused bay.
void MakeLaterPlan(const CargoStore& earlier, CargoStore& later) {
    later.ResetStore();
    later.HeaderInfo() = earlier.HeaderInfo();
    for (int n = 1; n <= earlier.ContainerCount(); ++n) {
        switch (n % 100) {
            case 0:
                continue;
            case 1: {
                CopyUnit(earlier, n, later);
                const int m = later.ContainerCount();
                const std::string slot = "A" + std::string(earlier.Field(n, FieldSlot)).substr(1);
                later.SetField(m, FieldSlot, slot);
                later.SetField(m, FieldBay, slot.substr(0, 3));
                break;
            }
            case 2: {
                CopyUnit(earlier, n, later);
                const int m = later.ContainerCount();
                later.SetField(m, FieldWeight,
                               IntText(static_cast<long long>(
                                   LeadingNumber(earlier.Field(n, FieldWeight)) + 1000)));
                break;
            }
            case 3: {
                CopyUnit(earlier, n, later);
                CopyUnit(earlier, n, later);
                const int m = later.ContainerCount();
                later.SetField(m, FieldContainerId, "ADDU" + IntText(1000000 + n));
                later.SetField(m, FieldSlot,
                               "B" + std::string(earlier.Field(n, FieldSlot)).substr(1));
                break;
            }
            default:
                CopyUnit(earlier, n, later);
        }
    }
}

struct Plans {
    Plans() : plans({kContainers}), earlier(folder.Path()) {
        Decode(earlier, plans.Plan(kContainers));
        MakeLaterPlan(earlier.store, later);
    }
    BenchPlans plans;
    test::TempFolder folder;
    Workspace earlier;
    CargoStore later;
};

Plans& ThePlans() {
    static Plans plans;
    return plans;
}

void BM_DecodeBaplie(benchmark::State& state) {
    Workspace workspace(ThePlans().folder.Path());
    const std::string_view bytes = ThePlans().plans.Plan(kContainers);
    Decode(workspace, bytes);
    for (auto _ : state) benchmark::DoNotOptimize(Decode(workspace, bytes));
}

void BM_ComparePlans(benchmark::State& state) {
    const Plans& plans = ThePlans();
    for (auto _ : state) {
        const PlanComparison comparison = ComparePlans(plans.earlier.store, plans.later);
        if (comparison.counts.removed != kContainers / 100) {
            state.SkipWithError("the later plan does not lack 1 % of the units");
            break;
        }
        benchmark::DoNotOptimize(comparison.units.data());
    }
}

// What the command line does after the two decodes: compare and write JSON.
void BM_ComparePlansToJson(benchmark::State& state) {
    const Plans& plans = ThePlans();
    for (auto _ : state) {
        const PlanComparison comparison = ComparePlans(plans.earlier.store, plans.later);
        benchmark::DoNotOptimize(ComparisonJson(comparison, {"old.edi", "new.edi"}).size());
    }
}

BENCHMARK(BM_DecodeBaplie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparePlans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparePlansToJson)->Unit(benchmark::kMillisecond);

// The console report, then each comparison against the decode of this run.
class CompareRatios : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0) m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios(std::ostream& out) const {
        const auto decode = m_ms.find("BM_DecodeBaplie");
        if (decode == m_ms.end() || decode->second <= 0) return;
        out << "\nComparison of two " << kContainers
            << "-container plans against the decode of one (ms, ratio):\n";
        for (const auto& [name, ms] : m_ms) {
            if (name == decode->first) continue;
            out << "  " << name << ": " << ms << " ms, " << ms / decode->second << " x decode ("
                << decode->second << " ms)\n";
        }
    }

  private:
    std::map<std::string, double> m_ms;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::ThePlans();  // the plans are made before anything is timed
    quaymark::CompareRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
