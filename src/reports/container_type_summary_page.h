#pragma once

#include <string>
#include <utility>

#include "reports/one_grid_page_report.h"

namespace quaymark {

class Grid;
class Surface;

// The one printed page of the container type summary: the lengths and their
// total in one box, the special kinds and groups in a second, dotted grey
// lines between the cells, every value centred in its 900-twip column.
void DrawContainerTypeSummaryPage(Surface& surface, const Grid& summary, std::string_view title,
                                  const PageHeaderTexts& header);

// The container type summary, printed directly: one page.
class ContainerTypeSummaryPagedReport : public OneGridPageReport {
  public:
    // summary: the filled grid, which must outlive this; title:
    // ContainerTypeSummaryTitle.
    ContainerTypeSummaryPagedReport(const Grid& summary, std::string title, PageHeaderTexts header)
        : OneGridPageReport(ReportKind::ContainerTypeSummary, "Printing Container Summary",
                            DrawContainerTypeSummaryPage, summary, std::move(title),
                            std::move(header)) {}
};

}  // namespace quaymark
