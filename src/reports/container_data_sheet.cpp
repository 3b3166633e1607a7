/*
 * Fills the container data sheet grid for one container. The left label/value pair lists store
 * fields, with port names appended and a check digit test on the id, followed by the ISO type
 * breakdown from the reference data. The right pair lists dangerous goods fields and the
 * off-standard dimensions. The order matters: SetUpListGrid clears the grid, SetRows sizes it to
 * 28 rows, the two fills write cells, and then the value columns are made bold. ChosenContainer
 * finds which container to show from the main window's grid.
 */
#include "reports/container_data_sheet.h"

#include <array>
#include <string>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// Widths in twips of the Item, Value, Item and Value columns.
constexpr std::array<int, 4> kWidths = {1590, 2835, 4155, 1860};
// The row count includes header row 0, so the pairs can use rows 1-27.
constexpr int kSheetRows = 28;

struct FieldLabel {
    std::string_view label;
    int field;
};

// Left pair, rows 1-18.
constexpr std::array<FieldLabel, 18> kLeftFields = {{
    {"Container Id : ", FieldContainerId},
    {"Bay : ", FieldBay},
    {"Slot : ", FieldSlot},
    {"Size : ", FieldSize},
    {"Weight : ", FieldWeight},
    {"Class : ", FieldClass},
    {"Temperature : ", FieldSetting},
    {"Cargo status : ", FieldLoaded},
    {"Load port : ", FieldLoadPort},
    {"Discharge port : ", FieldDischargePort},
    {"Delivery port : ", FieldDeliveryPort},
    {"Optional port : ", FieldOptionalPort},
    {"Carrier : ", FieldCarrier},
    {"Comodity : ", FieldCommodity},
    {"Handling Remark : ", FieldHandlingInstructions},
    {"Container Remark : ", FieldLoadingRemark},
    {"Special Instruction : ", FieldSpecialInstructions},
    {"General Info : ", FieldSpecialInformation},
}};
// After an empty row, the type and its decomposition; the description is
// followed by two empty rows that its wrapped text runs into on paper.
constexpr int kTypeRow = static_cast<int>(kLeftFields.size()) + 2;
// The type row is 20, its parts are rows 21-24, the description is row 25, and rows 26-27 stay
// empty.
constexpr int kDescriptionRow = kTypeRow + 5;

// Right pair, from row 23.
constexpr int kOffStandardRow = 23;
// The five dimensions fill right-hand rows 23-27, which is the last row of the sheet.
constexpr std::array<FieldLabel, 5> kOffStandardFields = {{
    {"Off-standard dim. Front : ", FieldOverSizeFront},
    {"Off-standard dim. Back : ", FieldOverSizeAft},
    {"Off-standard dim. Right : ", FieldOverSizeRight},
    {"Off-standard dim. Left : ", FieldOverSizeLeft},
    {"Off-standard dim. Top : ", FieldOverHeight},
}};

// Values of these port fields get the port name from the reference data appended.
bool NamesPort(int field) {
    return field == FieldLoadPort || field == FieldDischargePort || field == FieldDeliveryPort;
}

std::string LeftValue(const CargoStore& store, const ReferenceData& reference, int c, int field) {
    const std::string_view text = store.Field(c, field);
    std::string value(text);
    if (NamesPort(field)) value += " " + std::string(reference.PortName(text));
    if (field == FieldContainerId) {
        // An empty id keeps an empty view, because substr(size() - 1) would be out of range on an
        // empty string.
        const std::string_view last = text.empty() ? text : text.substr(text.size() - 1);
        if (CheckDigit(text) != last) value += kCheckDigitErrorMark;
    }
    return value;
}

// The label goes in labelCol and the value in the column after it: 0 and 1 on the left, 2 and 3 on
// the right.
void SetPair(Grid& sheet, int row, int labelCol, std::string_view label, std::string_view value) {
    sheet.SetTextMatrix(row, labelCol, label);
    sheet.SetTextMatrix(row, labelCol + 1, value);
}

void FillLeftPair(const CargoStore& store, const ReferenceData& reference, int c, Grid& sheet) {
    for (int i = 0; i < static_cast<int>(kLeftFields.size()); ++i) {
        const FieldLabel& item = kLeftFields[i];
        SetPair(sheet, 1 + i, 0, item.label, LeftValue(store, reference, c, item.field));
    }
    const std::string_view type = store.Field(c, FieldType);
    const IsoCodeDescription iso = reference.DescribeIsoCode(type);
    SetPair(sheet, kTypeRow, 0, "Container type: ", type);
    SetPair(sheet, kTypeRow + 1, 0, "Lenght: ", iso.length);
    SetPair(sheet, kTypeRow + 2, 0, "Height : ", iso.height);
    SetPair(sheet, kTypeRow + 3, 0, "Width : ", iso.width);
    SetPair(sheet, kTypeRow + 4, 0, "GroupType : ", iso.group);
    SetPair(sheet, kDescriptionRow, 0, "Description : ", iso.description);
    // This row data tells the printed page to word-wrap the description into the empty rows below
    // it.
    sheet.SetRowData(kDescriptionRow, kWrappedValueRowData);
}

void FillRightPair(const CargoStore& store, int c, Grid& sheet) {
    // Dangerous goods 0-16 in rows 1-17, the temperature range 18-20 in rows 19-21.
    for (int n = DgHazardCode; n <= DgTechnicalName; ++n)
        SetPair(sheet, 1 + n, 2, std::string(DgDescriptionLabel(n)) + " : ", store.DgField(c, n));
    for (int n = DgTempUnit; n <= DgTempMaximum; ++n)
        SetPair(sheet, 1 + n, 2, std::string(DgDescriptionLabel(n)) + " : ", store.DgField(c, n));
    // Item i goes in row 23 + i of the right pair.
    for (int i = 0; i < static_cast<int>(kOffStandardFields.size()); ++i) {
        const FieldLabel& item = kOffStandardFields[i];
        SetPair(sheet, kOffStandardRow + i, 2, item.label, store.Field(c, item.field));
    }
}

}  // namespace

// The current row gives no container while it sits in the fixed header or filter rows, or past the
// last row. Otherwise its row data holds the container number.
int ChosenContainer(const Grid& containerGrid) {
    const int row = containerGrid.Row();
    if (row < containerGrid.FixedRows() || row >= containerGrid.Rows()) return 0;
    return containerGrid.RowData(row);
}

ListTitles FillContainerDataSheet(const CargoStore& store, const ReferenceData& reference,
                                  int container, Grid& sheet) {
    RedrawPaused paused(sheet);
    // SetRows has to follow this call, which drops every row, and come before the fills, which
    // write up to row 27.
    SetUpListGrid(sheet, kContainerDataFormat, kWidths);
    sheet.SetRows(kSheetRows);
    FillLeftPair(store, reference, container, sheet);
    FillRightPair(store, container, sheet);
    // Only the value columns 1 and 3 of the body rows are made bold, so the header row keeps its
    // font.
    for (int row = 1; row < kSheetRows; ++row) {
        sheet.SetCellFontBold(row, 1, true);
        sheet.SetCellFontBold(row, 3, true);
    }
    // The window caption names the container id, while the printed title stays plain.
    return {"Container data - " + std::string(store.Field(container, FieldContainerId)),
            "Container data"};
}

}  // namespace quaymark
