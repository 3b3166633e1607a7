/*
 * Checks how SplitColumnBands divides a list's body columns into bands that each fit beside the
 * repeated row-title columns within a right margin. It also checks how BandEdges and
 * ColumnBand::Holds lay out one band for printing. Edges are column boundaries, so n + 1 edges
 * describe n columns.
 */
#include "reports/column_bands.h"

#include <gtest/gtest.h>

#include <vector>

namespace quaymark {
namespace {

using Edges = std::vector<int>;
using Bands = std::vector<ColumnBand>;

// Room for body columns is right minus the title width. With edges {0,10,20,30,40}, one 10-wide
// title column and right 30, columns 1 and 2 fill the 20 left and column 3 starts a new band. A
// band like {1,1,0}, whose last is below its first, means there is no body column.
TEST(ColumnBandsTest, BodyColumnsSplitIntoBandsThatFitBesideTheRowTitles) {
    struct Case {
        const char* name;
        Edges edges;
        int titleCols;
        double right;
        Bands bands;
    };
    const std::vector<Case> cases = {
        {"fits", {0, 10, 20, 30}, 1, 30, {{1, 1, 2}}},
        {"one column too many", {0, 10, 20, 30, 40}, 1, 30, {{1, 1, 2}, {1, 3, 3}}},
        {"three bands", {0, 10, 20, 30, 40, 50, 60}, 1, 30, {{1, 1, 2}, {1, 3, 4}, {1, 5, 5}}},
        {"two title columns", {0, 5, 10, 20, 30, 40}, 2, 30, {{2, 2, 3}, {2, 4, 4}}},
        {"a column wider than the room prints alone",
         {0, 10, 50, 60},
         1,
         30,
         {{1, 1, 1}, {1, 2, 2}}},
        {"no title column", {0, 10, 20, 30}, 0, 20, {{0, 0, 1}, {0, 2, 2}}},
        {"no body column", {0, 10}, 1, 30, {{1, 1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitColumnBands(c.edges, c.titleCols, c.right), c.bands) << c.name;
}

TEST(ColumnBandsTest, ABandFollowsTheTitlesAndClosesEveryOtherColumn) {
    const Edges edges = {100, 200, 300, 400, 500, 600};
    struct Case {
        ColumnBand band;
        Edges moved;
    };
    const std::vector<Case> cases = {
        {{1, 1, 4}, edges},
        {{1, 1, 2}, {100, 200, 300, 400, 400, 400}},
        {{1, 3, 4}, {100, 200, 200, 200, 300, 400}},
        {{1, 2, 3}, {100, 200, 200, 300, 400, 400}},
    };
    for (const Case& c : cases) {
        // Columns outside the band collapse to zero width. For band {1,3,4}, columns 1 and 2
        // shrink onto the title's right edge 200, so columns 3 and 4 slide left to 200-300 and
        // 300-400.
        EXPECT_EQ(BandEdges(edges, c.band), c.moved) << c.band.first << "-" << c.band.last;
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(c.band.Holds(col), col == 0 || (col >= c.band.first && col <= c.band.last));
    }
}

}  // namespace
}  // namespace quaymark
