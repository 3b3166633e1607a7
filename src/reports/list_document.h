#pragma once

#include <functional>
#include <string_view>

#include "reports/list_page.h"
#include "reports/pagination.h"

namespace quaymark {

class Grid;
class Surface;

// A list cut into the pages of one surface: the row step of its font and
// the rows of each page. Counted without drawing.
struct ListDocument {
    int lineHeight = 0;
    PageTable pages;
};

// The printed font of the lists, Arial 8 points, set on the surface; then
// the list paginated for that surface's page.
ListDocument PaginateListOn(Surface& surface, const Grid& list, ReportKind kind);

// Draws pages from..to (1-based, limited to the document) of a paginated
// list, a new surface page between two, and ends the document. Returns the
// number of pages drawn. keepGoing is asked before each page; false stops
// the job (the print job's Cancel).
int DrawListPages(Surface& surface, const ListDocument& document, ListPage page, int from, int to,
                  const std::function<bool(int page)>& keepGoing = {});

}  // namespace quaymark
