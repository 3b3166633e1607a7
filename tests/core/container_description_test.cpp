/*
 * Checks DescribeCont, which builds a container's CRLF-separated description. The text is the
 * stored description and a blank separator line, then the labelled dangerous-goods fields that are
 * set. It ends with either the ISO type details looked up in ReferenceData or, for Bulk cargo, the
 * leading cell. The fixture loads a one-entry ISO table and opens one container numbered m_number.
 */
#include "store/container_description.h"

#include <gtest/gtest.h>

#include "store/iso_types_file.h"

namespace quaymark {
namespace {

class DescribeContTest : public ::testing::Test {
  protected:
    void SetUp() override {
        IsoTables tables;
        tables.lengths = {{'2', "6058", "20"}};
        tables.heights = {{'2', "2591", "8'6", "2438"}};
        tables.types = {{"G1", "GP", "General purpose, passive vents"}};
        ASSERT_TRUE(m_reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(tables)).Ok());
        m_number = m_store.OpenContainer();
    }
    CargoStore m_store;
    ReferenceData m_reference;
    int m_number = 0;
};

// Container numbers start at 1. Zero, a negative number and a number past the only opened
// container all give the same message.
TEST_F(DescribeContTest, NoContainerSelected) {
    EXPECT_EQ(DescribeCont(m_store, m_reference, 0), "No container selected");
    EXPECT_EQ(DescribeCont(m_store, m_reference, -3), "No container selected");
    EXPECT_EQ(DescribeCont(m_store, m_reference, 2), "No container selected");
}

TEST_F(DescribeContTest, TypePartFromTheIsoTables) {
    m_store.SetField(m_number, FieldDescription, "Place of delivery : Hamburg\r\n");
    m_store.SetField(m_number, FieldGroupType, "GP");
    m_store.SetField(m_number, FieldType, "22G1");
    EXPECT_EQ(DescribeCont(m_store, m_reference, m_number),
              "Place of delivery : Hamburg\r\n"
              "\r\n"
              "\r\nContainer type : 22G1"
              "\r\nLenght : 6058 mm,   20 FT"
              "\r\nHeight : 2591 mm,   8'6 FT"
              "\r\nWidth : 2438 mm"
              "\r\nGroup Type : GP"
              "\r\nDescription : General purpose, passive vents");
}

// The first type character selects the length, and the second selects height and width. Characters
// three and four select group and description. In "2XZZ" only '2' is known, so every later line
// reads Unknown, even the group type, which comes from the table rather than the store. A
// two-character code has no group part, so those lines show "?".
TEST_F(DescribeContTest, UnknownAndShortTypeCodes) {
    m_store.SetField(m_number, FieldType, "2XZZ");
    EXPECT_EQ(DescribeCont(m_store, m_reference, m_number),
              "\r\n\r\nContainer type : 2XZZ\r\nLenght : 6058 mm,   20 FT\r\nHeight : Unknown"
              "\r\nWidth : Unknown\r\nGroup Type : Unknown\r\nDescription : Unknown");
    m_store.SetField(m_number, FieldType, "22");
    EXPECT_EQ(DescribeCont(m_store, m_reference, m_number),
              "\r\n\r\nContainer type : 22\r\nLenght : 6058 mm,   20 FT"
              "\r\nHeight : 2591 mm,   8'6 FT\r\nWidth : 2438 mm\r\nGroup Type : ?"
              "\r\nDescription : ?");
}

// Lines follow the dangerous-goods field order, not the order the fields were set, and unset
// fields are left out. Each line ends with CRLF, and because the group is Bulk the leading-cell
// line replaces the type part.
TEST_F(DescribeContTest, DangerousGoodsLinesInFieldOrder) {
    m_store.SetField(m_number, FieldDescription, "Line\r\n");
    m_store.SetField(m_number, FieldGroupType, "Bulk");
    m_store.SetField(m_number, FieldLeadingCell, "0120482");
    m_store.SetDgField(m_number, DgTempUnit, "CEL");
    m_store.SetDgField(m_number, DgUnNumber, "1203");
    m_store.SetDgField(m_number, DgHazardCode, "3");
    m_store.SetDgField(m_number, DgHazardCardUpper, "33");
    m_store.SetDgField(m_number, DgTechnicalName, "GASOLINE");
    m_store.SetDgField(m_number, DgTempMaximum, "25");
    EXPECT_EQ(DescribeCont(m_store, m_reference, m_number),
              "Line\r\n\r\n"
              "Hazard Code : 3\r\n"
              "UN Number : 1203\r\n"
              "Orange hazard place card Upper part identifier : 33\r\n"
              "Dangerous goods technical name : GASOLINE\r\n"
              "Measure units : CEL\r\n"
              "Maximum range : 25\r\n"
              "General cargo with leading cell in 0120482");
}

// A Bulk group ignores the type code entirely. An empty description leaves just the CRLF separator
// before the leading-cell line.
TEST_F(DescribeContTest, BulkHasNoTypePart) {
    m_store.SetField(m_number, FieldGroupType, "Bulk");
    m_store.SetField(m_number, FieldType, "22G1");
    m_store.SetField(m_number, FieldLeadingCell, "0340286");
    EXPECT_EQ(DescribeCont(m_store, m_reference, m_number),
              "\r\nGeneral cargo with leading cell in 0340286");
}

}  // namespace
}  // namespace quaymark
