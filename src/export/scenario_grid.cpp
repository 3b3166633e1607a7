/*
 * Fills the Export window's scenario grid, and turns what the user enters in the Excel option and
 * start dialogs into stored values. The grid gets its header row, formats and widths first, then
 * one row per scenario whose row data is the scenario's index. The option values and the typed
 * start index are clamped into fixed ranges.
 */
#include "export/scenario_grid.h"

#include <algorithm>
#include <cmath>

#include "grid/grid.h"
#include "platform/numbers.h"

namespace quaymark {

void FillScenarioGrid(Grid& grid, const std::vector<ExportScenario>& scenarios) {
    // The layout is set while only the header row exists; the scenario rows are added afterwards.
    grid.SetRows(1);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString("<Name|^Type|<File");
    const int widths[] = {2445, 690, 4800};
    for (int col = 0; col < 3; ++col) grid.SetColWidth(col, widths[col]);
    grid.SetRows(static_cast<int>(scenarios.size()) + 1);
    for (int i = 0; i < static_cast<int>(scenarios.size()); ++i) {
        grid.SetTextMatrix(i + 1, 0, scenarios[i].name);
        grid.SetTextMatrix(i + 1, 1, KindText(scenarios[i].kind));
        grid.SetTextMatrix(i + 1, 2, ScenarioFileText(scenarios[i]));
        grid.SetRowData(i + 1, i);
    }
}

std::string ScenarioFileText(const ExportScenario& scenario) {
    // Only the "Not exported" note marks a missing file; any other scenario without one shows an
    // empty cell.
    if (scenario.outputFile.empty() && scenario.note == "Not exported") return "Not Exported";
    return scenario.outputFile;
}

ExcelOptions ChosenExcelOptions(ExcelOptions options, int headerRow, int headerColumn,
                                int rowsListIndex) {
    // A row from 1 to 32767 and a column from 1 to 16384; a rows list index of 0 becomes 1 and any
    // above 6 becomes 6.
    options.headerRow = static_cast<std::int16_t>(std::clamp(headerRow, 1, 32767));
    options.headerColumn = static_cast<std::int16_t>(std::clamp(headerColumn, 1, 16384));
    options.rowsUntilEnd = static_cast<std::int16_t>(std::clamp(rowsListIndex, 1, 6));
    return options;
}

int TypedStartIndex(std::string_view typed, int limit) {
    // The number is cut toward zero before clamping, so 2.9 gives 2 and 0 or a negative number
    // gives 1.
    const double value = std::trunc(LeadingNumber(typed));
    return static_cast<int>(std::clamp(value, 1.0, static_cast<double>(limit)));
}

}  // namespace quaymark
