#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// A stowage location that a plan lists without a unit in it: lost to cargo
// next to it, damaged, reserved for a later port. It is no container; the bay
// plans mark it.
struct BlockedSlot {
    std::string slot;       // BBBRRTT, seven digits
    std::string reason;     // the plan's code: LOST, DAMAGE, RESRVD, ACCESS, CONTAM ...
    std::string blockedBy;  // the unit that blocks it, when the plan names one

    std::string_view Bay() const { return std::string_view(slot).substr(0, 3); }
    std::string_view Row() const { return std::string_view(slot).substr(3, 2); }
    std::string_view Tier() const { return std::string_view(slot).substr(5, 2); }
};

}  // namespace quaymark
