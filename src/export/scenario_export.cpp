/*
 * Sends an export to the writer its kind calls for, and names the usage counter each kind counts
 * under. dBase goes to WriteDbf with the date and progress, CSV and tab-delimited text go to
 * WriteDelimited with their delimiter, and Excel leaves the switch for the workbook writer, whose
 * Outcome is turned into an ExportResult here.
 */
#include "export/scenario_export.h"

#include "export/delimited_writer.h"
#include "export/workbook_export.h"

namespace quaymark {

ExportResult ExportByKind(ExportKind kind, const ExportTable& table, const ExcelOptions& excel,
                          const std::filesystem::path& path, DbfDate today, Progress& progress) {
    switch (kind) {
        case ExportKind::Dbf:
            return WriteDbf(table, path, today, progress);
        case ExportKind::Csv:
            return WriteDelimited(table, Delimiter::Comma, path);
        case ExportKind::Tab:
            return WriteDelimited(table, Delimiter::Tab, path);
        case ExportKind::Excel:
            break;
    }
    ExportResult result;
    result.path = path.string();
    // A failed workbook gives failure code 75 with the writer's reason; a written one reports the
    // table's container count as its lines.
    if (const Outcome written = WriteScenarioWorkbook(table, excel, path); !written.Ok())
        result.failure = ExportFailure{75, written.Reason()};
    else
        result.lines = static_cast<int>(table.containers.size());
    return result;
}

std::string_view ExportCounterKey(ExportKind kind) {
    switch (kind) {
        case ExportKind::Dbf:
            return "ExDBase";
        case ExportKind::Excel:
            return "ExExcel";
        case ExportKind::Csv:
        case ExportKind::Tab:
            break;
    }
    // CSV and tab-delimited text share the ExText counter, so both fall through to the one return.
    return "ExText";
}

}  // namespace quaymark
