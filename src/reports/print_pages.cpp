/*
 * Clamps the page range to 1..pageCount, asks keepGoing before each page, puts NewPage between
 * drawn pages and ends the document even when the loop is cancelled or draws nothing.
 */
#include "reports/print_pages.h"

#include <algorithm>

#include "reports/paged_report.h"
#include "reports/surface.h"

namespace quaymark {

int PrintReportPages(Surface& printer, PagedReport& report, int pageCount, int from, int to,
                     const std::function<bool(int page)>& keepGoing) {
    from = std::max(from, 1);
    to = std::min(to, pageCount);
    int drawn = 0;
    for (int page = from; page <= to; ++page) {
        if (keepGoing && !keepGoing(page)) break;
        // The first drawn page uses the surface's current sheet.
        if (drawn > 0) printer.NewPage();
        report.DrawPage(printer, page);
        ++drawn;
    }
    printer.EndDoc();
    return drawn;
}

}  // namespace quaymark
