#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

inline constexpr std::string_view kAllPortsEntry = "_All ports";

// The entries of the list window's port box: "_All ports", then one per
// distinct discharge port, code + " [" + port name + "]". Sorts the
// store's DisplayIndex by discharge port.
std::vector<std::string> PortBoxEntries(CargoStore& store, const ReferenceData& reference);

// What the port box says: its text, printed in the titles, and the port code
// the lists select by.
struct PortChoice {
    std::string boxText{kAllPortsEntry};
    std::optional<std::string> code;  // nullopt: every port

    bool Single() const { return code.has_value(); }
    // Every port passes "_All ports"; a single port passes when it is the
    // chosen one or, with invert, when it is any other.
    bool Passes(std::string_view dischargePort, bool invert = false) const;
};

// The code is the box text up to two characters before its "[" (the blank
// and the bracket that PortBoxEntries put there). A text without "[", such
// as "_All ports", chooses every port.
PortChoice ChoosePort(std::string_view boxText);

// The port box entry of a port code as PortBoxEntries makes it; "_All ports"
// for no code; nullopt when no container is bound for that port. Sorts the
// store's DisplayIndex by discharge port.
std::optional<PortChoice> PortChoiceOfCode(CargoStore& store, const ReferenceData& reference,
                                           const std::optional<std::string>& code);

}  // namespace quaymark
