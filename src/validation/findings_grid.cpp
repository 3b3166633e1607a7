/*
 * Fills a grid with findings grouped by rule, in the order ValidationRules lists the rules. Each
 * rule takes a pass over all findings; the first match reserves a title row, and each match then
 * adds a detail row. The title's count and text are written after the pass. Each row keeps data: a
 * detail row keeps its finding's index, and a title row keeps -1, which FindingOfRow reads back.
 */
#include "validation/findings_grid.h"

#include <array>

#include "platform/numbers.h"
#include "validation/validation_rules.h"

namespace quaymark {

namespace {

enum Column : int { Count, Rule, Segment, Line, Container, Slot, Message };
constexpr std::array<int, 7> kColumnWidths = {615, 3300, 840, 700, 1440, 960, 6000};
// Title rows keep -1; a detail row keeps its finding's index.
constexpr std::int32_t kTitleRow = -1;
// Light yellow, written as 0xRRGGBB.
constexpr std::uint32_t kTitleBackColor = 0xFFFFC0;

// Appends a row; on a detail row the severity goes into the Rule column, and the Count column
// stays empty.
void AddFinding(const std::vector<Finding>& findings, std::size_t index, Grid& grid) {
    const Finding& f = findings[index];
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetTextMatrix(row, Rule, SeverityText(f.severity));
    grid.SetTextMatrix(row, Segment, IntText(f.segment));
    grid.SetTextMatrix(row, Line, IntText(f.line));
    grid.SetTextMatrix(row, Container, f.container);
    grid.SetTextMatrix(row, Slot, f.slot);
    grid.SetTextMatrix(row, Message, f.message);
    grid.SetRowData(row, static_cast<std::int32_t>(index));
}

}  // namespace

void FillFindingsGrid(const std::vector<Finding>& findings, Grid& grid) {
    grid.SetRedraw(false);
    // One row is left for the fixed header whose captions come from kFindingsFormat.
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kFindingsFormat);
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c)
        grid.SetColWidth(static_cast<int>(c), kColumnWidths[c]);
    for (const ValidationRule& rule : ValidationRules()) {
        const int title = grid.Rows();
        int count = 0;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            if (findings[i].rule != rule.name) continue;
            // The title row is reserved only on the first match; with two findings, the title
            // takes row 1 and the findings take rows 2 and 3.
            if (count++ == 0) grid.SetRows(title + 1);
            AddFinding(findings, i, grid);
        }
        // A rule with no findings leaves no row; a finding whose rule is not in the table gets no
        // row either.
        if (count == 0) continue;
        grid.SetTextMatrix(title, Count, IntText(count));
        grid.SetTextMatrix(title, Rule, std::string(rule.name) + ": " + std::string(rule.title));
        grid.SetRowData(title, kTitleRow);
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.SetCellBackColor(title, c, kTitleBackColor);
            grid.SetCellFontBold(title, c, true);
        }
    }
    grid.SetRedraw(true);
}

int FindingOfRow(const Grid& grid, int row) {
    // The header row and rows outside the grid give -1, as title rows do through kTitleRow.
    if (row < grid.FixedRows() || row >= grid.Rows()) return -1;
    return grid.RowData(row);
}

}  // namespace quaymark
