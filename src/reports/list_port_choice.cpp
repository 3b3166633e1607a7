/*
 * Builds the port box entries from the store's distinct discharge ports and turns a box text back
 * into a port choice. PortChoiceOfCode rebuilds the entries and matches each one's parsed code, so
 * ChoosePort's parse must keep mirroring the " [" that PortBoxEntries writes.
 */
#include "reports/list_port_choice.h"

namespace quaymark {

std::vector<std::string> PortBoxEntries(CargoStore& store, const ReferenceData& reference) {
    std::vector<std::string> entries{std::string(kAllPortsEntry)};
    for (const std::string& code : store.DistinctValues(FieldDischargePort))
        entries.push_back(code + " [" + std::string(reference.PortName(code)) + "]");
    return entries;
}

bool PortChoice::Passes(std::string_view dischargePort, bool invert) const {
    if (!code) return true;
    // Passes when equal and not inverted, or when different and inverted.
    return (dischargePort == *code) != invert;
}

PortChoice ChoosePort(std::string_view boxText) {
    PortChoice choice{std::string(boxText), std::nullopt};
    const std::size_t bracket = boxText.find('[');
    if (bracket != std::string_view::npos)
        choice.code = std::string(boxText.substr(0, bracket > 0 ? bracket - 1 : 0));
    return choice;
}

std::optional<PortChoice> PortChoiceOfCode(CargoStore& store, const ReferenceData& reference,
                                           const std::optional<std::string>& code) {
    // No code is answered without reading the store.
    if (!code) return ChoosePort(kAllPortsEntry);
    for (const std::string& entry : PortBoxEntries(store, reference)) {
        PortChoice choice = ChoosePort(entry);
        // The "_All ports" entry parses to nullopt, so it never matches a code given here.
        if (choice.code == code) return choice;
    }
    return std::nullopt;
}

}  // namespace quaymark
