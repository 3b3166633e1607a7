/*
 * Builds the caption and the body text of one container's description window from that container's
 * record in the store. Both functions return an empty string for a record number outside one to
 * the store's container count. The body is built by appending labelled lines in a fixed order:
 * identity and cargo fields, ports with names from the reference data, dangerous-goods fields, the
 * Description lines after its first, and the meaning of the ISO type code.
 */
#include "session/container_window_text.h"

#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// Every line is the label, the value, then CR LF; an empty value still gives a line that holds
// only its label.
void AddLine(std::string& text, std::string_view label, std::string_view value) {
    text += label;
    text += value;
    text += "\r\n";
}

// Walks the field numbers from first to last inclusive, so the order of the Dg field constants
// decides which fields are shown. Unlike the fixed lines, empty fields are skipped here, so no
// label appears without a value.
void AddDangerousGoodsLines(std::string& text, const CargoStore& store, int number, int first,
                            int last) {
    for (int n = first; n <= last; ++n) {
        const std::string_view value = store.DgField(number, n);
        if (value.empty()) continue;
        AddLine(text, std::string(DgDescriptionLabel(n)) + " : ", value);
    }
}

// Gives the code, three spaces, then the name the reference data has for that code.
std::string PortLine(const ReferenceData& reference, std::string_view code) {
    return std::string(code) + "   " + std::string(reference.PortName(code));
}

}  // namespace

std::string ContainerWindowCaption(const CargoStore& store, int number) {
    // Record numbers start at one, so 0 and ContainerCount() + 1 both give an empty caption.
    if (number <= 0 || number > store.ContainerCount()) return {};
    // The container's id, not its record number, which the user never sees.
    return std::string(store.Field(number, FieldSlot)) + " - " +
           std::string(store.Field(number, FieldContainerId));
}

std::string ContainerWindowText(const CargoStore& store, const ReferenceData& reference,
                                int number) {
    if (number <= 0 || number > store.ContainerCount()) return {};
    // Every read goes to the same record, which was range-checked just above.
    const auto field = [&](int f) { return store.Field(number, f); };
    std::string text;
    AddLine(text, "Container Id : ", field(FieldContainerId));
    AddLine(text, "Bay : ", field(FieldBay));
    AddLine(text, "Slot : ", field(FieldSlot));
    AddLine(text, "Type : ", field(FieldType));
    AddLine(text, "Size : ", field(FieldSize));
    AddLine(text, "Weight : ", field(FieldWeight));
    AddLine(text, "Class : ", field(FieldClass));
    AddLine(text, "Cargo status: ", field(FieldLoaded));
    AddLine(text, "Temperature setting : ", field(FieldSetting));
    text += "\r\n";
    AddLine(text, "Load port : ", PortLine(reference, field(FieldLoadPort)));
    AddLine(text, "Discharge port : ", PortLine(reference, field(FieldDischargePort)));
    AddLine(text, "Optional ports : ", field(FieldOptionalPort));
    AddLine(text, "Carrier : ", field(FieldCarrier));
    AddLine(text, "Commodity : ", field(FieldCommodity));
    text += "\r\n";

    // The heading and the hazard-code to technical-name fields appear only when Class holds
    // something. The temperature fields after it are added either way, still skipping empty ones.
    if (!field(FieldClass).empty()) {
        text += "Dangerous cargo container specifications\r\n";
        AddDangerousGoodsLines(text, store, number, DgHazardCode, DgTechnicalName);
    }
    AddDangerousGoodsLines(text, store, number, DgTemperatureDetails, DgTempMaximum);

    // The first Description line is the stowage-cell format line.
    const std::string_view description = field(FieldDescription);
    // Only the part after the first CR LF is added. For example, "cell\r\nA\r\nB" adds "A\r\nB",
    // while a Description with no CR LF adds nothing.
    if (const std::size_t end = description.find("\r\n"); end != std::string_view::npos)
        text += description.substr(end + 2);

    const IsoCodeDescription iso = reference.DescribeIsoCode(field(FieldType));
    text += "Description : \r\n";
    AddLine(text, "Container type : ", field(FieldType));
    AddLine(text, "Lenght : ", iso.length);
    AddLine(text, "Height : ", iso.height);
    AddLine(text, "Width : ", iso.width);
    AddLine(text, "GroupType : ", iso.group);
    text += "\r\n";
    text += iso.description;
    return text;
}

}  // namespace quaymark
