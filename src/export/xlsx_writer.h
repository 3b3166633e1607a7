#pragma once

#include <filesystem>
#include <string>

#include "export/sheet_rows.h"
#include "platform/outcome.h"

namespace quaymark {

// Worksheet limits of the format; larger blocks are refused.
inline constexpr int kSheetMaxRows = 1048576;
inline constexpr int kSheetMaxColumns = 16384;

// Why the block cannot stand on a worksheet at the layout's first cell;
// empty when it fits.
std::string SheetFitRefusal(const SheetRows& rows, const SheetLayout& layout);

// A new workbook with one sheet holding the block as texts, written to a
// temporary file beside path and renamed over it when complete. Returns an
// empty text on success, else what failed.
Outcome WriteNewWorkbook(const std::filesystem::path& path, const SheetRows& rows,
                         const SheetLayout& layout);

// Texts of the plan's code page as the workbook's UTF-8, without the control
// characters that its XML cannot hold.
std::string SheetText(std::string_view text);

}  // namespace quaymark
