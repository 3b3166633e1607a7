/*
 * Runs the on-screen report preview. The constructor paginates the report once on a measuring
 * surface of the turned Page Setup layout, works out the paper measures and the starting zoom, and
 * shows page 1 in a PageView. The page buttons and the zoom box redraw through ShowPage, and a fit
 * zoom is recomputed on each resize. Print and Save as PDF reuse the same page count and layout,
 * and closing saves the zoom text under a key for each preview kind.
 */
#include "gui/preview/report_preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/preview/page_fit.h"
#include "gui/preview/page_view.h"
#include "gui/preview/print_job.h"
#include "gui/preview/print_targets.h"
#include "gui/preview/zoom_box.h"
#include "render/measuring_surface.h"
#include "render/page_layouts.h"
#include "render/pdf_surface.h"
#include "reports/paged_report.h"
#include "reports/print_pages.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// 11475 x 7935 twips at first.
constexpr int kFirstWidth = 765;
// At 15 twips a pixel, as FitZoomNow also uses, 11475 / 15 = 765 and 7935 / 15 = 529.
constexpr int kFirstHeight = 529;
constexpr const char* kZoomDefault = "60";
constexpr int kZoomReadSize = 10;

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in the zoom box applies the zoom, never a button.
    button->setAutoDefault(false);
    return button;
}

// The usage counter of a printed list; the Suez report and the data
// analysis keep counts of their own.
const char* PrintCountKey(ReportKind kind) {
    if (kind == ReportKind::SuezCanalReport) return "PrSuez";
    if (kind == ReportKind::DataAnalysis) return "AnReport";
    return "PrReport";
}

}  // namespace

// List previews keep one saved zoom; every other kind shares the other key.
const char* ZoomKeyOf(PreviewKind kind) {
    return kind == PreviewKind::List ? "ReportZoom" : "StatZoom";
}

ReportPreview::ReportPreview(QWidget* parent, Workspace& workspace, PagedReport& report,
                             PreviewKind kind, MessageBoxes& boxes, FileDialogs& files,
                             PrintTargets& printTargets)
    : QDialog(parent),
      m_workspace(workspace),
      m_report(report),
      m_kind(kind),
      m_boxes(boxes),
      m_files(files),
      m_printTargets(printTargets),
      m_layout(ReportOrientation(PageLayoutOf(workspace.pageSetup))),
      m_view(new PageView(this)),
      m_controls(NewControls()) {
    setWindowTitle(FromCodePage(report.Caption()));
    setSizeGripEnabled(true);
    resize(kFirstWidth, kFirstHeight);
    LayOut();

    {
        // The measuring surface lives only for this block. Its scale width and height become the
        // drawable size in twips, and the page count is at least 1, so ShowPage's clamp has a
        // valid range.
        MeasuringSurface measure(m_layout);
        m_pageCount = std::max(1, m_report.Paginate(measure));
        m_paper = PaperOf(m_layout, QSizeF(measure.ScaleWidth(), measure.ScaleHeight()));
    }
    // The zoom text is read before the scale is chosen: a fit text takes its scale from the view's
    // current size, and any other text is a percentage, e.g. 60 gives 0.6.
    ReadZoom();
    m_fit = ZoomFitOf(m_controls.zoom->currentText());
    m_zoomScale = m_fit != ZoomFit::None ? FitZoomNow(m_fit)
                                         : ZoomPercent(m_controls.zoom->currentText()) / 100.0;
    ShowPage(1);
}

ReportPreview::Controls ReportPreview::NewControls() {
    Controls controls{new QComboBox(this),
                      Button(tr("Pre&vious Page"), QStringLiteral("cmdPreviousPage"), this),
                      Button(tr("&Next Page"), QStringLiteral("cmdNextPage"), this),
                      Button(tr("&Last Page"), QStringLiteral("cmdLastPage"), this),
                      new QLabel(this),
                      Button(tr("&Print"), QStringLiteral("CmdPrint"), this),
                      Button(tr("Save as P&DF"), QStringLiteral("CmdSavePdf"), this),
                      Button(tr("&Close"), QStringLiteral("CmdClose"), this)};
    SetUpZoomBox(*controls.zoom, true);
    controls.zoom->setToolTip(tr("Zoom"));
    controls.pageLabel->setObjectName(QStringLiteral("Label1"));
    if (m_kind == PreviewKind::List) {
        const QString printer = QPrinterInfo::defaultPrinterName();
        controls.print->setToolTip(printer.isEmpty() ? tr("No printer found: to a PDF file")
                                                     : printer);
    }

    // A chosen zoom records whether its text is a fit, so later resizes know to recompute it, and
    // then redraws; the second callback lets the box compute fit zooms from the current view.
    OnZoomChosen(
        *controls.zoom, *this,
        [this](double zoom) {
            m_fit = ZoomFitOf(m_controls.zoom->currentText());
            ApplyZoom(zoom);
        },
        [this](ZoomFit fit) { return FitZoomNow(fit); });
    connect(controls.nextPage, &QPushButton::clicked, this, &ReportPreview::NextPage);
    connect(controls.previousPage, &QPushButton::clicked, this, &ReportPreview::PreviousPage);
    connect(controls.lastPage, &QPushButton::clicked, this, [this] { ShowPage(m_pageCount); });
    connect(controls.print, &QPushButton::clicked, this, &ReportPreview::Print);
    connect(controls.savePdf, &QPushButton::clicked, this, &ReportPreview::SaveAsPdf);
    connect(controls.close, &QPushButton::clicked, this, &QDialog::reject);
    return controls;
}

void ReportPreview::LayOut() {
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_controls.zoom);
    bar->addWidget(m_controls.previousPage);
    bar->addWidget(m_controls.nextPage);
    bar->addWidget(m_controls.lastPage);
    bar->addSpacing(12);
    bar->addWidget(m_controls.pageLabel);
    bar->addStretch(1);
    bar->addWidget(m_controls.print);
    bar->addWidget(m_controls.savePdf);
    bar->addWidget(m_controls.close);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 4, 0, 0);
    window->addLayout(bar);
    window->addWidget(m_view, 1);
}

void ReportPreview::ReadZoom() {
    const std::string saved =
        m_workspace.settings.ReadSetting("Config", ZoomKeyOf(m_kind), kZoomDefault, kZoomReadSize);
    const QString text = FromCodePage(saved);
    m_controls.zoom->setEditText(ZoomFitOf(text) != ZoomFit::None ? text : ZoomBoxText(text));
}

void ReportPreview::ShowPage(int page) {
    // Out-of-range pages are clamped, e.g. page 9 of 5 shows page 5; each call redraws the whole
    // picture at m_zoomScale.
    m_currentPage = std::clamp(page, 1, m_pageCount);
    {
        const BusyCursor busy;
        m_view->ShowPicture(DrawPreviewPage(m_report, m_currentPage, m_paper, m_zoomScale));
    }
    m_controls.pageLabel->setText(tr("Page %1 From %2").arg(m_currentPage).arg(m_pageCount));
}

void ReportPreview::ApplyZoom(double zoomScale) {
    // Zoom changes before the dialog is shown are ignored, since the constructor already set the
    // starting scale.
    if (!isVisible()) return;
    // The box also reports its text when it merely loses the focus.
    if (zoomScale == m_zoomScale) return;
    m_zoomScale = zoomScale;
    ShowPage(m_currentPage);
}

double ReportPreview::FitZoomNow(ZoomFit fit) const {
    // The page area less its bars, as the view lays out its base.
    const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const QSize base(m_view->width() - bar, m_view->height() - bar);
    // At zoom 1 the sheet is the paper on a 96 dpi screen: 15 twips a pixel.
    const QSizeF sheet = m_paper.paperTwips / 15.0;
    // E.g. paper 12000 twips wide is 800 pixels at zoom 1; a 1000-pixel base less 2 × 8 border
    // pixels gives 984 / 800 = 1.23 for the width.
    const double zoom = FitZoom(base, sheet, fit == ZoomFit::Page);
    // Kept within the zoom box's limits, so even a very small window draws the page at the minimum
    // zoom.
    return std::clamp(zoom, kMinimumZoom / 100.0, kMaximumZoom / 100.0);
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only fit zooms follow the window size; a percentage stays as chosen, and an unchanged fit
    // skips the redraw.
    if (m_fit == ZoomFit::None) return;
    const double zoom = FitZoomNow(m_fit);
    if (zoom == m_zoomScale) return;
    m_zoomScale = zoom;
    ShowPage(m_currentPage);
}

// Next after the last page wraps to page 1, and Previous before page 1 wraps to the last page.
void ReportPreview::NextPage() { ShowPage(m_currentPage == m_pageCount ? 1 : m_currentPage + 1); }

void ReportPreview::PreviousPage() {
    ShowPage(m_currentPage == 1 ? m_pageCount : m_currentPage - 1);
}

void ReportPreview::Print() {
    // Only list previews give the job a title and count the print.
    const QString title = m_kind == PreviewKind::List
                              ? tr("Printing ") + FromCodePage(m_report.Caption())
                              : QString();
    PrintJob job(this, m_report, m_pageCount, m_layout, m_printTargets, m_boxes, title);
    // The print is counted once a target is chosen, even if the job later failed or was cancelled;
    // a cancelled choice counts nothing.
    if (!job.Run() || m_kind != PreviewKind::List) return;
    m_workspace.settings.CountUse(PrintCountKey(m_report.Kind()));
}

void ReportPreview::SaveAsPdf() {
    const QString file = AskPdfFile(this, m_files, m_workspace, windowTitle());
    if (file.isEmpty()) return;
    PdfSurface pdf(file, m_layout);
    {
        const BusyCursor busy;
        // Always the whole report, pages 1..m_pageCount, with no page choice and no progress
        // dialog.
        PrintReportPages(pdf, m_report, m_pageCount, 1, m_pageCount);
    }
    if (!pdf.ErrorString().isEmpty())
        m_boxes.ShowMessage(this, MessageKind::Critical, tr("Save as PDF"),
                            tr("Cannot write %1: %2").arg(file, pdf.ErrorString()));
}

void ReportPreview::done(int result) {
    // The zoom text is saved on each close, whether accepted or rejected, under this kind's key; a
    // failed save shows a warning, but the dialog still closes.
    const SettingsSave save = m_workspace.settings.Edit([this](SettingsEditor& editor) {
        editor.Write("Config", ZoomKeyOf(m_kind), ToCodePage(m_controls.zoom->currentText()));
    });
    if (!save.Ok())
        m_boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("Quaymark"),
                            FromCodePage(save.error));
    QDialog::done(result);
}

int ShowReportPreview(QWidget* parent, Workspace& workspace, PagedReport& report, PreviewKind kind,
                      MessageBoxes& boxes, FileDialogs& files) {
    // The targets are made here for this preview alone and are used by its Print button; exec runs
    // the dialog modally and returns its result.
    QtPrintTargets printTargets(files, workspace);
    ReportPreview preview(parent, workspace, report, kind, boxes, files, printTargets);
    return preview.exec();
}

}  // namespace quaymark
