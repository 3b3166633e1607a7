/*
 * Turns a list grid into a ListDocument for one surface and draws ranges of its pages. Pages go
 * row page first: with b bands, page n uses row page (n-1)/b and band (n-1)%b. Example: with 3
 * bands, page 5 prints the second band of the second row page.
 */
#include "reports/list_document.h"

#include <algorithm>
#include <functional>

#include "reports/stack_weight_pages.h"
#include "reports/surface.h"

namespace quaymark {

ListDocument PaginateListOn(Surface& surface, const Grid& list, ReportKind kind) {
    SurfaceFont font;
    font.name = "Arial";
    font.points = 8;
    // The font is set before ListLineHeight measures, so the line step matches the printed font.
    surface.SetFont(font);
    ListDocument document;
    document.lineHeight = ListLineHeight(surface);
    if (kind == ReportKind::StackWeightSummary)
        document.bands = StackWeightBands(list, surface.ScaleWidth());
    document.pages = PaginateList(list, 1, document.lineHeight, surface.ScaleHeight(), kind,
                                  ListTableRoom(kind, surface.ScaleHeight(), document.lineHeight));
    return document;
}

int ListDocument::PageCount() const {
    // Without bands, each row page counts once.
    return static_cast<int>(pages.size() * std::max<std::size_t>(bands.size(), 1));
}

PageRange ListDocument::RowsOf(int page) const {
    const std::size_t perRows = std::max<std::size_t>(bands.size(), 1);
    // page must lie in 1 to PageCount; it is not checked here.
    return pages[static_cast<std::size_t>(page - 1) / perRows];
}

std::optional<ColumnBand> ListDocument::BandOf(int page) const {
    if (bands.empty()) return std::nullopt;
    return bands[static_cast<std::size_t>(page - 1) % bands.size()];
}

int DrawListPages(Surface& surface, const ListDocument& document, ListPage page, int from, int to,
                  const std::function<bool(int page)>& keepGoing) {
    const int count = document.PageCount();
    // from and to are clamped to the document, so an open upper bound stops at the last page.
    from = std::max(from, 1);
    to = std::min(to, count);
    page.lineHeight = document.lineHeight;
    int drawn = 0;
    for (int n = from; n <= to; ++n) {
        if (keepGoing && !keepGoing(n)) break;
        // A new page is started only between drawn pages, never before the first.
        if (drawn > 0) surface.NewPage();
        page.page = n;
        page.rows = document.RowsOf(n);
        page.band = document.BandOf(n);
        DrawListPage(surface, page);
        ++drawn;
    }
    // EndDoc runs even when no page was drawn or keepGoing stopped the loop early.
    surface.EndDoc();
    return drawn;
}

}  // namespace quaymark
