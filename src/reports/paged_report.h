#pragma once

#include <string>

#include "reports/report_state.h"

namespace quaymark {

class Surface;

// A report as the previews show it and the print job prints it: cut into
// pages for a surface's page, then drawn one page at a time on any surface,
// the screen picture or the printer, with the same routine.
class PagedReport {
  public:
    virtual ~PagedReport() = default;

    virtual ReportKind Kind() const = 0;
    // The preview window's caption.
    virtual std::string Caption() const = 0;
    // Cuts the report into pages of this surface's drawable page (its
    // ScaleHeight, its font's line height) and returns the page count, at
    // least 1. Counts without drawing.
    virtual int Paginate(Surface& surface) = 0;
    // Draws page (1..the page count) on the surface, header and footer
    // included, in the surface's page twips.
    virtual void DrawPage(Surface& surface, int page) = 0;
};

}  // namespace quaymark
