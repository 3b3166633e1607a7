// quaymark_bench_window: the main window as the user waits for it, driven
// offscreen with its real views: File > Open until the window is painted, a
// header-click sort, a filter choice and Remove Filter, each including the
// repaint. The baseline of the same run is the core's decode plus both grids
// without a window; the window's open is reported as a ratio to it.

#include <QAction>
#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "plan_generator.h"
#include "platform/program_folder.h"
#include "session/open_plan.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "silent_ui.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

// Each size becomes a plan file in Bench and an argument of every benchmark, and PrintRatios walks
// the same list.
constexpr int kSizes[] = {1000, 14000, 100000};

// Every message is answered No and every input box returns an empty string, so no command waits on
// a user.
class NoBoxes : public MessageBoxes {
  public:
    MessageAnswer ShowMessage(QWidget*, MessageKind, const QString&, const QString&) override {
        return MessageAnswer::No;
    }
    QString InputBox(QWidget*, const QString&, const QString&) override { return {}; }
};

// Every file dialog returns an empty name at once, so no command opens a dialog or blocks.
class NoFileDialogs : public FileDialogs {
  public:
    std::string GetFileName(QWidget*, bool, std::string_view, const std::filesystem::path&,
                            std::string_view) override {
        return {};
    }
};

struct Bench {
    // workspace is built from folder.Path() and run from workspace; this works because the members
    // are declared in that order: folder, workspace, run.
    Bench() : workspace(folder.Path()), run(workspace) {
        for (int containers : kSizes) {
            PlanOptions options;
            options.containers = containers;
            // A fixed seed makes each run generate the same plans, so figures can be compared from
            // run to run.
            options.seed = 2024;
            // plans maps the container count to the written file's path, e.g. 14000 to
            // plan14000.edi in the temporary folder.
            plans.emplace(
                containers,
                folder.Write("plan" + std::to_string(containers) + ".edi", GeneratePlan(options))
                    .string());
        }
        const std::filesystem::path bin = ExecutableFolder();
        // These tables are loaded before the window is made, and BM_CoreOpen copies them, so the
        // core and the window look up the same types and ports.
        workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
        workspace.reference.LoadPorts(bin / "ISOPorts.dat");
        window = std::make_unique<MainWindow>(workspace, run, boxes, files, MainLayout::Normal);
        window->show();
        // The first show and paint happen here, outside any timed loop.
        QCoreApplication::processEvents();
    }

    // Everything the user waits for after a command: pending view updates
    // applied and the window painted. Updates that the first pass posts (a
    // view's layout posting its repaint) are handled by the second.
    void Painted() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    bool Open(int containers) {
        // The window's own Ui is used, so the open updates its panes and views as File > Open
        // does, and the paint that follows is part of each Open.
        SessionUi ui = window->Ui();
        const bool loaded = OpenPlan(workspace, ui, plans.at(containers), nullptr).Loaded();
        Painted();
        return loaded;
    }

    test::TempFolder folder;
    Workspace workspace;
    ProgramRun run;
    NoBoxes boxes;
    NoFileDialogs files;
    std::unique_ptr<MainWindow> window;
    std::map<int, std::string> plans;
};

// Made on first use; released before the application object goes, as its
// windows must.
std::unique_ptr<Bench>& SharedSlot() {
    // The Bench is held in a unique_ptr rather than as a plain static, so RunWindowBenchmarks can
    // reset it while the QApplication in main still exists.
    static std::unique_ptr<Bench> bench;
    return bench;
}

Bench& Shared() {
    std::unique_ptr<Bench>& bench = SharedSlot();
    // The first benchmark to run builds it, writing the plan files and showing the window before
    // its timed loop starts.
    if (!bench) bench = std::make_unique<Bench>();
    return *bench;
}

// The core alone: decode and both grids, as File > Open computes them.
void BM_CoreOpen(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    // This workspace is separate from the window's and shares only the reference tables, so the
    // core baseline never touches the window's store.
    Workspace workspace(bench.folder.Path());
    workspace.reference = bench.workspace.reference;
    SilentUi silent;
    // The grids are made once; each pass clears the container grid before showing the plan again.
    Grid portGrid;
    ContainerGrid containerGrid(workspace.store, workspace.reference, silent.Ui());
    for (auto _ : state) {
        SessionUi ui = silent.Ui();
        if (!OpenPlan(workspace, ui, bench.plans.at(containers), nullptr).Loaded()) {
            // The break leaves the loop after SkipWithError, so a failed load reports an error
            // instead of a time.
            state.SkipWithError("the plan did not load");
            break;
        }
        FillMainGrid(workspace.store, workspace.reference, portGrid, silent);
        containerGrid.Clear();
        containerGrid.ShowLoadedPlan();
    }
}

void BM_WindowOpen(benchmark::State& state) {
    Bench& bench = Shared();
    const int containers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!bench.Open(containers)) {
            state.SkipWithError("the plan did not load");
            break;
        }
    }
}

// Clicks alternate between Container Id and Weight, so each sorts anew.
void BM_WindowHeaderSort(benchmark::State& state) {
    Bench& bench = Shared();
    // The plan is opened untimed; if the open fails, SkipWithError before the loop keeps the loop
    // from running.
    if (!bench.Open(static_cast<int>(state.range(0)))) state.SkipWithError("the plan did not load");
    int click = 0;
    for (auto _ : state) {
        // ++click counts 1, 2, 3 and so on, so the first pass sorts by Container Id, the second by
        // Weight, and the two alternate from there.
        emit bench.window->ContainerView()->HeaderClicked(++click % 2 ? FieldContainerId
                                                                      : FieldWeight);
        bench.Painted();
    }
}

void ChooseFilter(Bench& bench, int column, const std::string& value) {
    // The filter list is opened on the column before the choice is emitted, as a user picks from
    // it.
    bench.window->Containers().OpenFilterList(column);
    emit bench.window->FilterList()->Chosen(value);
    bench.Painted();
}

void BM_WindowFilterChoice(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.Open(static_cast<int>(state.range(0)))) state.SkipWithError("the plan did not load");
    for (auto _ : state) {
        // The filter is removed untimed, so each timed choice filters the full plan rather than a
        // view that is already filtered.
        state.PauseTiming();
        bench.window->Menus().removeFilter->trigger();
        bench.Painted();
        state.ResumeTiming();
        ChooseFilter(bench, FieldSize, "40");
    }
}

void BM_WindowRemoveFilter(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.Open(static_cast<int>(state.range(0)))) state.SkipWithError("the plan did not load");
    for (auto _ : state) {
        // This mirrors BM_WindowFilterChoice: the filter is set untimed, so each timed Remove
        // Filter starts from the filtered view.
        state.PauseTiming();
        ChooseFilter(bench, FieldSize, "40");
        state.ResumeTiming();
        bench.window->Menus().removeFilter->trigger();
        bench.Painted();
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int containers : kSizes) benchmark->Arg(containers);
    // UseRealTime measures wall-clock time, which includes event handling and painting. It also
    // adds "/real_time" to each name, and PrintRatios relies on that suffix.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_CoreOpen)->Apply(Sizes);
BENCHMARK(BM_WindowOpen)->Apply(Sizes);
BENCHMARK(BM_WindowHeaderSort)->Apply(Sizes);
BENCHMARK(BM_WindowFilterChoice)->Apply(Sizes);
BENCHMARK(BM_WindowRemoveFilter)->Apply(Sizes);

// The console report, then each window figure against the core's open of
// the same size and run.
class WindowRatios : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skipped runs, such as a failed open, and runs with no iterations are left out of the
            // ratios.
            if (run.error_occurred || run.iterations == 0) continue;
            const std::string name = run.benchmark_name();
            const double ms = run.GetAdjustedRealTime();
            // m_best[name] inserts 0 for a new name, so 0 means no figure yet. The name keeps its
            // arguments, e.g. "BM_WindowOpen/14000/real_time".
            auto& best = m_best[name];
            if (best == 0 || ms < best) best = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios(std::ostream& out) const {
        out << "\nwindow figures against the core's decode plus grids of the same run (real "
               "time)\n";
        for (int containers : kSizes) {
            // For example, 14000 gives "/14000/real_time", which matches the names recorded in
            // ReportRuns.
            const std::string size = "/" + std::to_string(containers) + "/real_time";
            const auto core = m_best.find("BM_CoreOpen" + size);
            if (core == m_best.end()) continue;
            out << containers << " containers: core open " << core->second << " ms";
            for (const char* name : {"BM_WindowOpen", "BM_WindowHeaderSort",
                                     "BM_WindowFilterChoice", "BM_WindowRemoveFilter"}) {
                const auto found = m_best.find(name + size);
                if (found == m_best.end()) continue;
                // name + 3 drops the "BM_" prefix, so BM_WindowOpen prints as WindowOpen. A core
                // open of 20 ms and a window open of 50 ms print x2.5.
                out << "; " << (name + 3) << " " << found->second << " ms (x"
                    << found->second / core->second << ")";
            }
            out << '\n';
        }
    }

  private:
    std::map<std::string, double> m_best;
};

int RunWindowBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    WindowRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    // The Bench and its MainWindow are destroyed here, before the QApplication in main goes out of
    // scope.
    SharedSlot().reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    // The platform is set only when unset, so one given in the environment wins. It must come
    // before the QApplication, which picks its platform when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes argc by reference and removes the Qt options it recognises, so
    // benchmark::Initialize sees only the rest.
    QApplication app(argc, argv);
    return quaymark::RunWindowBenchmarks(argc, argv);
}
