/*
 * Builds the container pane's text: the description, then each non-empty dangerous-goods field as
 * a label and value line, then either the break-bulk leading cell or what the reference data says
 * of the ISO type code.
 */
#include "store/container_description.h"

#include "platform/text_helpers.h"

namespace quaymark {

std::string DescribeCont(const CargoStore& store, const ReferenceData& reference, int number) {
    if (number <= 0 || number > store.ContainerCount()) return "No container selected";

    std::string text(store.Field(number, FieldDescription));
    text += "\r\n";
    for (int n = 0; n < kDgFieldCount; ++n) {
        std::string_view value = store.DgField(number, n);
        if (value.empty()) continue;
        text += DgDescriptionLabel(n);
        text += " : ";
        text += value;
        text += "\r\n";
    }

    // Bulk ends here, without ISO lines and without a trailing CR LF.
    if (store.Field(number, FieldGroupType) == "Bulk") {
        text += "General cargo with leading cell in ";
        text += store.Field(number, FieldLeadingCell);
        return text;
    }
    std::string_view type = store.Field(number, FieldType);
    IsoCodeDescription iso = reference.DescribeIsoCode(type);
    // The leading CR LF leaves a blank line between the dangerous-goods lines and the type lines.
    text += "\r\nContainer type : ";
    text += type;
    text += "\r\nLenght : " + iso.length;
    text += "\r\nHeight : " + iso.height;
    text += "\r\nWidth : " + iso.width;
    text += "\r\nGroup Type : " + iso.group;
    text += "\r\nDescription : " + iso.description;
    return text;
}

}  // namespace quaymark
