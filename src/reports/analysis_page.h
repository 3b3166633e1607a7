#pragma once

#include <string>
#include <string_view>

#include "reports/list_document.h"
#include "reports/paged_report.h"
#include "reports/pagination.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

inline constexpr std::string_view kAnalysisCaption = "Container Data Analysis";
inline constexpr std::string_view kAnalysisTitle = "File analysis : ";

// One page of the data analysis: header and footer under "File analysis : "
// and the status text, the table head by each column's alignment and a rule
// under it, then the page's rows (hidden detail rows too) with their cells'
// bold and underline and a rule above every check's title row.
void DrawAnalysisPage(Surface& surface, const Grid& analysis, PageRange rows, int page,
                      int lineHeight, std::string_view status, const PageHeaderTexts& header,
                      std::string_view title = kAnalysisTitle);

// The analysis table as its preview pages it, as the lists are: rows 1.2
// text lines of Arial 8 apart, as many as fit between the table head and the
// footer.
class AnalysisPagedReport : public PagedReport {
  public:
    // analysis: the window's filled grid, which must outlive this.
    AnalysisPagedReport(const Grid& analysis, std::string status, PageHeaderTexts header);
    // Another table of findings paged the same way, under its own caption and
    // title in front of the status.
    AnalysisPagedReport(const Grid& analysis, std::string status, PageHeaderTexts header,
                        std::string caption, std::string title);

    ReportKind Kind() const override { return ReportKind::DataAnalysis; }
    std::string Caption() const override { return m_caption; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const Grid& m_analysis;
    std::string m_status;
    PageHeaderTexts m_header;
    std::string m_caption = std::string(kAnalysisCaption);
    std::string m_title = std::string(kAnalysisTitle);
    ListDocument m_document;
};

}  // namespace quaymark
