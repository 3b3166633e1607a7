#include "reports/stack_weight_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "platform/numbers.h"
#include "reports/list_document.h"
#include "reports/page_layout.h"
#include "reports/recording_surface.h"
#include "reports/stack_weight_summary.h"
#include "text_clashes.h"

namespace quaymark::test {
namespace {

// A ship of rowCount rows across and bays odd bays, one deck box in every
// slot, each stack weighing a tonnage of its own: bay x 10 + row / 10.
CargoStore WideShip(int bays, int rowCount) {
    CargoStore store;
    for (int b = 1; b <= bays; ++b) {
        const std::string bay = FormatNumber(2 * b - 1, "000");
        for (int row = 1; row <= rowCount; ++row)
            AddCargo(store, {{FieldBay, bay},
                             {FieldRow, FormatNumber(row, "00")},
                             {FieldTier, "82"},
                             {FieldWeight, IntText((b * 100 + row) * 100)}});
    }
    return store;
}

struct PrintedList {
    RecordingSurface surface;
    ListDocument document;
    std::map<std::string, int> seen;  // how often each text was printed
};

void Print(CargoStore& store, const StackLimits& limits, PrintedList& printed) {
    ListPageNotes notes;
    Grid grid;
    const StackWeightSummary summary = FillStackWeightSummary(store, limits, grid);
    notes.stackLegend = summary.legend;
    notes.stackDeckLimits = summary.deckLimits;
    notes.stackHoldLimits = summary.holdLimits;
    PageHeaderTexts header;
    ListPage page;
    page.kind = ReportKind::StackWeightSummary;
    page.list = &grid;
    page.title = summary.titles.printTitle;
    page.header = &header;
    page.notes = &notes;
    printed.document = PaginateListOn(printed.surface, grid, ReportKind::StackWeightSummary);
    header.pageCount = printed.document.PageCount();
    DrawListPages(printed.surface, printed.document, page, 1, header.pageCount);
    for (const auto& text : printed.surface.Texts()) ++printed.seen[text.text];
}

// 22 rows across once lost the outer row columns off the right edge: the
// table now goes on in a second band of columns with the bay column again.
TEST(StackWeightPagesTest, AWideShipPrintsEveryStackOnceInColumnBands) {
    struct Case {
        int rows;
        int bands;
    };
    for (const Case c : {Case{18, 1}, Case{19, 2}, Case{22, 2}, Case{24, 2}}) {
        SCOPED_TRACE(c.rows);
        CargoStore store = WideShip(3, c.rows);
        PrintedList printed;
        Print(store, {}, printed);
        EXPECT_EQ(printed.document.bands.size(), std::size_t(c.bands));
        EXPECT_EQ(printed.document.PageCount(), c.bands);
        EXPECT_EQ(TextClashes(printed.surface), std::vector<std::string>{});
        EXPECT_EQ(printed.seen["Bay/Row"], c.bands);
        EXPECT_EQ(printed.seen["001 Deck"], c.bands);
        for (int b = 1; b <= 3; ++b)
            for (int row = 1; row <= c.rows; ++row)
                EXPECT_EQ(printed.seen[FormatNumber((b * 100 + row) / 10.0, "####0.0")], 1)
                    << b << "/" << row;
        EXPECT_EQ(printed.seen[FormatNumber(c.rows + c.rows % 2, "00")], 1);
    }
}

// A full page once printed its last row under the "Limit 20' Deck" block.
TEST(StackWeightPagesTest, AFullPageEndsAboveTheLimitsAndEveryRowIsPrinted) {
    CargoStore store = WideShip(40, 18);
    PrintedList printed;
    Print(store, {250, 300, 1000, 400.5}, printed);
    ASSERT_GT(printed.document.pages.size(), 1u);
    EXPECT_EQ(TextClashes(printed.surface), std::vector<std::string>{});
    const double limitsTop =
        printed.surface.ScaleHeight() - kNoteLineAbove - kStackLimitsAboveLegend;
    for (const auto& text : printed.surface.Texts()) {
        if (text.text.ends_with(" Deck") || text.text.ends_with(" Hold")) {
            EXPECT_LE(text.y + 200, limitsTop) << text.text;
        }
    }
    for (int b = 1; b <= 40; ++b)
        EXPECT_EQ(printed.seen[FormatNumber(2 * b - 1, "000") + " Hold"], 1) << b;
    EXPECT_GE(printed.seen["400.5"], 1);
}

}  // namespace
}  // namespace quaymark::test
