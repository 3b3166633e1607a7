// quaymark_bench_reports: the printed lists on generated plans of 1,000,
// 14,000 and 100,000 containers: opening the container list preview (the list
// filled and cut into pages), drawing one page on a screen picture, and the
// whole list written as a PDF file. The baseline of the same run is the
// container list filled alone.

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "plan_generator.h"
#include "platform/program_folder.h"
#include "render/page_layouts.h"
#include "render/page_picture.h"
#include "render/painter_surface.h"
#include "render/pdf_surface.h"
#include "render/twip_scale.h"
#include "reports/print_pages.h"
#include "session/container_grid.h"
#include "session/list_paged_report.h"
#include "session/list_report.h"
#include "session/open_plan.h"
#include "session/plan_header_texts.h"
#include "session/port_summary_pane.h"
#include "silent_ui.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

constexpr int kSizes[] = {1000, 14000, 100000};

// One opened plan at a time, with the main window's grids as a load leaves them.
struct LoadedPlan {
    explicit LoadedPlan(int containers) : workspace(folder.Path()) {
        PlanOptions options;
        options.containers = containers;
        options.seed = 2024;
        const std::string path = folder.Write("plan.edi", GeneratePlan(options)).string();
        const std::filesystem::path bin = ExecutableFolder();
        workspace.reference.LoadIsoTypes(bin / "ISOTypes.Dat");
        workspace.reference.LoadPorts(bin / "ISOPorts.dat");
        SessionUi session = ui.Ui();
        loaded = OpenPlan(workspace, session, path, nullptr).Loaded();
        SetUpPortSummaryGrid(portSummary);
        ShowPortSummary(workspace, portSummary, session);
        containers_.ShowLoadedPlan();
    }

    ListReport ContainerList() {
        ListReportOptions options;
        options.kind = ReportKind::ContainerList;
        return BuildListReport(workspace, containers_, portSummary, options);
    }

    test::TempFolder folder;
    Workspace workspace;
    SilentUi ui;
    Grid portSummary;
    ContainerGrid containers_{workspace.store, workspace.reference, ui.Ui()};
    bool loaded = false;
};

LoadedPlan& Plan(int containers) {
    static std::map<int, std::unique_ptr<LoadedPlan>> plans;
    auto& plan = plans[containers];
    if (!plan) plan = std::make_unique<LoadedPlan>(containers);
    return *plan;
}

QPageLayout ListPage() { return ReportOrientation(PdfPrinterLayout(QPageLayout::Portrait)); }

QSizeF PageTwips() {
    const QRectF points = ListPage().fullRectPoints();
    return QSizeF(points.width() * 20, points.height() * 20);
}

void BM_FillContainerList(benchmark::State& state) {
    LoadedPlan& plan = Plan(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(plan.ContainerList());
}

// The preview's page: the picture at a zoom, its font 8 x zoom points so that
// the text keeps its size on the scaled page.
struct PreviewPicture {
    explicit PreviewPicture(double zoom)
        : picture(NewPagePicture(PageTwips(), zoom)),
          screen(picture, ScaleOfPicture(picture, PageTwips())) {
        SurfaceFont font;
        font.points = 8 * zoom;
        screen.SetFont(font);
    }
    QImage picture;
    PainterSurface screen;
};

// Pages are counted on the printer's page: a PDF page never ended.
int Paginate(LoadedPlan& plan, ListPagedReport& paged) {
    PdfSurface printer(QString::fromStdString(plan.folder.File("count.pdf").string()), ListPage());
    const int pages = paged.Paginate(printer);
    printer.KillDoc();
    return pages;
}

// What the preview does before showing page 1: the list filled and
// paginated, and the first page drawn.
void BM_OpenContainerListPreview(benchmark::State& state) {
    LoadedPlan& plan = Plan(static_cast<int>(state.range(0)));
    PreviewPicture preview(0.6);
    int pages = 0;
    for (auto _ : state) {
        const ListReport report = plan.ContainerList();
        ListPagedReport paged(report, ReportKind::ContainerList, "Container table",
                              PlanHeaderTexts(plan.workspace, "1.0.0", "2026-12-13", "12:00"));
        pages = Paginate(plan, paged);
        paged.DrawPage(preview.screen, 1);
    }
    state.counters["pages"] = pages;
}

// One page drawn on the preview picture, the middle one of the list.
void BM_DrawOnePage(benchmark::State& state) {
    LoadedPlan& plan = Plan(static_cast<int>(state.range(0)));
    const ListReport report = plan.ContainerList();
    ListPagedReport paged(report, ReportKind::ContainerList, "Container table",
                          PlanHeaderTexts(plan.workspace, "1.0.0", "2026-12-13", "12:00"));
    PreviewPicture preview(1.0);
    const int pages = Paginate(plan, paged);
    for (auto _ : state) {
        preview.picture.fill(Qt::white);
        paged.DrawPage(preview.screen, pages / 2 + 1);
    }
}

// The whole container list as a PDF file, as the command line writes it.
void BM_ContainerListPdf(benchmark::State& state) {
    LoadedPlan& plan = Plan(static_cast<int>(state.range(0)));
    const ListReport report = plan.ContainerList();
    const QString path = QString::fromStdString(plan.folder.File("list.pdf").string());
    for (auto _ : state) {
        PdfSurface pdf(path, ListPage());
        ListPagedReport paged(report, ReportKind::ContainerList, "Container table",
                              PlanHeaderTexts(plan.workspace, "1.0.0", "2026-12-13", "12:00"));
        const int pages = paged.Paginate(pdf);
        PrintReportPages(pdf, paged, pages, 1, pages);
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(plan.folder.File("list.pdf")));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int containers : kSizes) benchmark->Arg(containers);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FillContainerList)->Apply(Sizes);
BENCHMARK(BM_OpenContainerListPreview)->Apply(Sizes);
BENCHMARK(BM_DrawOnePage)->Apply(Sizes);
BENCHMARK(BM_ContainerListPdf)->Arg(1000)->Arg(14000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quaymark

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
