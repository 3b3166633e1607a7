/*
 * Checks that a paginated container list draws only a requested span of pages, numbering each
 * against the whole document, and that a cancel callback stops drawing between pages.
 */
#include "reports/list_document.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/grid.h"
#include "reports/recording_surface.h"

namespace quaymark {
namespace {

class ListDocumentTest : public ::testing::Test {
  protected:
    // Adds 120 two-column rows, enough for at least four pages on the recording surface; the page
    // points at the list, header and notes that drawing reads.
    ListDocumentTest() {
        list.SetFormatString("<Id|>Weight");
        for (int i = 1; i <= 120; ++i) list.AddItem("C" + std::to_string(i) + "\t1.0");
        page.list = &list;
        page.header = &header;
        page.notes = &notes;
        page.title = "Container List";
    }

    Grid list;
    PageHeaderTexts header;
    ListPageNotes notes;
    ListPage page;
};

TEST_F(ListDocumentTest, APageRangePrintsExactlyThosePagesNumberedOfTheWhole) {
    RecordingSurface surface;
    const ListDocument document = PaginateListOn(surface, list, ReportKind::ContainerList);
    // A 200-twip line at 8 points gives a 240-twip row step.
    EXPECT_EQ(document.lineHeight, 240);
    const int pages = static_cast<int>(document.pages.size());
    ASSERT_GE(pages, 4);
    // The header must carry the full page count for "Page : n of  N" to name the whole document.
    header.pageCount = pages;
    // Pages are numbered from 1 here, and the return value is the number of pages drawn.
    EXPECT_EQ(DrawListPages(surface, document, page, 2, 3), 2);
    EXPECT_EQ(surface.Page(), 1);  // two pages: one NewPage between them
    EXPECT_TRUE(surface.Ended());
    const std::string of = " of  " + std::to_string(pages);
    EXPECT_NE(surface.FindText("Page : 2" + of), nullptr);
    EXPECT_NE(surface.FindText("Page : 3" + of), nullptr);
    EXPECT_EQ(surface.FindText("Page : 1" + of), nullptr);
    EXPECT_EQ(surface.FindText("C1"), nullptr);
    // pages[1] is page 2, so its first row must be on paper while C1 from page 1 is not.
    const int firstOfPage2 = document.pages[1].first;
    EXPECT_NE(surface.FindText("C" + std::to_string(firstOfPage2)), nullptr);
}

TEST_F(ListDocumentTest, ACancelStopsBeforeTheNextPage) {
    RecordingSurface surface;
    const ListDocument document = PaginateListOn(surface, list, ReportKind::ContainerList);
    // The callback gets the number of the next page and returns whether to go on. Page 1 passes
    // and page 2 stops, yet the surface is still ended.
    const int drawn =
        DrawListPages(surface, document, page, 1, 99, [](int next) { return next < 2; });
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(surface.Ended());
}

}  // namespace
}  // namespace quaymark
