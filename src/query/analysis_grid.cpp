/*
 * Fills the analysis grid from the check results: each check appends a title row followed by one
 * hidden detail row per finding. A title row's row data holds its detail count, which
 * ToggleCheckRow uses to know how many following rows to show or hide. A detail row's row data
 * holds its container number, which AnalysisRowContainer returns. A title row is recognised by its
 * non-empty Description, which detail rows never set.
 */
#include "query/analysis_grid.h"

#include <array>

#include "platform/numbers.h"

namespace quaymark {

namespace {

// One width per column, in the order of the Column enum and kAnalysisFormat.
constexpr std::array<int, 10> kColumnWidths = {525, 3735, 615, 1125, 660, 750, 1440, 720, 720, 720};
enum Column : int { Errors, Description, Number, Slot, Size, Type, Id, Weight, Pod, Pol };

void AddDetailRow(const CargoStore& store, const CheckFinding& finding, Grid& grid) {
    const int row = grid.Rows();
    // Each call grows the grid by one row at the end.
    grid.SetRows(row + 1);
    const int i = finding.container;
    grid.SetTextMatrix(row, Number, IntText(finding.number));
    grid.SetTextMatrix(row, Slot, store.Field(i, FieldSlot));
    grid.SetTextMatrix(row, Size, store.Field(i, FieldSize));
    grid.SetTextMatrix(row, Type, store.Field(i, FieldType));
    grid.SetTextMatrix(row, Id, store.Field(i, FieldContainerId));
    grid.SetTextMatrix(
        row, Weight, FormatNumber(LeadingNumber(store.Field(i, FieldWeight)) / 1000, "###,##0.0"));
    grid.SetTextMatrix(row, Pod, store.Field(i, FieldDischargePort));
    grid.SetTextMatrix(row, Pol, store.Field(i, FieldLoadPort));
    grid.SetRowData(row, i);
    // Height 0 hides the row until its title row is toggled.
    grid.SetRowHeight(row, 0);
}

void AddCheck(const CheckResult& result, const CargoStore& store, Grid& grid) {
    const int title = grid.Rows();
    grid.SetRows(title + 1);
    // Only title rows get a description; IsCheckTitleRow relies on this.
    grid.SetTextMatrix(title, Description, DataCheckTitle(result.check));
    for (const CheckFinding& finding : result.findings) AddDetailRow(store, finding, grid);
    // The Errors column shows result.count, while the row data is the number of detail rows just
    // added.
    grid.SetTextMatrix(title, Errors, IntText(result.count));
    grid.SetRowData(title, static_cast<std::int32_t>(result.findings.size()));
    grid.SetCellPicture(
        title, Errors,
        result.findings.empty() ? GridPicture::GroupEmpty : GridPicture::GroupFolded);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetCellBackColor(title, c, kCheckTitleBackColor);
}

}  // namespace

void FillAnalysisGrid(const std::vector<CheckResult>& results, const CargoStore& store,
                      Grid& grid) {
    // Redraw is switched off during the bulk fill and restored at the end.
    grid.SetRedraw(false);
    // Setting one row drops all earlier rows and keeps only the header.
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kAnalysisFormat);
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c)
        grid.SetColWidth(static_cast<int>(c), kColumnWidths[c]);
    for (const CheckResult& result : results) AddCheck(result, store, grid);
    grid.SetRedraw(true);
}

std::string AnalysisStatusText(int totalFindings) {
    if (totalFindings <= 0) return std::string(kNoAnalysisErrors);
    return IntText(totalFindings) + " errors found in file";
}

bool IsCheckTitleRow(const Grid& grid, int row) {
    return row >= grid.FixedRows() && !grid.TextView(row, Description).empty();
}

bool ToggleCheckRow(Grid& grid, int row) {
    // Row data of 0 means the title row has no details to show.
    if (!IsCheckTitleRow(grid, row) || grid.RowData(row) <= 0) return false;
    const int details = grid.RowData(row);
    // The state is read from the first detail row: height 0 means the details are hidden, so they
    // are shown.
    const bool unfold = grid.RowHeight(row + 1) == 0;
    // The loop is bounded by the grid's row count in case fewer rows follow.
    for (int r = row + 1; r <= row + details && r < grid.Rows(); ++r)
        grid.SetRowHeight(r, unfold ? grid.RowHeight(row) : 0);
    grid.SetCellPicture(row, Errors,
                        unfold ? GridPicture::GroupUnfolded : GridPicture::GroupFolded);
    return true;
}

int AnalysisRowContainer(const Grid& grid, int row) {
    // Header rows, rows out of range and title rows give 0.
    if (row < grid.FixedRows() || row >= grid.Rows() || IsCheckTitleRow(grid, row)) return 0;
    return grid.RowData(row);
}

}  // namespace quaymark
