#pragma once

#include <array>
#include <string_view>

namespace quaymark {

// Field numbers of a container record. Every window, report and export
// addresses container data by these numbers, so they never change.
enum Field : int {
    FieldDischargePort = 0,
    FieldBay = 1,
    FieldSlot = 2,
    FieldContainerId = 3,
    FieldSize = 4,
    FieldWeight = 5,
    FieldGroupType = 6,
    FieldClass = 7,
    FieldSetting = 8,
    FieldHeight = 9,
    FieldLoaded = 10,
    FieldLoadPort = 11,
    FieldOptionalPort = 12,
    FieldCarrier = 13,
    FieldDeliveryPort = 14,
    FieldRow = 15,
    FieldType = 16,
    FieldDescription = 17,
    FieldOverHeight = 18,
    FieldOverSizeLeft = 19,
    FieldOverSizeRight = 20,
    FieldOverSizeFront = 21,
    FieldOverSizeAft = 22,
    FieldCommodity = 23,
    FieldLeadingCell = 24,
    FieldHandlingInstructions = 25,
    FieldSpecialInstructions = 26,
    FieldLoadingRemark = 27,
    FieldTier = 28,
    FieldHandlingCodes = 29,
    FieldSpecialInformation = 30,
};

enum DgField : int {
    DgHazardCode = 0,
    DgImdgPage = 1,
    DgUnNumber = 2,
    DgFlashPoint = 3,
    DgFlashPointUnit = 4,
    DgPackingGroup = 5,
    DgEmsNumber = 6,
    DgMfagNumber = 7,
    DgHazardCardUpper = 8,
    DgHazardCardLower = 9,
    DgLabel1 = 10,
    DgLabel2 = 11,
    DgLabel3 = 12,
    DgAdditionalInfo = 13,
    DgNetWeight = 14,
    DgReference = 15,
    DgTechnicalName = 16,
    DgTemperatureDetails = 17,
    DgTempUnit = 18,
    DgTempMinimum = 19,
    DgTempMaximum = 20,
};

inline constexpr int kFieldCount = 31;
inline constexpr int kDgFieldCount = 21;
inline constexpr int kHeaderInfoCount = 28;

// Names of the fields as users see them in exports and the query builder.
extern const std::array<std::string_view, kFieldCount> kFieldNames;

// A dangerous-goods field's two captions: its name in exports and the query
// builder, and its longer label in the container's description and data sheet.
struct DgFieldCaption {
    std::string_view name;
    std::string_view label;
};
extern const std::array<DgFieldCaption, kDgFieldCount> kDgFieldCaptions;
// The label of dangerous-goods field n; empty when there is no such field.
std::string_view DgDescriptionLabel(int n);

// A field as users pick it: the general fields or the dangerous-goods fields.
struct FieldRef {
    bool dangerousGoods = false;
    int number = 0;
    friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// The 45 fields offered for export and queries, in the order users see them.
inline constexpr int kUserFieldCount = 45;
extern const std::array<FieldRef, kUserFieldCount> kUserFields;
std::string_view UserFieldName(const FieldRef& field);

}  // namespace quaymark
