/*
 * Fills the IMDG summary grid. It has one row per entry of kImdgClasses, four columns each for
 * deck and hold (20-foot units, other units, gross tonnes, DG net weight), and four total columns
 * adding the two sides. FillImdgSummary lays the grid out if its shape differs, clears the body
 * and adds each taken container into its class row. AddSums then fills the total columns and the
 * totals row and blanks zero totals. The three counts also go into RowData for the printed notes.
 */
#include "reports/imdg_summary.h"

#include <array>
#include <string_view>

#include "platform/numbers.h"
#include "reports/cargo_list_grid.h"
#include "reports/imdg_list.h"

namespace quaymark {

namespace {

constexpr int kColWidth = 735;
constexpr int kTotalsRow = kImdgSummaryFirstClassRow + kImdgClassCount;  // 26
// Total column col adds deck column col-8 and hold column col-4.
constexpr int kFirstTotalColumn = 9;
// Columns from the first of a side: units 20', units other, gross, net.
constexpr int kDeckColumn = 1;
constexpr int kHoldColumn = 5;
// Background of the total columns and of the whole totals row.
constexpr std::uint32_t kTotalsBack = 0xFFFFC0;
constexpr std::string_view kHeader =
    "^|^Deck|^Deck|^Deck|^Deck|^Hold|^Hold|^Hold|^Hold|^Total|^Total|^Total|^Total";
constexpr std::array<std::string_view, 4> kSubHeads = {"20", "40", "Gross", "Net"};

// Rounds half-even at the first decimal. Example: 12.25 becomes 122.5, then 122, then 12.2.
double RoundToTenth(double value) { return static_cast<double>(RoundHalfEven(value * 10)) / 10; }

// The cell text itself is the running sum: it is read, added to and written back as a plain
// number.
void AddTo(Grid& grid, int row, int col, double amount) {
    grid.SetTextMatrix(row, col, PlainNumber(LeadingNumber(grid.TextView(row, col)) + amount));
}

void ClearBody(Grid& grid) {
    // Clears every class row and the totals row from column 1; the class labels in column 0 stay.
    for (int row = kImdgSummaryFirstClassRow; row < grid.Rows(); ++row)
        for (int col = 1; col < grid.Cols(); ++col) grid.SetTextMatrix(row, col, "");
}

bool InHold(const CargoStore& store, int c) {
    const std::string_view slot = store.Field(c, FieldSlot);
    // The tier is the last two characters of the slot, and 80 and above counts as deck. "120482"
    // reads 82, on deck; "060204" reads 4, in the hold. A slot of two or fewer characters is read
    // whole.
    const std::string_view tier = slot.size() > 2 ? slot.substr(slot.size() - 2) : slot;
    return LeadingNumber(tier) < 80;
}

void AddSums(Grid& grid) {
    for (int row = kImdgSummaryFirstClassRow; row < kTotalsRow; ++row) {
        // Example: column 9 adds deck column 1 and hold column 5.
        for (int col = kFirstTotalColumn; col < kImdgSummaryColumns; ++col) {
            const int deck = col - kFirstTotalColumn + kDeckColumn;
            const int hold = col - kFirstTotalColumn + kHoldColumn;
            grid.SetTextMatrix(row, col,
                               PlainNumber(LeadingNumber(grid.TextView(row, deck)) +
                                           LeadingNumber(grid.TextView(row, hold))));
        }
    }
    // Column sums cover the class rows only. Zero cells in columns 9 to 12 are blanked after being
    // summed. The totals cell is written only for a positive sum; otherwise it stays empty from
    // ClearBody.
    for (int col = 1; col < kImdgSummaryColumns; ++col) {
        double sum = 0;
        for (int row = kImdgSummaryFirstClassRow; row < kTotalsRow; ++row) {
            const double value = LeadingNumber(grid.TextView(row, col));
            sum += value;
            if (col >= kFirstTotalColumn && value == 0) grid.SetTextMatrix(row, col, "");
        }
        if (sum > 0) grid.SetTextMatrix(kTotalsRow, col, PlainNumber(RoundToTenth(sum)));
    }
}

}  // namespace

void SetUpImdgSummaryGrid(Grid& grid) {
    RedrawPaused paused(grid);
    // With no rows and one fixed row, the format string writes only the head row. The class rows
    // and a second fixed row for the sub-heads are added after it.
    grid.SetRows(0);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kHeader);
    grid.SetRows(kTotalsRow + 1);
    grid.SetFixedRows(2);
    // Merging row 0 joins the repeated Deck, Hold and Total heads into one cell each.
    grid.SetMergeRow(0, true);
    for (int col = 0; col < kImdgSummaryColumns; ++col) {
        grid.SetColWidth(col, kColWidth);
        grid.SetColAlignment(col, Alignment::Right);
        grid.SetFixedAlignment(col, Alignment::Centre);
        grid.SetTextMatrix(1, col,
                           col == 0 ? "IMDG" : kSubHeads[static_cast<std::size_t>((col - 1) % 4)]);
    }
    std::string_view classes = kImdgClasses;
    // Class labels follow kImdgClasses in order, so row 2 plus ImdgClassIndex finds a class's row.
    for (int row = kImdgSummaryFirstClassRow; row < kTotalsRow; ++row) {
        const std::size_t bar = classes.find('|');
        grid.SetTextMatrix(row, 0, classes.substr(0, bar));
        classes.remove_prefix(bar == std::string_view::npos ? classes.size() : bar + 1);
    }
    grid.SetTextMatrix(kTotalsRow, 0, "Totals");
    for (int row = kImdgSummaryFirstClassRow; row <= kTotalsRow; ++row) {
        // Class rows shade only their total columns; the totals row shades every cell.
        const int firstBack = row == kTotalsRow ? 0 : kFirstTotalColumn;
        for (int col = firstBack; col < kImdgSummaryColumns; ++col)
            grid.SetCellBackColor(row, col, kTotalsBack);
    }
}

ImdgSummaryCounts FillImdgSummary(const CargoStore& store, const PortChoice& port, Grid& grid) {
    RedrawPaused paused(grid);
    // The layout is rebuilt only when the shape differs; a grid already set up is only cleared.
    if (grid.Rows() != kTotalsRow + 1 || grid.Cols() != kImdgSummaryColumns)
        SetUpImdgSummaryGrid(grid);
    ClearBody(grid);
    ImdgSummaryCounts counts;
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view imdgClass = store.Field(c, FieldClass);
        if (imdgClass.empty() || !port.Takes(store.Field(c, FieldDischargePort))) continue;
        const int classIndex = ImdgClassIndex(imdgClass);
        // Unknown classes are counted and skipped, so they add nothing to the table or to the
        // other two counts.
        if (classIndex < 0) {
            ++counts.unidentifiedClass;
            continue;
        }
        const int row = kImdgSummaryFirstClassRow + classIndex;
        const int side = InHold(store, c) ? kHoldColumn : kDeckColumn;
        // A size of exactly "20" goes to the first side column; any other text goes to the second.
        AddTo(grid, row, side + (store.Field(c, FieldSize) == "20" ? 0 : 1), 1);
        // Gross is the weight over 1000, rounded to a tenth per container before adding. Net is
        // added as read, and zero or less counts as missing.
        AddTo(grid, row, side + 2, RoundToTenth(LeadingNumber(store.Field(c, FieldWeight)) / 1000));
        const double net = LeadingNumber(store.DgField(c, DgNetWeight));
        AddTo(grid, row, side + 3, net);
        if (net <= 0) ++counts.withoutDgNetWeight;
        if (store.DgField(c, DgUnNumber).empty()) ++counts.withoutUnNumber;
    }
    AddSums(grid);
    // Row 2 is also the first class row; RowData is kept apart from its cell text.
    grid.SetRowData(kUnidentifiedClassRow, counts.unidentifiedClass);
    grid.SetRowData(kWithoutDgNetWeightRow, counts.withoutDgNetWeight);
    grid.SetRowData(kWithoutUnNumberRow, counts.withoutUnNumber);
    return counts;
}

std::string ImdgSummaryTitle(const PortChoice& port) {
    std::string title = "IMDG Summary - Criteria :  ";
    if (port.Single()) {
        title += port.notPort ? "Transit list - all ports of dicharge except "
                              : "Discharge list - DG for discharge in ";
    }
    return title + port.boxText;
}

std::string UnknownClassWarning(int unidentifiedClass) {
    return "Found " + IntText(unidentifiedClass) + " container(s) of unknown class number!";
}

}  // namespace quaymark
