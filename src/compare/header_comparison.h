#pragma once

#include <string>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// A header line whose value differs between two plans: its label without the
// colon ("Vessel name") and both values.
struct HeaderChange {
    std::string caption;
    std::string oldText;
    std::string newText;
};

// The header lines that say something about the voyage (vessel, voyage
// numbers, ports, dates, sender, references), in the order of the message
// pane. The lines that name the message's version are left out: a plan and
// its rewrite in the other grammar carry the same voyage.
std::vector<HeaderChange> CompareHeaders(const CargoStore& oldPlan, const CargoStore& newPlan);

}  // namespace quaymark
