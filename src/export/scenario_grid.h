#pragma once

#include <string>
#include <vector>

#include "export/export_scenario.h"

namespace quaymark {

class Grid;

// The Export window's scenario grid (grdS): "<Name|^Type|<File", one row per
// scenario in index order with the scenario index as row data.
void FillScenarioGrid(Grid& grid, const std::vector<ExportScenario>& scenarios);
// What the File column shows: the output file, or "Not Exported" for a
// scenario made with New that has none yet.
std::string ScenarioFileText(const ExportScenario& scenario);

// The choices of the Excel options dialog as the scenario keeps them: a
// header row or column of 0 becomes 1, and so does the list index 0.
ExcelOptions ChosenExcelOptions(ExcelOptions options, int headerRow, int headerColumn,
                                int rowsListIndex);

// A start row or column typed into the start dialog: its whole number,
// at least 1 and at most limit.
int TypedStartIndex(std::string_view typed, int limit);

}  // namespace quaymark
