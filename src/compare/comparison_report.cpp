#include "compare/comparison_report.h"

#include <utility>

#include "platform/text_helpers.h"
#include "reports/list_page.h"
#include "reports/surface.h"

namespace quaymark {

ComparisonPagedReport::ComparisonPagedReport(const Grid& grid, std::string title,
                                             PageHeaderTexts header)
    : m_grid(grid), m_title(std::move(title)), m_header(std::move(header)) {}

int ComparisonPagedReport::Paginate(Surface& surface) {
    m_document = PaginateListOn(surface, m_grid, Kind());
    m_header.pageCount = m_document.PageCount();
    return m_header.pageCount;
}

void ComparisonPagedReport::DrawPage(Surface& surface, int page) {
    if (page < 1 || page > m_document.PageCount()) return;
    ListPage listPage;
    listPage.kind = Kind();
    listPage.list = &m_grid;
    listPage.rows = m_document.RowsOf(page);
    listPage.band = m_document.BandOf(page);
    listPage.page = page;
    listPage.title = m_title;
    listPage.lineHeight = m_document.lineHeight;
    listPage.header = &m_header;
    DrawListPage(surface, listPage);
}

std::string ComparisonTitle(std::string_view oldFile, std::string_view newFile) {
    return "Plan comparison: " + std::string(FileNamePart(oldFile)) + " -> " +
           std::string(FileNamePart(newFile));
}

}  // namespace quaymark
