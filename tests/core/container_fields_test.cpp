/*
 * Checks the two name tables for dangerous-goods fields. UserFieldName, with true as the pair's
 * first member, gives the short field name, and DgDescriptionLabel gives the longer label used in
 * descriptions.
 */
#include "store/container_fields.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quaymark {
namespace {

TEST(ContainerFields, EachDangerousGoodsFieldHasANameAndADescriptionLabel) {
    struct Case {
        int field;
        std::string_view name;
        std::string_view label;
    };
    const Case cases[] = {
        {DgHazardCode, "Hazard Code", "Hazard Code"},
        {DgHazardCardUpper, "Hazard card Upper", "Orange hazard place card Upper part identifier"},
        {DgAdditionalInfo, "Dangerous goods additional info",
         "Dangerous goods additional information's"},
        {DgReference, "DG Reference", "DG-Reference"},
        {DgTempUnit, "Temp Measure units", "Measure units"},
        {DgTempMaximum, "Maximum range", "Maximum range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserFieldName({true, c.field}), c.name) << c.field;
        EXPECT_EQ(DgDescriptionLabel(c.field), c.label) << c.field;
    }
    // Indices outside 0 to kDgFieldCount - 1 give an empty label.
    EXPECT_EQ(DgDescriptionLabel(kDgFieldCount), "");
    EXPECT_EQ(DgDescriptionLabel(-1), "");
}

}  // namespace
}  // namespace quaymark
