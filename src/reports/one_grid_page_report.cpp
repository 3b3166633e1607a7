/*
 * Wraps one drawing routine as a one-page report: Paginate resets font and fill and fixes the
 * header's page count at 1, and DrawPage calls the routine only for page 1, passing the grid,
 * title and header.
 */
#include "reports/one_grid_page_report.h"

#include <utility>

#include "reports/surface.h"

namespace quaymark {

OneGridPageReport::OneGridPageReport(ReportKind kind, std::string caption, GridPageRoutine draw,
                                     const Grid& grid, std::string title, PageHeaderTexts header)
    : m_kind(kind),
      m_caption(std::move(caption)),
      m_draw(draw),
      m_grid(grid),
      m_title(std::move(title)),
      m_header(std::move(header)) {}

int OneGridPageReport::Paginate(Surface& surface) {
    surface.SetFont(SurfaceFont{});
    surface.SetFill(FillStyle::Transparent);
    m_header.pageCount = 1;
    return 1;
}

void OneGridPageReport::DrawPage(Surface& surface, int page) {
    if (page == 1) m_draw(surface, m_grid, m_title, m_header);
}

}  // namespace quaymark
