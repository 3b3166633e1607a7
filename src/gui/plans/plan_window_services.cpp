/*
 * Shared work of the plan windows: the platform colour dialog behind ColourPicker, printing and
 * PDF output of any PagedReport on the one plan page layout, and reading a remembered zoom into
 * the box's form. BgrColor keeps red in the low byte, then green, then blue, so both conversions
 * shift by eight bits per channel.
 */
#include "gui/plans/plan_window_services.h"

#include <QColorDialog>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/plans/plan_picture.h"
#include "gui/preview/print_job.h"
#include "gui/preview/print_targets.h"
#include "gui/preview/zoom_box.h"
#include "platform/remembered_setting.h"
#include "render/measuring_surface.h"
#include "render/pdf_surface.h"
#include "reports/paged_report.h"
#include "reports/print_pages.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

QColor ToQColor(BgrColor colour) {
    // For example, 0xFF0000 gives red 0, green 0 and blue 255; ToBgr reverses the conversion.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

BgrColor ToBgr(const QColor& colour) {
    return static_cast<BgrColor>(colour.red()) | static_cast<BgrColor>(colour.green()) << 8 |
           static_cast<BgrColor>(colour.blue()) << 16;
}

}  // namespace

std::optional<BgrColor> QtColourPicker::Pick(QWidget* parent, BgrColor initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!chosen.isValid()) return std::nullopt;
    return ToBgr(chosen);
}

bool PrintPlan(QWidget* owner, PlanWindowServices& services, PagedReport& report,
               const QString& title) {
    MeasuringSurface measure(PlanPageLayout());
    // Pages are measured on the same layout the printer uses, so the page count fits the paper.
    const int pages = report.Paginate(measure);
    PrintJob job(owner, report, pages, PlanPageLayout(), services.printTargets, services.boxes,
                 title);
    // The result is true only when the job ran and printed at least one page.
    return job.Run() && job.PagesPrinted() > 0;
}

void SavePlanPdf(QWidget* owner, PlanWindowServices& services, PagedReport& report) {
    const QString file =
        AskPdfFile(owner, services.files, services.workspace, FromCodePage(report.Caption()));
    if (file.isEmpty()) return;
    PdfSurface pdf(file, PlanPageLayout());
    {
        const BusyCursor busy;
        const int pages = report.Paginate(pdf);
        PrintReportPages(pdf, report, pages, 1, pages);
    }
    // Errors are checked after every page has gone through the surface; an empty error string
    // means the file was written.
    if (!pdf.ErrorString().isEmpty())
        services.boxes.ShowMessage(owner, MessageKind::Critical, QObject::tr("Save as PDF"),
                                   QObject::tr("Cannot write %1: %2").arg(file, pdf.ErrorString()));
}

QString ReadPlanZoom(const Workspace& workspace, const TextSetting& zoom) {
    return ZoomBoxText(FromCodePage(zoom.Read(workspace.settings)));
}

}  // namespace quaymark
