/*
 * Holds caption tables indexed by field number, plus the list of fields offered to users.
 * kFieldNames follows the Field enum entry for entry, and kDgFieldCaptions follows the DgField
 * enum, so a field number picks its caption directly. kUserFields holds FieldRef pairs into both
 * tables, and UserFieldName turns one of them into its caption.
 */
#include "store/container_fields.h"

namespace quaymark {

// Entry n is the caption of Field value n; inserting or reordering entries would shift every
// lookup.
const std::array<std::string_view, kFieldCount> kFieldNames = {
    "Discharge Port",
    "Bay",
    "Slot",
    "Container Id",
    "Size",
    "Weight",
    "Group Type",
    "Class",
    "Setting",
    "Height",
    "Loaded",
    "Load port",
    "Optional Port",
    "Carrier",
    "Delivery Port",
    "Row",
    "Type",
    "Description",
    "Over Height",
    "Over Size Left",
    "Over Size Right",
    "Over Size Front",
    "Over Size Aft",
    "Commodity",
    "Leading Cell",
    "Handling instructions",
    "Special Instructions",
    "Container loading remark",
    "Tier",
    "Handling Codes",
    "Special Information",
};

// Each pair is the name, then the label; most of the two are the same.
const std::array<DgFieldCaption, kDgFieldCount> kDgFieldCaptions = {{
    {"Hazard Code", "Hazard Code"},
    {"IMDG Page No", "IMDG Page No"},
    {"UN Number", "UN Number"},
    {"Flash Point", "Flash Point"},
    {"Measure units", "Measure units"},
    {"Packing group", "Packing group"},
    {"Emrg schedule no", "Emrg schedule no"},
    {"Medical first aid guide no", "Medical first aid guide no"},
    {"Hazard card Upper", "Orange hazard place card Upper part identifier"},
    {"Hazard card Lower", "Orange hazard place card Lower part identifier"},
    {"Dangerous good label 1", "Dangerous good label 1"},
    {"Dangerous good label 2", "Dangerous good label 2"},
    {"Dangerous good label 3", "Dangerous good label 3"},
    {"Dangerous goods additional info", "Dangerous goods additional information's"},
    {"NET Weight of dangerous goods", "Net Weight of dangerous cargo"},
    {"DG Reference", "DG-Reference"},
    {"Dangerous goods technical name", "Dangerous goods technical name"},
    {"Temperature setting details", "Temperature setting details"},
    {"Temp Measure units", "Measure units"},
    {"Temp Minimum range", "Minimum range"},
    {"Maximum range", "Maximum range"},
}};

std::string_view DgDescriptionLabel(int n) {
    // Out of range gives an empty view rather than throwing.
    if (n < 0 || n >= kDgFieldCount) return {};
    return kDgFieldCaptions[static_cast<std::size_t>(n)].label;
}

namespace {
// Short builders for kUserFields: F for a general field, D for a dangerous-goods field.
constexpr FieldRef F(int n) { return {false, n}; }
constexpr FieldRef D(int n) { return {true, n}; }
}  // namespace

// 25 general and 20 dangerous-goods entries; left out are Row, Description, Leading Cell, Tier,
// Handling Codes, Special Information and Temperature setting details.
const std::array<FieldRef, kUserFieldCount> kUserFields = {
    F(0),  F(11), F(12), F(1),  F(2),  F(3),  F(4),  F(5),  F(16), F(6),  F(10), F(9),
    F(13), F(7),  F(8),  F(14), F(23), F(18), F(19), F(20), F(21), F(22), F(25), F(26),
    F(27), D(0),  D(1),  D(2),  D(3),  D(4),  D(5),  D(6),  D(7),  D(8),  D(9),  D(10),
    D(11), D(12), D(13), D(14), D(15), D(16), D(18), D(19), D(20),
};

std::string_view UserFieldName(const FieldRef& field) {
    // at() throws std::out_of_range for a number outside its table.
    return field.dangerousGoods ? kDgFieldCaptions.at(field.number).name
                                : kFieldNames.at(field.number);
}

}  // namespace quaymark
