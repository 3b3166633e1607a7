#pragma once

#include <string>

namespace quaymark {

// A stowage location that a plan lists without a unit in it: lost to cargo
// next to it, damaged, reserved for a later port. It is no container; the bay
// plans mark it.
struct BlockedSlot {
    std::string slot;  // BBBRRTT
    std::string bay;
    std::string row;
    std::string tier;
    std::string reason;     // the plan's code: LOST, DAMAGE, RESRVD, ACCESS, CONTAM ...
    std::string blockedBy;  // the unit that blocks it, when the plan names one
};

}  // namespace quaymark
