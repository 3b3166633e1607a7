#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quaymark {

// Which cargo a statistics window takes by one port field: every container,
// those of one port, or (invert, the window's "Not" box) all but those.
struct PortFilter {
    std::optional<std::string> code;  // nullopt: every port
    bool invert = false;

    bool Takes(std::string_view port) const { return !code || ((port == *code) != invert); }
};

}  // namespace quaymark
