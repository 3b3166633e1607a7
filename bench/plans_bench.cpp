// quaymark_bench_plans: the bay plan windows on a generated plan of 14,000
// containers, driven offscreen: opening the bay plan window (criterion value
// lists, bay entries, the first entry filled and drawn), stepping to the next
// bay, opening the full cargo plan, and every bay, deck and hold, written as
// a PDF file. The baseline of the same run is the decode of the same plan;
// the end of the run prints each figure as a ratio to it.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/plans/bay_plan_window.h"
#include "gui/plans/full_plan_window.h"
#include "gui/plans/plan_picture.h"
#include "gui/preview/print_targets.h"
#include "plan_generator.h"
#include "plans/bay_plan_page.h"
#include "platform/program_folder.h"
#include "render/pdf_surface.h"
#include "reports/print_pages.h"
#include "session/open_plan.h"
#include "silent_ui.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kContainers = 14000;

// Every message is answered No and every input box returns empty, so the windows never wait on a
// user.
class NoBoxes : public MessageBoxes {
  public:
    MessageAnswer ShowMessage(QWidget*, MessageKind, const QString&, const QString&) override {
        return MessageAnswer::No;
    }
    QString InputBox(QWidget*, const QString&, const QString&) override { return {}; }
};

class NoFileDialogs : public FileDialogs {
  public:
    // An empty name means no file was chosen.
    std::string GetFileName(QWidget*, bool, std::string_view, const std::filesystem::path&,
                            std::string_view) override {
        return {};
    }
};

class NoColours : public ColourPicker {
  public:
    std::optional<BgrColor> Pick(QWidget*, BgrColor) override { return std::nullopt; }
};

struct Bench {
    // Members are built in declaration order: folder before workspace, and files and workspace
    // before targets. These initialisers depend on that order.
    Bench() : workspace(folder.Path()), targets(files, workspace) {
        PlanOptions options;
        options.containers = kContainers;
        options.seed = 2024;
        path = folder.Write("plan.edi", GeneratePlan(options)).string();
        const std::filesystem::path bin = ExecutableFolder();
        // The results of both loads are not checked; the run goes on with whatever reference data
        // was found.
        workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
        workspace.reference.LoadPorts(bin / "ISOPorts.dat");
        loaded = Open();
    }

    bool Open() {
        SessionUi session = ui.Ui();
        return OpenPlan(workspace, session, path, nullptr).Loaded();
    }

    PlanWindowServices Services() { return {workspace, boxes, files, targets, colours}; }

    test::TempFolder folder;
    Workspace workspace;
    SilentUi ui;
    NoBoxes boxes;
    NoFileDialogs files;
    QtPrintTargets targets;
    NoColours colours;
    std::string path;
    bool loaded = false;
};

// Built on first use, which happens before any timed loop, so generating and decoding the plan are
// never timed.
Bench& Plan() {
    static Bench bench;
    return bench;
}

void BM_DecodePlan(benchmark::State& state) {
    Bench& bench = Plan();
    // Each pass decodes the same file again into the same workspace.
    for (auto _ : state) benchmark::DoNotOptimize(bench.Open());
    // Shows the count of the last decode, which should be 14,000.
    state.counters["containers"] = bench.workspace.store.ContainerCount();
}

void BM_OpenBayPlanWindow(benchmark::State& state) {
    Bench& bench = Plan();
    int entries = 0;
    for (auto _ : state) {
        // The window is built and destroyed inside the pass, so construction and teardown are both
        // timed.
        BayPlanWindow window(bench.Services(), "(All)");
        entries = static_cast<int>(window.Entries().size());
        benchmark::DoNotOptimize(window.Picture().Picture().constBits());
    }
    state.counters["entries"] = entries;
}

// ">" from the first entry to the last, then back to the first.
void BM_NextBay(benchmark::State& state) {
    Bench& bench = Plan();
    // One window serves every pass, so a pass costs only the step and its picture.
    BayPlanWindow window(bench.Services(), "(All)");
    const auto& controls = window.GetControls();
    for (auto _ : state) {
        // Once the last entry disables the button, one pass goes back to index 0 instead of
        // clicking. With 3 entries, a cycle is two clicks and one jump back.
        if (controls.next->isEnabled())
            controls.next->click();
        else
            controls.bay->setCurrentIndex(0);
        benchmark::DoNotOptimize(window.Picture().Picture().constBits());
    }
}

void BM_OpenFullPlanWindow(benchmark::State& state) {
    Bench& bench = Plan();
    int pages = 0;
    for (auto _ : state) {
        FullPlanWindow window(bench.Services());
        pages = window.Layout().PageCount();
        benchmark::DoNotOptimize(window.Picture().Picture().constBits());
    }
    state.counters["pages"] = pages;
}

// What quaymark-cli plan --kind bay -o writes once the plan is open.
void BM_AllBaysPdf(benchmark::State& state) {
    Bench& bench = Plan();
    CargoStore& store = bench.workspace.store;
    const QString file = QString::fromStdString(bench.folder.File("bays.pdf").string());
    int pages = 0;
    for (auto _ : state) {
        // The colour table, criterion values, bay sort, entries and lists are all rebuilt inside
        // the pass, as a command run on an open plan would.
        const ColourTable colours = LoadColourTable(bench.workspace.settings);
        const CriterionValues values(store);
        // SortByBay takes the shared store itself, the one the other benchmarks also read; this
        // benchmark is registered last.
        SortByBay(store);
        const std::vector<BayEntry> entries = BuildBayEntries(store);
        std::vector<int> all(entries.size());
        // Selects every entry: 3 entries give {0, 1, 2}.
        for (std::size_t e = 0; e < all.size(); ++e) all[e] = static_cast<int>(e);
        const BayPlanLists lists = ComputeBayPlanLists(store);
        BayPlanReport report({store, colours, values, {}, 1, false}, lists, entries, all,
                             BaySides::Both, 0);
        // Each pass writes bays.pdf again in the scratch folder.
        PdfSurface pdf(file, PlanPageLayout());
        pages = report.Paginate(pdf);
        // Prints from page 1 to the count that Paginate returned.
        PrintReportPages(pdf, report, pages, 1, pages);
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_DecodePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBayPlanWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextBay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullPlanWindow)->Unit(benchmark::kMillisecond);
// A single pass, so its time is also its best.
BENCHMARK(BM_AllBaysPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The console report, then each benchmark's best pass against the decode of
// the same run.
class PlanRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as mean and median are skipped, and so are runs with zero
            // passes, which would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // With repetitions a name comes back several times; only its smallest per-pass real
            // time is kept.
            auto [it, added] = m_best.emplace(run.run_name.function_name, seconds);
            if (!added) it->second = std::min(it->second, seconds);
        }
    }
    void PrintRatios(std::ostream& out) const {
        const auto decode = m_best.find("BM_DecodePlan");
        // Without a decode figure, as when a filter leaves BM_DecodePlan out, nothing is printed.
        if (decode == m_best.end()) return;
        out << "\nAgainst the decode of the same plan (" << decode->second * 1000 << " ms):\n";
        // The decode itself shows as 1 x. A decode of 40 ms and a window of 120 ms prints as 3 x
        // decode.
        for (const auto& [name, seconds] : m_best) {
            out << "  " << name << ": " << seconds * 1000 << " ms = " << seconds / decode->second
                << " x decode\n";
        }
    }

  private:
    std::map<std::string, double> m_best;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes its own options out of argc and argv first, and the benchmark library
    // then parses what is left. Any argument that neither one knows exits with 1.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::PlanRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed once, after every benchmark has run.
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
