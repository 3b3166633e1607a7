#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/column_bands.h"

#include "reports/list_page.h"
#include "reports/pagination.h"

namespace quaymark {

class Grid;
class Surface;

// A list cut into the pages of one surface: the row step of its font, the
// rows of each page and, for a table wider than the page, its column bands.
// Each page of rows prints every band in turn. Counted without drawing.
struct ListDocument {
    int lineHeight = 0;
    PageTable pages;
    std::vector<ColumnBand> bands;  // empty: the table fits across the page

    int PageCount() const;
    // Page n (from 1): its rows, and its band when the table is banded.
    PageRange RowsOf(int page) const;
    std::optional<ColumnBand> BandOf(int page) const;
};

// The printed font of the lists, Arial 8 points, set on the surface; then
// the list paginated for that surface's page (the stack weight summary by its
// own rules, which keep its table clear of the limits under it and cut it
// into column bands on a wide ship).
ListDocument PaginateListOn(Surface& surface, const Grid& list, ReportKind kind);

// Draws pages from..to (1-based, limited to the document) of a paginated
// list, a new surface page between two, and ends the document. Returns the
// number of pages drawn. keepGoing is asked before each page; false stops
// the job (the print job's Cancel).
int DrawListPages(Surface& surface, const ListDocument& document, ListPage page, int from, int to,
                  const std::function<bool(int page)>& keepGoing = {});

}  // namespace quaymark
