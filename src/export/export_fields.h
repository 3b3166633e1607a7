#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "store/container_fields.h"

namespace quaymark {

// A container field that the exports offer: its caption (the column heading of
// CSV, TAB and spreadsheets), its dBase name and width, and where its text
// comes from. The table's order is fixed: scenarios store field indexes.
struct ExportField {
    std::string_view caption;
    std::string_view dbfName;
    int width = 0;
    FieldRef source;
    // dBase type: 'L' for the loaded/empty flag, 'C' otherwise.
    char dbfType = 'C';
};

inline constexpr int kExportFieldCount = 45;
inline constexpr int kLoadedExportField = 10;

const std::array<ExportField, kExportFieldCount>& ExportFields();

// An index into ExportFields() from what a user typed: the index itself, the
// dBase name or the caption (either without regard to case).
std::optional<int> FindExportField(std::string_view name);

}  // namespace quaymark
