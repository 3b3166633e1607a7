#pragma once

#include <string>
#include <string_view>

#include "reports/paged_report.h"
#include "reports/pagination.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// Row step of the statistics preview's tables, twips.
inline constexpr int kStatisticsLineHeight = 300;

// One page of the OOG summary or the container remarks (kind says which):
// header and footer, the heads (the first five centred, the rest right-aligned
// on the OOG summary and left-aligned on the remarks), the page's rows with a
// dotted line under each, dotted column lines, and a solid box and head rule.
// The remarks' last column reaches 15152.
void DrawStatisticsListPage(Surface& surface, ReportKind kind, const Grid& list, PageRange rows,
                            int page, std::string_view title, const PageHeaderTexts& header);

// The OOG summary or the container remarks as the statistics preview pages
// them: rows from 1 on, 300 twips apart.
class StatisticsListPagedReport : public PagedReport {
  public:
    // list: the window's filled grid, which must outlive this.
    StatisticsListPagedReport(ReportKind kind, const Grid& list, std::string title,
                              PageHeaderTexts header);

    ReportKind Kind() const override { return m_kind; }
    std::string Caption() const override { return "Preview"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    ReportKind m_kind;
    const Grid& m_list;
    std::string m_title;
    PageHeaderTexts m_header;
    PageTable m_pages;
};

}  // namespace quaymark
