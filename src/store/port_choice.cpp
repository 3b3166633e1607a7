/*
 * Builds a port box's entries from the distinct values of its field and the reference port names,
 * and turns an entry's text back into a PortChoice. PortChoiceOfCode combines the two to find the
 * entry for a given code.
 */
#include "store/port_choice.h"

namespace quaymark {

std::vector<std::string> PortBoxEntries(const CargoStore& store, const ReferenceData& reference,
                                        const PortBox& box) {
    std::vector<std::string> entries{std::string(box.allEntry)};
    for (const std::string& code : store.DistinctValues(box.field))
        entries.push_back(code + " [" + std::string(reference.PortName(code)) + "]");
    return entries;
}

PortChoice ChoosePort(std::string_view boxText, bool notPort) {
    PortChoice choice{std::string(boxText), std::nullopt, false};
    const std::size_t bracket = boxText.find('[');
    if (bracket == std::string_view::npos) return choice;
    // For "ABCDE [Name]" the bracket is at 6, so the code is the 5 characters before the blank:
    // "ABCDE".
    choice.code = std::string(boxText.substr(0, bracket > 0 ? bracket - 1 : 0));
    choice.notPort = notPort;
    return choice;
}

std::optional<PortChoice> PortChoiceOfCode(const CargoStore& store, const ReferenceData& reference,
                                           const std::optional<std::string>& code, bool notPort,
                                           const PortBox& box) {
    const std::vector<std::string> entries = PortBoxEntries(store, reference, box);
    // With no code, the first entry is chosen; it is the every-port entry, has no "[" and so
    // yields every port with Not cleared.
    if (!code) return ChoosePort(entries.front(), notPort);
    for (const std::string& entry : entries) {
        PortChoice choice = ChoosePort(entry, notPort);
        if (choice.code == code) return choice;
    }
    return std::nullopt;
}

}  // namespace quaymark
