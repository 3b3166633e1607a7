/*
 * Checks FillContainerDataSheet, which fills a four-column grid with label/value pairs for one
 * container and returns the window caption and print title. General fields and ISO type details go
 * on the left; dangerous-goods and off-standard dimension fields go on the right. The fixture
 * loads port names and a one-entry ISO type table into ReferenceData and stores containers whose
 * fields hold their own index as text, so each cell shows which field it reads. ChosenContainer
 * maps the main grid's current row back to a container number.
 */
#include "reports/container_data_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "store/iso_types_file.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

class ContainerDataSheetTest : public ::testing::Test {
  protected:
    // Only DEHAM and NLRTM get names, so the delivery port XXABC stays unknown. The ISO tables are
    // written in file format and read back, so the sheet reads them as it would from a loaded
    // file.
    ContainerDataSheetTest() {
        reference.LoadPortsFromBytes("DEHAM=Hamburg\r\nNLRTM=Rotterdam\r\n");
        IsoTables tables;
        tables.lengths = {{'2', "6058", "20"}};
        tables.heights = {{'2', "2591", "8'6", "2438"}};
        tables.types = {{"G1", "GP", "General purpose"}};
        reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(tables));
    }

    // Every field "F" + its number and every dangerous-goods field "D" + its
    // number, but for the id, the ports and the type.
    int AddNumbered(std::string_view id) {
        // OpenContainer returns the new container's number, which addresses every later field
        // write.
        const int c = store.OpenContainer();
        for (int f = 0; f < kFieldCount; ++f) store.SetField(c, f, "F" + std::to_string(f));
        for (int d = 0; d < kDgFieldCount; ++d) store.SetDgField(c, d, "D" + std::to_string(d));
        store.SetField(c, FieldContainerId, id);
        store.SetField(c, FieldLoadPort, "DEHAM");
        store.SetField(c, FieldDischargePort, "NLRTM");
        store.SetField(c, FieldDeliveryPort, "XXABC");
        store.SetField(c, FieldType, "22G1");
        return c;
    }

    // The store is shared, so each AddNumbered call adds another container instead of replacing
    // the last one; the check-digit cases rely on this.
    CargoStore store;
    ReferenceData reference;
    Grid sheet;
};

TEST_F(ContainerDataSheetTest, LabelsAndValuesOfBothPairs) {
    const int c = AddNumbered("CSQU3054383");
    const ListTitles titles = FillContainerDataSheet(store, reference, c, sheet);
    // One header row plus 27 pair rows. Blank labels in both label columns act as spacers between
    // groups.
    ASSERT_EQ(sheet.Rows(), 28);
    EXPECT_EQ(ListRow(sheet, 0), (Texts{"Item", "Value", "Item", "Value"}));
    EXPECT_EQ(ListWidths(sheet), (std::vector<int>{1590, 2835, 4155, 1860}));
    EXPECT_EQ(sheet.ColAlignment(0), Alignment::Right);
    EXPECT_EQ(sheet.ColAlignment(1), Alignment::Left);
    EXPECT_EQ(ListColumn(sheet, 0), (Texts{"Container Id : ",
                                           "Bay : ",
                                           "Slot : ",
                                           "Size : ",
                                           "Weight : ",
                                           "Class : ",
                                           "Temperature : ",
                                           "Cargo status : ",
                                           "Load port : ",
                                           "Discharge port : ",
                                           "Delivery port : ",
                                           "Optional port : ",
                                           "Carrier : ",
                                           "Comodity : ",
                                           "Handling Remark : ",
                                           "Container Remark : ",
                                           "Special Instruction : ",
                                           "General Info : ",
                                           "",
                                           "Container type: ",
                                           "Lenght: ",
                                           "Height : ",
                                           "Width : ",
                                           "GroupType : ",
                                           "Description : ",
                                           "",
                                           ""}));
    // Values are the stored text of selected fields, not in index order; for example, Special
    // Instruction shows F26 after Container Remark's F27. Ports show the code and then its name,
    // and an unknown port repeats its code. Length, height and width come from the ISO tables for
    // 22G1, with "mm,   " before the feet.
    EXPECT_EQ(ListColumn(sheet, 1), (Texts{"CSQU3054383",
                                           "F1",
                                           "F2",
                                           "F4",
                                           "F5",
                                           "F7",
                                           "F8",
                                           "F10",
                                           "DEHAM Hamburg",
                                           "NLRTM Rotterdam",
                                           "XXABC XXABC",
                                           "F12",
                                           "F13",
                                           "F23",
                                           "F25",
                                           "F27",
                                           "F26",
                                           "F30",
                                           "",
                                           "22G1",
                                           "6058 mm,   20 FT",
                                           "2591 mm,   8'6 FT",
                                           "2438 mm",
                                           "GP",
                                           "General purpose",
                                           "",
                                           ""}));
    EXPECT_EQ(ListColumn(sheet, 2), (Texts{"Hazard Code : ",
                                           "IMDG Page No : ",
                                           "UN Number : ",
                                           "Flash Point : ",
                                           "Measure units : ",
                                           "Packing group : ",
                                           "Emrg schedule no : ",
                                           "Medical first aid guide no : ",
                                           "Orange hazard place card Upper part identifier : ",
                                           "Orange hazard place card Lower part identifier : ",
                                           "Dangerous good label 1 : ",
                                           "Dangerous good label 2 : ",
                                           "Dangerous good label 3 : ",
                                           "Dangerous goods additional information's : ",
                                           "Net Weight of dangerous cargo : ",
                                           "DG-Reference : ",
                                           "Dangerous goods technical name : ",
                                           "",
                                           "Measure units : ",
                                           "Minimum range : ",
                                           "Maximum range : ",
                                           "",
                                           "Off-standard dim. Front : ",
                                           "Off-standard dim. Back : ",
                                           "Off-standard dim. Right : ",
                                           "Off-standard dim. Left : ",
                                           "Off-standard dim. Top : "}));
    // The right values are dangerous-goods fields D0 to D20 except D17, with blank spacer rows.
    // The off-standard dimensions follow, reading F21, F22, F20, F19 and F18 for Front, Back,
    // Right, Left and Top.
    EXPECT_EQ(ListColumn(sheet, 3),
              (Texts{"D0",  "D1",  "D2",  "D3",  "D4",  "D5",  "D6",  "D7",  "D8",
                     "D9",  "D10", "D11", "D12", "D13", "D14", "D15", "D16", "",
                     "D18", "D19", "D20", "",    "F21", "F22", "F20", "F19", "F18"}));
    // The caption appends the container id; the print title carries no id.
    EXPECT_EQ(titles.caption, "Container data - CSQU3054383");
    EXPECT_EQ(titles.printTitle, "Container data");
}

TEST_F(ContainerDataSheetTest, DescriptionRowIsMarkedForWrappingAndValuesAreBold) {
    FillContainerDataSheet(store, reference, AddNumbered("CSQU3054383"), sheet);
    for (int row = 1; row < sheet.Rows(); ++row) {
        // Only row 25, the Description row, carries kWrappedValueRowData. Both value columns are
        // bold and both label columns are not, on every body row.
        EXPECT_EQ(sheet.RowData(row) == kWrappedValueRowData, row == 25) << row;
        EXPECT_FALSE(sheet.CellFontBold(row, 0)) << row;
        EXPECT_TRUE(sheet.CellFontBold(row, 1)) << row;
        EXPECT_FALSE(sheet.CellFontBold(row, 2)) << row;
        EXPECT_TRUE(sheet.CellFontBold(row, 3)) << row;
    }
    EXPECT_EQ(sheet.TextMatrix(25, 0), "Description : ");
}

// The check digit is computed with blanks skipped. An id that fails it, or one from which no digit
// can be computed, gets "-check digit error!" appended to the shown value, even when the id is
// empty.
TEST_F(ContainerDataSheetTest, IdFailingTheCheckDigitIsMarked) {
    struct Case {
        std::string_view id;
        std::string shown;
    };
    const Case cases[] = {
        {"CSQU3054383", "CSQU3054383"},
        {"CSQU 3054383", "CSQU 3054383"},  // the blank is skipped
        {"CSQU3054384", "CSQU3054384-check digit error!"},
        {"PIECE1", "PIECE1-check digit error!"},  // no digit can be computed
        {"", "-check digit error!"},
    };
    for (const Case& c : cases) {
        FillContainerDataSheet(store, reference, AddNumbered(c.id), sheet);
        EXPECT_EQ(sheet.TextMatrix(1, 1), c.shown) << c.id;
    }
}

// ChosenContainer returns the RowData stored on the main grid's current row. On the filter row
// (row 1, a fixed row here) it returns 0. Row 2 was added by AddItem and holds 7.
TEST_F(ContainerDataSheetTest, ChosenContainerIsTheCurrentBodyRowsNumber) {
    Grid mainGrid;
    mainGrid.SetFormatString("<Disch Port|^Bay");
    mainGrid.SetFixedRows(2);
    mainGrid.AddItem("NLRTM\t001");
    mainGrid.SetRowData(2, 7);
    mainGrid.SetRow(1);  // the filter row
    EXPECT_EQ(ChosenContainer(mainGrid), 0);
    mainGrid.SetRow(2);
    EXPECT_EQ(ChosenContainer(mainGrid), 7);
}

}  // namespace
}  // namespace quaymark::test
