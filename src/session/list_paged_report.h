#pragma once

#include <ctime>
#include <string>

#include "reports/list_document.h"
#include "reports/paged_report.h"
#include "session/list_report.h"

namespace quaymark {

// A filled list of the list window as a paged report: the list page routine
// under the page header of the loaded plan.
class ListPagedReport : public PagedReport {
  public:
    // header: the plan's header texts; its page count is set by Paginate.
    ListPagedReport(const ListReport& report, ReportKind kind, std::string caption,
                    PageHeaderTexts header);

    ReportKind Kind() const override { return m_kind; }
    std::string Caption() const override { return m_caption; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    const ListReport& m_report;
    ReportKind m_kind;
    std::string m_caption;
    PageHeaderTexts m_header;
    ListDocument m_document;
};

// The preview caption of a list (the list preview names its window by kind;
// the container data sheet by the list window's caption).
std::string ListPreviewCaption(ReportKind kind, const ListTitles& titles);

}  // namespace quaymark
