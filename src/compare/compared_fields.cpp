/*
 * Maps compared-field column numbers onto CargoStore field references and back: columns below
 * kFieldCount are container fields, and the columns after them are dangerous-goods fields numbered
 * again from zero. Captions, cell texts and user-typed names all go through that mapping.
 */
#include "compare/compared_fields.h"

#include <charconv>

#include "export/export_fields.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

FieldRef RefOf(int column) {
    // If kFieldCount were 31, column 33 would be dangerous-goods field 2, and ColumnOf would turn
    // that reference back into 33.
    return column < kFieldCount ? FieldRef{false, column} : FieldRef{true, column - kFieldCount};
}

int ColumnOf(const FieldRef& ref) {
    return ref.dangerousGoods ? kFieldCount + ref.number : ref.number;
}

}  // namespace

std::string_view ComparedFieldCaption(int column) { return UserFieldName(RefOf(column)); }

std::string_view ComparedFieldText(const CargoStore& store, int container, int column) {
    return store.Get(container, RefOf(column));
}

bool FollowsFromSlot(int column) {
    return column == FieldBay || column == FieldSlot || column == FieldRow || column == FieldTier;
}

std::vector<int> DefaultComparedFields() {
    std::vector<int> fields;
    for (int column = 0; column < kComparedColumnCount; ++column) {
        if (!FollowsFromSlot(column) && column != FieldDescription) fields.push_back(column);
    }
    return fields;
}

std::optional<int> FindComparedField(std::string_view name) {
    // A whole number is taken as a column, and one out of range fails without trying names; "12x"
    // is not a whole number and goes on to the caption and dBase name searches, each
    // case-insensitive, where the first match wins.
    name = TrimBlanks(name);
    int column = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), column);
    if (error == std::errc() && end == name.data() + name.size()) {
        if (column >= 0 && column < kComparedColumnCount) return column;
        return std::nullopt;
    }
    for (int c = 0; c < kComparedColumnCount; ++c) {
        if (EqualsNoCase(name, ComparedFieldCaption(c))) return c;
    }
    for (const ExportField& field : ExportFields()) {
        if (EqualsNoCase(name, field.dbfName)) return ColumnOf(field.source);
    }
    return std::nullopt;
}

}  // namespace quaymark
