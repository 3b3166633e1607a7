/*
 * Puts a paginated report into a PDF for the command line, or hands it to the command's drawPages
 * callback when it has one.
 */
#include "cli/report_pdf.h"

#include <QFile>
#include <QString>

#include <ctime>
#include <string>
#include <utility>

#include "cli/list_report_command.h"
#include "render/page_layouts.h"
#include "render/pdf_surface.h"
#include "reports/paged_report.h"
#include "reports/print_pages.h"
#include "session/page_setup_settings.h"
#include "session/plan_header_texts.h"
#include "session/workspace.h"

namespace quaymark {

PageHeaderTexts CommandHeaderTexts(const Workspace& workspace, const ReportCommand& command) {
    // The header takes the current time, so each run is stamped with the moment it prints.
    return PlanHeaderTextsAt(workspace, command.version, std::time(nullptr));
}

ReportOutcome WriteReportPdf(const Workspace& workspace, const ReportCommand& command,
                             PagedReport& report) {
    // With a callback no PDF is opened at all, and the callback's outcome is returned as it is.
    if (command.drawPages) return command.drawPages(report);
    // The page setup saved in the workspace settings gives the layout, and ReportOrientation then
    // sets its orientation for reports.
    const QPageLayout layout = ReportOrientation(PageLayoutOf(ReadPageSetup(workspace.settings)));
    PdfSurface pdf(QFile::decodeName(QByteArray::fromStdString(command.output)), layout);
    const int pages = report.Paginate(pdf);
    // For example, a 3-page report asked for --pages 5-6 has fromPage 5 above 3, so the document
    // is abandoned with KillDoc and a usage problem is returned.
    if (command.fromPage > pages) {
        pdf.KillDoc();
        return {"The report has " + std::to_string(pages) + " page(s); page " +
                    std::to_string(command.fromPage) + " does not exist.",
                true};
    }
    PrintReportPages(pdf, report, pages, command.fromPage, command.toPage);
    // Write errors are read only after all pages are printed, and they are not usage problems.
    if (!pdf.ErrorString().isEmpty())
        return {"Cannot write " + command.output + ": " + pdf.ErrorString().toStdString(), false};
    return {};
}

}  // namespace quaymark
