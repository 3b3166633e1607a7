#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/export_scenario.h"
#include "export/export_table.h"
#include "export/sheet_rows.h"
#include "platform/outcome.h"

namespace quaymark {

class Grid;

// Where a scenario's header row and data go: header row and column below 1
// become 1; the data start on the row after the header row, filled or not;
// formats of the first rows repeat every block only when filling a template.
SheetLayout ScenarioSheetLayout(const ExcelOptions& options, bool fromTemplate);

// The scenario's containers into a new workbook, or into one made from its
// template when that file exists. Returns an empty text or what failed.
Outcome WriteScenarioWorkbook(const ExportTable& table, const ExcelOptions& options,
                              const std::filesystem::path& path);

// What a table window hands over: its grid, its title lines, where to start
// (from the start dialog) and whether basic formatting was chosen.
struct GridTransfer {
    const Grid& grid;
    std::vector<std::string> titleLines;
    int startRow = 6;
    int startColumn = 1;
    bool basicFormatting = true;
};
Outcome WriteGridWorkbook(const GridTransfer& transfer, const std::filesystem::path& path);

// The program folder's "Transfers" folder, which holds the workbooks that have
// no file of their own; made when missing.
Result<std::filesystem::path> TransferFolder(const std::filesystem::path& programFolder);

// A new file in the folder for a transfer named after the window: its
// letters and digits, then a number that no file there has yet.
std::filesystem::path NewTransferPath(const std::filesystem::path& folder, std::string_view title);

}  // namespace quaymark
