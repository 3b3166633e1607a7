/*
 * Prints a report without a preview: the pages are counted once on a measuring surface of the
 * turned Page Setup layout, then PrintJob asks for the target and prints them.
 */
#include "gui/preview/direct_print.h"

#include <algorithm>

#include "gui/common/code_page_text.h"
#include "gui/preview/print_job.h"
#include "gui/preview/print_targets.h"
#include "render/measuring_surface.h"
#include "render/page_layouts.h"
#include "reports/paged_report.h"
#include "session/workspace.h"

namespace quaymark {

void PrintDirectly(QWidget* parent, Workspace& workspace, PagedReport& report, MessageBoxes& boxes,
                   FileDialogs& files) {
    const QPageLayout layout = ReportOrientation(PageLayoutOf(workspace.pageSetup));
    int pageCount = 1;
    {
        MeasuringSurface measure(layout);
        // At least one page, so the page range 1..pageCount offered later is never empty.
        pageCount = std::max(1, report.Paginate(measure));
    }
    QtPrintTargets targets(files, workspace);
    PrintJob job(parent, report, pageCount, layout, targets, boxes, FromCodePage(report.Caption()));
    job.Run();
}

}  // namespace quaymark
