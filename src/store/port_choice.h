#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"
#include "store/container_fields.h"
#include "store/reference_data.h"

namespace quaymark {

inline constexpr std::string_view kAllPortsEntry = "_All ports";
inline constexpr std::string_view kAllLoadPortsEntry = "_All Load ports";

// A port box: the port field it lists and its first entry, which takes every
// port.
struct PortBox {
    int field = FieldDischargePort;
    std::string_view allEntry = kAllPortsEntry;
};
inline constexpr PortBox kDischargePortBox{FieldDischargePort, kAllPortsEntry};
inline constexpr PortBox kLoadPortBox{FieldLoadPort, kAllLoadPortsEntry};

// Which cargo a list or table takes by one port field: every container, those
// of one port, or with the "Not" box all but those. Not belongs to a single
// port only, so a choice of every port never carries it: every window and
// the command line read the same choice the same way.
struct PortChoice {
    std::string boxText{kAllPortsEntry};  // printed in the titles
    std::optional<std::string> code;      // nullopt: every port
    bool notPort = false;

    bool Single() const { return code.has_value(); }
    bool Takes(std::string_view port) const { return !code || ((port == *code) != notPort); }
};

// The box's entries: its entry for every port, then code + " [" + port name
// + "]" for each distinct value of its field, ascending.
std::vector<std::string> PortBoxEntries(const CargoStore& store, const ReferenceData& reference,
                                        const PortBox& box = kDischargePortBox);

// The choice of a box entry and the Not box. The code is the text up to the
// blank before "[" (as PortBoxEntries put them); an entry without "[" takes
// every port and clears Not.
PortChoice ChoosePort(std::string_view boxText, bool notPort = false);

// The choice the box makes for a port code (every port for none); nullopt
// when no container has that port.
std::optional<PortChoice> PortChoiceOfCode(const CargoStore& store, const ReferenceData& reference,
                                           const std::optional<std::string>& code,
                                           bool notPort = false,
                                           const PortBox& box = kDischargePortBox);

}  // namespace quaymark
