#include "reports/list_document.h"

#include <algorithm>
#include <functional>

#include "reports/surface.h"

namespace quaymark {

ListDocument PaginateListOn(Surface& surface, const Grid& list, ReportKind kind) {
    SurfaceFont font;
    font.name = "Arial";
    font.points = 8;
    surface.SetFont(font);
    ListDocument document;
    document.lineHeight = ListLineHeight(surface);
    document.pages = PaginateList(list, 1, document.lineHeight, surface.ScaleHeight(), kind,
                                  ListTableRoom(kind, surface.ScaleHeight(), document.lineHeight));
    return document;
}

int DrawListPages(Surface& surface, const ListDocument& document, ListPage page, int from, int to,
                  const std::function<bool(int page)>& keepGoing) {
    const int count = static_cast<int>(document.pages.size());
    from = std::max(from, 1);
    to = std::min(to, count);
    page.lineHeight = document.lineHeight;
    int drawn = 0;
    for (int n = from; n <= to; ++n) {
        if (keepGoing && !keepGoing(n)) break;
        if (drawn > 0) surface.NewPage();
        page.page = n;
        page.rows = document.pages[static_cast<std::size_t>(n - 1)];
        DrawListPage(surface, page);
        ++drawn;
    }
    surface.EndDoc();
    return drawn;
}

}  // namespace quaymark
