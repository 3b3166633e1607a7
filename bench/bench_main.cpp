// quaymark_bench: in-process benchmarks on generated plans, with the ratios of
// the decode to the memchr and split baselines printed at the end.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "baseline_bench.h"
#include "bench_plans.h"
#include "decode_bench.h"
#include "hostile_bench.h"
#include "platform/program_folder.h"
#include "ratio_reporter.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace {

// A fresh program folder for the decode's log file, removed at the end.
using ScratchFolder = quaymark::test::TempFolder;

// The build's reference files, so port and ISO look-ups cost what they cost
// in the program; the decode still runs without them.
void LoadReferenceFiles(quaymark::Workspace& workspace, const std::filesystem::path& folder) {
    std::filesystem::path types = folder / "ISOTypes.Dat";
    std::filesystem::path ports = folder / "ISOPorts.dat";
    bool typesFound =
        std::filesystem::exists(types) && workspace.reference.LoadIsoTypes(types).found;
    bool portsFound = std::filesystem::exists(ports) && workspace.reference.LoadPorts(ports).found;
    benchmark::AddCustomContext("ISOTypes.Dat", typesFound ? types.string() : "not loaded");
    benchmark::AddCustomContext(
        "ISOPorts.dat",
        portsFound ? std::to_string(workspace.reference.PortCount()) + " ports" : "not loaded");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    quaymark::BenchPlans plans({1000, 14000, 100000});
    quaymark::HostilePlans hostile;
    for (int containers : plans.Sizes()) {
        benchmark::AddCustomContext("plan of " + std::to_string(containers) + " containers",
                                    std::to_string(plans.Plan(containers).size()) + " bytes");
    }
    ScratchFolder folder;
    quaymark::Workspace workspace(folder.Path());
    LoadReferenceFiles(workspace, quaymark::ExecutableFolder());

    quaymark::RegisterBaselineBenchmarks(plans);
    quaymark::RegisterDecodeBenchmarks(plans, workspace);
    quaymark::RegisterHostileBenchmarks(hostile, workspace);

    quaymark::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    reporter.PrintHostileRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
