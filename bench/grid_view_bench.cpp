// quaymark_bench_grid_view: what the user waits for in a grid window, on a
// container grid of 15 columns and 1,000, 14,000 and 100,000 rows shown in a
// real GridView (offscreen) at the main window's size: a refill as the
// container grid makes it, a header sort, and a repaint. Each is set against
// the core Grid doing the same work without a view, in the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "gui/grid/grid_view.h"

namespace quaymark {
namespace {

constexpr int kSizes[] = {1000, 14000, 100000};
constexpr int kFixedRows = 2;
constexpr int kCols = 15;
// The container grid of the main window at its normal size, in pixels.
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 330;

// The body of a container grid of rows rows: the texts of each row, in the
// shapes and spread of a real plan (ports repeat, container ids and slots do
// not), made once before anything is timed.
std::vector<std::array<std::string, kCols>> ContainerRows(int rows) {
    static const char* const ports[] = {"NLRTM", "DEHAM", "BEANR", "GBFXT",
                                        "ESALG", "CNSHA", "SGSIN"};
    static const char* const types[] = {"GP", "HC", "RF", "TK", "OT"};
    std::vector<std::array<std::string, kCols>> body(rows);
    unsigned seed = 2024;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int i = 0; i < rows; ++i) {
        const int bay = 1 + 2 * int(next() % 45);
        char slot[16];
        std::snprintf(slot, sizeof slot, "%03d%02d%02d", bay, int(next() % 20),
                      2 + 2 * int(next() % 45));
        std::array<std::string, kCols>& cells = body[i];
        cells[0] = ports[next() % 7];
        cells[1] = std::string(slot, 3);
        cells[2] = slot;
        cells[3] = "MSCU" + std::to_string(1000000 + i);
        cells[4] = next() % 3 ? "40" : "20";
        cells[5] = std::to_string(2200 + next() % 28000);
        cells[6] = types[next() % 5];
        cells[7] =
            next() % 12 ? "" : std::to_string(1 + next() % 9) + "." + std::to_string(next() % 4);
        cells[8] = cells[6] == "RF" ? "-18.0 C" : "";
        cells[9] = next() % 2 ? "9'6" : "8'6";
        cells[10] = next() % 5 ? "FL" : "MT";
        cells[11] = ports[next() % 7];
        cells[12] = next() % 9 ? "" : ports[next() % 7];
        cells[13] = next() % 2 ? "MSC" : "MAEU";
        cells[14] = next() % 20 ? "" : ports[next() % 7];
    }
    return body;
}

// The grid as the main window sets it up: headers, twips widths, filter row.
void SetUpContainerGrid(Grid& grid) {
    static constexpr int widths[kCols] = {1200, 700, 855, 1560, 855, 800, 855, 855,
                                          855,  855, 800, 800,  800, 800, 800};
    grid.SetFormatString(
        "<Disch Port|^Bay|<Slot|<Container Id|^Size|>Weight|^Type|^Class|^Setting|^Height|^Full|"
        "<Load Port|<Optional Port|<Carrier|^Del Port");
    grid.SetFixedRows(kFixedRows);
    grid.SetRows(kFixedRows);
    for (int c = 0; c < kCols; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetTextMatrix(1, c, "(All)");
    }
    grid.SetSelectionMode(SelectionMode::ByRow);
    grid.SetCellPicture(0, 0, GridPicture::SortAscending, PictureAlignment::Right);
}

// Cut to the fixed rows, then one row per container with its texts, as the
// container grid refills its body.
void Populate(Grid& grid, const std::vector<std::array<std::string, kCols>>& body) {
    grid.SetRedraw(false);
    grid.SetRows(kFixedRows);
    grid.SetRows(kFixedRows + static_cast<int>(body.size()));
    for (int i = 0; i < static_cast<int>(body.size()); ++i) {
        for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(kFixedRows + i, c, body[i][c]);
        grid.SetRowData(kFixedRows + i, i + 1);
    }
    grid.SetRedraw(true);
}

struct Bench {
    Bench() {
        for (int rows : kSizes) bodies.emplace(rows, ContainerRows(rows));
    }
    std::map<int, std::vector<std::array<std::string, kCols>>> bodies;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// A grid with its view shown at the main window's size, filled with rows.
struct ShownGrid {
    explicit ShownGrid(int rows) {
        SetUpContainerGrid(grid);
        Populate(grid, Shared().bodies.at(rows));
        view = std::make_unique<GridView>(grid);
        view->resize(kViewWidth, kViewHeight);
        view->show();
        view->Sync();
        QApplication::processEvents();
        grid.SetRow(kFixedRows);
        view->Sync();
    }
    Grid grid;
    std::unique_ptr<GridView> view;
};

void Rows(benchmark::State& state, int rows) {
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                  benchmark::Counter::kIsRate);
}

// Baseline: the refill of the core Grid alone, no view.
void BM_GridFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Grid grid;
    SetUpContainerGrid(grid);
    const auto& body = Shared().bodies.at(rows);
    for (auto _ : state) Populate(grid, body);
    Rows(state, rows);
}

// The same refill with a view, up to the view showing the new rows: Sync
// (what the main window does when its grids are no longer busy) and a paint.
void BM_ViewRefill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ShownGrid shown(rows);
    const auto& body = Shared().bodies.at(rows);
    for (auto _ : state) {
        Populate(shown.grid, body);
        shown.grid.SetRow(kFixedRows);
        shown.view->Sync();
        benchmark::DoNotOptimize(shown.view->grab());
    }
    Rows(state, rows);
}

// Baseline: a sort of the core Grid alone, alternating between two columns
// so that every pass moves the rows.
void BM_GridSort(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Grid grid;
    SetUpContainerGrid(grid);
    Populate(grid, Shared().bodies.at(rows));
    int pass = 0;
    for (auto _ : state) grid.Sort(SortKind::GenericAscending, ++pass % 2 ? 3 : 5);
    Rows(state, rows);
}

// The same sort with a view, then Sync and a paint: a header click.
void BM_ViewSort(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ShownGrid shown(rows);
    int pass = 0;
    for (auto _ : state) {
        shown.grid.Sort(SortKind::GenericAscending, ++pass % 2 ? 3 : 5);
        shown.view->Sync();
        benchmark::DoNotOptimize(shown.view->grab());
    }
    Rows(state, rows);
}

// A new view on a filled grid, shown and painted: the first look at texts
// the view has never measured (a plan just opened).
void BM_ViewFirstShow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Grid grid;
    SetUpContainerGrid(grid);
    Populate(grid, Shared().bodies.at(rows));
    grid.SetRow(kFixedRows);
    for (auto _ : state) {
        GridView view(grid);
        view.resize(kViewWidth, kViewHeight);
        view.show();
        view.Sync();
        benchmark::DoNotOptimize(view.grab());
    }
    Rows(state, rows);
}

// A repaint of the whole view with nothing changed.
void BM_ViewRepaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ShownGrid shown(rows);
    for (auto _ : state) {
        shown.view->Sync();
        benchmark::DoNotOptimize(shown.view->grab());
    }
    Rows(state, rows);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int rows : kSizes) benchmark->Arg(rows);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GridFill)->Apply(Sizes);
BENCHMARK(BM_ViewRefill)->Apply(Sizes);
BENCHMARK(BM_GridSort)->Apply(Sizes);
BENCHMARK(BM_ViewSort)->Apply(Sizes);
BENCHMARK(BM_ViewRepaint)->Apply(Sizes);
BENCHMARK(BM_ViewFirstShow)->Apply(Sizes);

// The console report, then each view figure against its core baseline of
// the same run (CPU ms per pass, best of the run).
class GridRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const int rows = std::atoi(run.run_name.args.c_str());
            const double ms = run.cpu_accumulated_time / static_cast<double>(run.iterations) * 1e3;
            auto [entry, inserted] = m_ms[run.run_name.function_name].emplace(rows, ms);
            if (!inserted) entry->second = std::min(entry->second, ms);
        }
    }

    void PrintRatios(std::ostream& out) const {
        out << "\nView against the core grid of this run (CPU ms per pass, best of the run; aim: "
               "view below 50 ms at 14,000 rows):\n";
        char line[200];
        std::snprintf(line, sizeof line, "%8s %10s %11s %7s %10s %10s %7s %8s %11s\n", "rows",
                      "grid fill", "view refill", "ratio", "grid sort", "view sort", "ratio",
                      "repaint", "first show");
        out << line;
        for (int rows : kSizes) {
            const double fill = Ms("BM_GridFill", rows), refill = Ms("BM_ViewRefill", rows);
            const double sort = Ms("BM_GridSort", rows), viewSort = Ms("BM_ViewSort", rows);
            std::snprintf(line, sizeof line,
                          "%8d %10.2f %11.2f %7.2f %10.2f %10.2f %7.2f %8.2f %11.2f\n", rows, fill,
                          refill, fill > 0 ? refill / fill : 0.0, sort, viewSort,
                          sort > 0 ? viewSort / sort : 0.0, Ms("BM_ViewRepaint", rows),
                          Ms("BM_ViewFirstShow", rows));
            out << line;
        }
        out.flush();
    }

  private:
    double Ms(const std::string& name, int rows) const {
        const auto family = m_ms.find(name);
        if (family == m_ms.end()) return 0;
        const auto size = family->second.find(rows);
        return size == family->second.end() ? 0 : size->second;
    }

    std::map<std::string, std::map<int, double>> m_ms;
};

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    // A real view needs a window system; offscreen unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quaymark::GridRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
