#pragma once

#include <string>
#include <string_view>

#include "reports/paged_report.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// Draws the one page of a summary grid with its title and page header.
using GridPageRoutine = void (*)(Surface& surface, const Grid& grid, std::string_view title,
                                 const PageHeaderTexts& header);

// A report of one page drawn from a filled grid, which must outlive it.
class OneGridPageReport : public PagedReport {
  public:
    OneGridPageReport(ReportKind kind, std::string caption, GridPageRoutine draw, const Grid& grid,
                      std::string title, PageHeaderTexts header);

    ReportKind Kind() const override { return m_kind; }
    std::string Caption() const override { return m_caption; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    ReportKind m_kind;
    std::string m_caption;
    GridPageRoutine m_draw;
    const Grid& m_grid;
    std::string m_title;
    PageHeaderTexts m_header;
};

}  // namespace quaymark
