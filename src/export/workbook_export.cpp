/*
 * Chooses how a scenario table or a table window's grid becomes a workbook, and where transfer
 * workbooks go. A scenario gets its layout from ScenarioSheetLayout and goes to the template
 * filler when its template file exists, otherwise to the new-workbook writer. A grid transfer
 * always gets a new workbook. TransferFolder and NewTransferPath together give a transfer a fresh
 * file.
 */
#include "export/workbook_export.h"

#include <cctype>

#include "export/template_workbook.h"
#include "export/xlsx_writer.h"
#include "platform/file_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

SheetLayout ScenarioSheetLayout(const ExcelOptions& options, bool fromTemplate) {
    SheetLayout layout;
    // A header row or column of 0 or below becomes 1, e.g. headerRow 0 gives firstRow 1.
    layout.firstRow = std::max<int>(1, options.headerRow);
    layout.firstColumn = std::max<int>(1, options.headerColumn);
    layout.formatFrom = 1;
    layout.formatBlockRows = fromTemplate && options.CopyFormats() ? options.rowsUntilEnd + 1 : 0;
    return layout;
}

Outcome WriteScenarioWorkbook(const ExportTable& table, const ExcelOptions& options,
                              const fs::path& path) {
    // Legacy .xls and .xlt paths are refused before the table is turned into rows or the template
    // is looked at.
    if (std::string refusal = LegacyWorkbookRefusal(path); !refusal.empty())
        return Outcome::Failed(std::move(refusal));
    const ExportSheetRows rows(table, options.FillHeaderRow());
    const fs::path templatePath = options.templatePath;
    // A missing template is not a failure: the scenario then gets a plain new workbook.
    const bool fromTemplate = FileExists(templatePath);
    const SheetLayout layout = ScenarioSheetLayout(options, fromTemplate);
    return fromTemplate ? FillTemplateWorkbook(templatePath, path, rows, layout)
                        : WriteNewWorkbook(path, rows, layout);
}

Outcome WriteGridWorkbook(const GridTransfer& transfer, const fs::path& path) {
    SheetLayout layout;
    layout.firstRow = transfer.startRow;
    layout.firstColumn = transfer.startColumn;
    layout.titleLines = transfer.titleLines;
    layout.basicFormatting = transfer.basicFormatting;
    return WriteNewWorkbook(path, GridSheetRows(transfer.grid), layout);
}

Result<fs::path> TransferFolder(const fs::path& programFolder) {
    fs::path folder = programFolder / "Transfers";
    std::error_code made;
    // An existing folder is no error; only a failed creation is reported.
    fs::create_directories(folder, made);
    if (made)
        return Result<fs::path>::Failed("Cannot make the folder " + folder.string() + ": " +
                                        made.message());
    return folder;
}

fs::path NewTransferPath(const fs::path& folder, std::string_view title) {
    std::string base;
    for (char c : title) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            base += c;
        else if (!base.empty() && base.back() != ' ')
            base += ' ';
        // Runs of other characters shrink to one space and none leads, so "Plan: Q3 / North" gives
        // "Plan Q3 North". The name stops growing once it reaches 40 characters.
        if (base.size() >= 40) break;
    }
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (base.empty()) base = "Transfer";
    for (int number = 1;; ++number) {
        std::string digits = std::to_string(number);
        // Numbers are padded to three digits, e.g. 7 gives 007, while 1000 stays 1000.
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        fs::path candidate = folder / (base + " " + digits + ".xlsx");
        std::error_code error;
        if (!fs::exists(candidate, error)) return candidate;
    }
}

}  // namespace quaymark
