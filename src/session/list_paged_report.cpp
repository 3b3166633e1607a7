/*
 * Adapts a filled list report to the paged report interface. Paginate must run before DrawPage: it
 * lays the list out on the surface, keeps that layout and copies its page count into the header
 * that every page draws. DrawPage ignores pages outside one to that count. The report is held by
 * reference, so it must outlive this object.
 */
#include "session/list_paged_report.h"

#include <utility>

namespace quaymark {

ListPagedReport::ListPagedReport(const ListReport& report, ReportKind kind, std::string caption,
                                 PageHeaderTexts header)
    : m_report(report), m_kind(kind), m_caption(std::move(caption)), m_header(std::move(header)) {}

int ListPagedReport::Paginate(Surface& surface) {
    // The layout is redone on each call, for whichever surface is given.
    m_document = PaginateListOn(surface, m_report.list, m_kind);
    m_header.pageCount = m_document.PageCount();
    return m_header.pageCount;
}

void ListPagedReport::DrawPage(Surface& surface, int page) {
    // Pages are numbered from one, and a call made before Paginate finds no pages.
    if (page < 1 || page > m_document.PageCount()) return;
    ListPage listPage;
    listPage.kind = m_kind;
    listPage.list = &m_report.list;
    listPage.rows = m_document.RowsOf(page);
    listPage.band = m_document.BandOf(page);
    listPage.page = page;
    listPage.title = m_report.titles.printTitle;
    listPage.lineHeight = m_document.lineHeight;
    listPage.header = &m_header;
    listPage.notes = &m_report.notes;
    DrawListPage(surface, listPage);
}

std::string ListPreviewCaption(ReportKind kind, const ListTitles& titles) {
    switch (kind) {
        case ReportKind::ImdgList:
            return "IMDG preview";
        case ReportKind::ReeferList:
            return "Reefer list preview";
        case ReportKind::CargoSummary:
            return "Cargo summary";
        case ReportKind::ContainerList:
            return "Container table";
        case ReportKind::ContainerData:
        case ReportKind::BreakBulkList:
            // These two kinds take the caption their fill produced. Every other kind gets a fixed
            // name, and any kind not listed gets "-".
            return titles.caption;
        case ReportKind::StackWeightSummary:
            return "Stack weight";
        default:
            return "-";
    }
}

}  // namespace quaymark
