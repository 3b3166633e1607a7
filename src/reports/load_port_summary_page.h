#pragma once

#include <string>
#include <vector>

#include "reports/paged_report.h"
#include "reports/pagination.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// The load port summary by operator as the statistics preview pages it:
// port-of-discharge groups kept together, each closed by its subtotal with the
// port code centred beside the group, the grand total and the operators'
// totals on the last page.
class LoadPortSummaryPagedReport : public PagedReport {
  public:
    // summary: the window's filled grid, which must outlive this; title:
    // LoadPortSummaryTitle.
    LoadPortSummaryPagedReport(const Grid& summary, std::string title, PageHeaderTexts header);

    ReportKind Kind() const override { return ReportKind::LoadPortSummary; }
    std::string Caption() const override { return "Preview"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_summary;
    std::string m_title;
    PageHeaderTexts m_header;
    PageTable m_pages;
};

}  // namespace quaymark
