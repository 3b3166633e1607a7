#pragma once

#include <filesystem>
#include <string>

#include "export/sheet_rows.h"
#include "platform/outcome.h"

namespace quaymark {

// A workbook made from a template (.xltx, or an .xlsx used as one): the
// block goes into the template's first worksheet, keeping the cells' formats
// and everything else of the template; a template comes out as a workbook.
// Written to a temporary file beside path and renamed over it when complete.
// Returns an empty text on success, else what failed.
Outcome FillTemplateWorkbook(const std::filesystem::path& templatePath,
                             const std::filesystem::path& path, const SheetRows& rows,
                             const SheetLayout& layout);

// The legacy binary formats (.xls, .xlt) that neither writer produces: the
// message that refuses such a path, or an empty text for any other.
std::string LegacyWorkbookRefusal(const std::filesystem::path& path);

// "A", "B", ... "Z", "AA", ... for columns from 1.
std::string ColumnName(int column);

}  // namespace quaymark
