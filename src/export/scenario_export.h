#pragma once

#include <filesystem>

#include "export/dbf_writer.h"
#include "export/export_failure.h"
#include "export/export_scenario.h"
#include "export/export_table.h"

namespace quaymark {

class Progress;

// Writes the table as the scenario's kind says: dBase, CSV, tab-delimited
// text, or a workbook (new, or from the scenario's template).
ExportResult ExportByKind(ExportKind kind, const ExportTable& table, const ExcelOptions& excel,
                          const std::filesystem::path& path, DbfDate today, Progress& progress);

// The usage counter of a kind: ExDBase, ExText or ExExcel.
std::string_view ExportCounterKey(ExportKind kind);

}  // namespace quaymark
