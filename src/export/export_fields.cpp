/*
 * Holds the fixed table of export fields and looks a field up from what a user typed. The first 25
 * entries read general container fields and the last 20 read dangerous-goods fields; General and
 * Dangerous differ only in the flag they set in FieldRef. FindExportField tries the text as an
 * index first and only then as a name.
 */
#include "export/export_fields.h"

#include <charconv>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

constexpr FieldRef General(int number) { return FieldRef{false, number}; }
constexpr FieldRef Dangerous(int number) { return FieldRef{true, number}; }

// Order matters here. Position 10 is the Loaded entry, the only one with dBase type 'L', which is
// what kLoadedExportField names. Indexes stored in scenarios also point into this order, so
// inserting or reordering entries would change what stored scenarios select.
constexpr std::array<ExportField, kExportFieldCount> kExportFields = {{
    {"Discharge Port", "DISC_PORT", 25, General(FieldDischargePort)},
    {"Load port", "LOAD_PORT", 25, General(FieldLoadPort)},
    {"Optional Port", "OPT_PORT", 25, General(FieldOptionalPort)},
    {"Bay", "BAY", 3, General(FieldBay)},
    {"Slot", "SLOT", 25, General(FieldSlot)},
    {"Container Id", "CONT_ID", 17, General(FieldContainerId)},
    {"Size", "SIZE", 4, General(FieldSize)},
    {"Weight", "WEIGHT", 18, General(FieldWeight)},
    {"Type", "TYPE", 10, General(FieldType)},
    {"Group Type", "GRP_TYPE", 10, General(FieldGroupType)},
    {"Loaded", "LOADED", 1, General(FieldLoaded), 'L'},
    {"Height", "HEIGHT", 10, General(FieldHeight)},
    {"Carrier", "CARRIER", 17, General(FieldCarrier)},
    {"Class", "CLASS", 5, General(FieldClass)},
    {"Setting", "SETTING", 15, General(FieldSetting)},
    {"Delivery Port", "DEL_PORT", 25, General(FieldDeliveryPort)},
    {"Commodity", "COMODITY", 255, General(FieldCommodity)},
    {"Over Height", "OV_HEIGHT", 15, General(FieldOverHeight)},
    {"Over Size Left", "OV_LEFT", 15, General(FieldOverSizeLeft)},
    {"Over Size Right", "OV_RIGHT", 15, General(FieldOverSizeRight)},
    {"Over Size Front", "OV_FRONT", 15, General(FieldOverSizeFront)},
    {"Over Size Aft", "OV_AFT", 15, General(FieldOverSizeAft)},
    {"Handling instructions", "CT_INSTR", 255, General(FieldHandlingInstructions)},
    {"Special Instructions", "CT_SPEC", 255, General(FieldSpecialInstructions)},
    {"Container loading remark", "CT_REMARK", 255, General(FieldLoadingRemark)},
    {"Hazard Code", "HAZ_CODE", 7, Dangerous(DgHazardCode)},
    {"IMDG Page No", "IMDG_PG", 7, Dangerous(DgImdgPage)},
    {"UN Number", "UN_NUM", 7, Dangerous(DgUnNumber)},
    {"Flash Point", "FLASH_PT", 7, Dangerous(DgFlashPoint)},
    {"Measure units", "MEAS_UNT", 7, Dangerous(DgFlashPointUnit)},
    {"Packing group", "PACK_GRP", 7, Dangerous(DgPackingGroup)},
    {"Emrg schedule no", "EMRG_SCH", 4, Dangerous(DgEmsNumber)},
    {"Medical first aid guide no", "MED_1STAID", 4, Dangerous(DgMfagNumber)},
    {"Hazard card Upper", "HAZ_UPPER", 4, Dangerous(DgHazardCardUpper)},
    {"Hazard card Lower", "HAZ_LOWER", 4, Dangerous(DgHazardCardLower)},
    {"Dangerous good label 1", "DAG_LABEL1", 4, Dangerous(DgLabel1)},
    {"Dangerous good label 2", "DAG_LABEL2", 4, Dangerous(DgLabel2)},
    {"Dangerous good label 3", "DAG_LABEL3", 4, Dangerous(DgLabel3)},
    {"Dangerous goods additional info", "DG_AINF", 255, Dangerous(DgAdditionalInfo)},
    {"NET Weight of dangerous goods", "DG_NETW", 255, Dangerous(DgNetWeight)},
    {"DG Reference", "DG_REFERN", 255, Dangerous(DgReference)},
    {"Dangerous goods technical name", "DG_TECHN", 255, Dangerous(DgTechnicalName)},
    {"Temp Measure units", "TEMP_UNIT", 3, Dangerous(DgTempUnit)},
    {"Temp Minimum range", "TEMP_MIN", 18, Dangerous(DgTempMinimum)},
    {"Maximum range", "TEMP_MAX", 18, Dangerous(DgTempMaximum)},
}};

}  // namespace

const std::array<ExportField, kExportFieldCount>& ExportFields() { return kExportFields; }

std::optional<int> FindExportField(std::string_view name) {
    int index = -1;
    // The whole text must parse as an integer: "7" gives 7, while "45" and "-1" give nothing
    // without trying the names. "7a" stops parsing early and is looked up as a name instead. An
    // empty text fails to parse and matches no name.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size())
        return index >= 0 && index < kExportFieldCount ? std::optional<int>(index) : std::nullopt;
    // Each entry is tried by dBase name and then by caption, ignoring case, and the first matching
    // index wins, so "weight" and "WEIGHT" both give 7.
    for (int i = 0; i < kExportFieldCount; ++i)
        if (EqualsNoCase(name, kExportFields[i].dbfName) ||
            EqualsNoCase(name, kExportFields[i].caption))
            return i;
    return std::nullopt;
}

}  // namespace quaymark
