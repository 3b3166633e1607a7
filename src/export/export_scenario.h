#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

enum class ExportKind : std::int16_t { Dbf = 0, Csv = 1, Tab = 2, Excel = 3 };

// "DBF", "CSV", "TAB" or "Excel", as the scenario grid shows a kind.
std::string_view KindText(ExportKind kind);

// The extension a new file of a kind gets, without the dot: "dbf", "csv",
// "txt" or "xlsx".
std::string_view KindExtension(ExportKind kind);

// Whether path names a file of the kind, by its extension in any case (files
// named "out.Dbf" by earlier versions still fit DBF); a workbook may also be
// a macro workbook or an old binary one.
bool FileFitsKind(ExportKind kind, std::string_view path);

// How a scenario fills a spreadsheet.
struct ExcelOptions {
    std::int16_t headerRow = 0;
    std::int16_t headerColumn = 0;
    std::int16_t reserved = 0;
    // Index of the "1".."7" list: the formatting block is this + 1 rows.
    std::int16_t rowsUntilEnd = 0;
    // 0 repeat the first rows' formats, 1 open the result, 2 fill the header row.
    std::array<std::int16_t, 6> flags{};
    std::string text1;
    std::string text2;
    std::string templatePath;

    bool CopyFormats() const { return flags[0] != 0; }
    bool OpenAfterExport() const { return flags[1] != 0; }
    bool FillHeaderRow() const { return flags[2] != 0; }
    friend bool operator==(const ExcelOptions&, const ExcelOptions&) = default;
};

inline constexpr int kScenarioFieldSlots = 55;
inline constexpr int kUsedFieldSlots = 45;

// A named, stored export: which fields in which order, to which kind of file.
struct ExportScenario {
    std::int16_t currentGridOnly = 0;
    // Field indexes in export order, -1 after the last; slots 45 to 54 stay 0.
    std::array<std::int16_t, kScenarioFieldSlots> fieldSlots{};
    ExportKind kind = ExportKind::Dbf;
    std::string name;
    std::string outputFile;
    std::string note;
    ExcelOptions excel;

    // The selected field indexes up to the first -1.
    std::vector<int> Fields() const;
    // Stores fields in order and -1 in the rest of the used slots.
    void SetFields(const std::vector<int>& fields);
    friend bool operator==(const ExportScenario&, const ExportScenario&) = default;
};

// The one scenario there is before any was saved.
ExportScenario DefaultScenario(std::string_view programFolder);
// A scenario made with New: no fields, kind DBF, not yet exported.
ExportScenario NewScenario(std::string_view name);

}  // namespace quaymark
