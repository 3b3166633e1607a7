/*
 * Provides the display names and extensions of the export kinds, matches file names to kinds, and
 * packs a scenario's field list into its fixed slots.
 */
#include "export/export_scenario.h"

#include <filesystem>

#include "platform/text_helpers.h"

namespace quaymark {

std::string_view KindText(ExportKind kind) {
    switch (kind) {
        case ExportKind::Dbf:
            return "DBF";
        case ExportKind::Csv:
            return "CSV";
        case ExportKind::Tab:
            return "TAB";
        case ExportKind::Excel:
            return "Excel";
    }
    // Values outside the enum get an empty text.
    return "";
}

std::string_view KindExtension(ExportKind kind) {
    switch (kind) {
        case ExportKind::Dbf:
            return "dbf";
        case ExportKind::Csv:
            return "csv";
        case ExportKind::Tab:
            return "txt";
        case ExportKind::Excel:
            return "xlsx";
    }
    return "";
}

bool FileFitsKind(ExportKind kind, std::string_view path) {
    // The extension from std::filesystem includes the dot, which is dropped before comparing.
    // "Book.XLS" fits Excel, "out.Dbf" fits DBF, and a name without an extension fits no kind.
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) return false;
    const std::string_view bare = std::string_view(extension).substr(1);
    if (EqualsNoCase(bare, KindExtension(kind))) return true;
    return kind == ExportKind::Excel && (EqualsNoCase(bare, "xlsm") || EqualsNoCase(bare, "xls"));
}

std::vector<int> ExportScenario::Fields() const {
    std::vector<int> fields;
    // Reading stops at the first -1 or after slot 44, whichever comes first.
    for (int slot = 0; slot < kUsedFieldSlots && fieldSlots[slot] >= 0; ++slot)
        fields.push_back(fieldSlots[slot]);
    return fields;
}

void ExportScenario::SetFields(const std::vector<int>& fields) {
    // If there are more than 45 fields, only the first 45 are kept; slots 45 to 54 are never
    // written here.
    for (int slot = 0; slot < kUsedFieldSlots; ++slot)
        fieldSlots[slot] =
            slot < static_cast<int>(fields.size()) ? static_cast<std::int16_t>(fields[slot]) : -1;
}

ExportScenario DefaultScenario(std::string_view programFolder) {
    ExportScenario scenario;
    scenario.name = "Default scenario";
    scenario.SetFields({});
    // The default scenario keeps the program folder in its note.
    scenario.note = programFolder;
    return scenario;
}

ExportScenario NewScenario(std::string_view name) {
    ExportScenario scenario;
    scenario.name = name;
    scenario.SetFields({});
    scenario.note = "Not exported";
    return scenario;
}

}  // namespace quaymark
