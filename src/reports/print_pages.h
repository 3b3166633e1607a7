#pragma once

#include <functional>

namespace quaymark {

class PagedReport;
class Surface;

// The page loop of every print routine: pages from..to (1-based, limited to
// pageCount) drawn on a printed surface with a new page between two, and the
// document ended. keepGoing is asked before each page (the print job shows
// its progress there and false cancels). Returns the pages drawn.
int PrintReportPages(Surface& printer, PagedReport& report, int pageCount, int from, int to,
                     const std::function<bool(int page)>& keepGoing = {});

}  // namespace quaymark
