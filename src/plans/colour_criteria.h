#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/container_fields.h"

namespace quaymark {

class CargoStore;

// A criterion the plans colour containers by, the field it reads, and its
// name on the command line.
struct ColourCriterion {
    std::string_view text;
    int field;
    std::string_view optionName;
};

inline constexpr int kCriterionCount = 9;
inline constexpr std::array<ColourCriterion, kCriterionCount> kColourCriteria{{
    {"Discharge port", FieldDischargePort, "discharge-port"},
    {"Load port", FieldLoadPort, "load-port"},
    {"Empty", FieldLoaded, "empty"},
    {"Delivery port", FieldDeliveryPort, "delivery-port"},
    {"Type", FieldGroupType, "type"},
    {"Carrier", FieldCarrier, "carrier"},
    {"Class", FieldClass, "class"},
    {"Height", FieldHeight, "height"},
    {"Lenght", FieldSize, "length"},
}};

// The criterion with this command-line name; -1 for "none", -2 for a name
// that is neither.
int CriterionNamed(std::string_view optionName);

// The distinct non-empty values of each criterion's field over all
// containers, ascending by bytes: a value's place is its colour rank.
class CriterionValues {
  public:
    CriterionValues() = default;
    explicit CriterionValues(const CargoStore& store);

    const std::vector<std::string>& Values(int criterion) const { return m_lists[criterion]; }
    // The largest list's length, at least 3.
    int Capacity() const { return m_capacity; }

    // The place of value in the criterion's list; -1 for an empty value, one
    // not listed, or no criterion (below 0).
    int ColourIndex(int criterion, std::string_view value) const;

  private:
    std::array<std::vector<std::string>, kCriterionCount> m_lists;
    int m_capacity = 3;
};

}  // namespace quaymark
