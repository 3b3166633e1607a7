/*
 * Builds the port box entries from a field's ascending distinct codes with their reference names,
 * and turns a chosen entry back into a filter.
 */
#include "statistics/port_box_entries.h"

#include "statistics/stat_texts.h"

namespace quaymark {

std::vector<std::string> PortBoxEntriesOf(const CargoStore& store, const ReferenceData& reference,
                                          int portField, std::string_view allEntry) {
    std::vector<std::string> entries{std::string(allEntry)};
    for (const std::string& code : SortedDistinct(store, portField))
        entries.push_back(code + " [" + std::string(reference.PortName(code)) + "]");
    return entries;
}

PortFilter FilterOfPortEntry(std::string_view entry, bool invert) {
    const std::size_t bracket = entry.find('[');
    if (bracket == std::string_view::npos) return {};
    // The code stops one before the bracket to drop the blank: "ABC [Name]" gives "ABC".
    return {std::string(entry.substr(0, bracket > 0 ? bracket - 1 : 0)), invert};
}

}  // namespace quaymark
