#pragma once

#include <string>

#include "reports/paged_report.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// The one printed page of the container type summary: the lengths and their
// total in one box, the special kinds and groups in a second, dotted grey
// lines between the cells, every value centred in its 900-twip column.
void DrawContainerTypeSummaryPage(Surface& surface, const Grid& summary, std::string_view title,
                                  const PageHeaderTexts& header);

// The container type summary, printed directly: one page.
class ContainerTypeSummaryPagedReport : public PagedReport {
  public:
    // summary: the filled grid, which must outlive this; title:
    // ContainerTypeSummaryTitle.
    ContainerTypeSummaryPagedReport(const Grid& summary, std::string title, PageHeaderTexts header);

    ReportKind Kind() const override { return ReportKind::ContainerTypeSummary; }
    std::string Caption() const override { return "Printing Container Summary"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_summary;
    std::string m_title;
    PageHeaderTexts m_header;
};

}  // namespace quaymark
