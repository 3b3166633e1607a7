#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// A container id as the comparison knows it: blanks left out, letters in
// capitals, so "msku 123456 7" and "MSKU1234567" are one unit.
std::string ComparableId(std::string_view id);

// Which unit of one plan is which of the other. An id found once in each plan
// pairs its two units wherever they stand. Units without an id, and those
// whose id stands more than once in either plan (break-bulk pieces, bundles),
// pair only with a unit of the same id in the same slot, in file order.
struct UnitMatching {
    // Per container number (entry 0 unused): the partner's number, 0 when
    // the unit is only in its own plan.
    std::vector<int> newOfOld;
    std::vector<int> oldOfNew;
};

UnitMatching MatchUnits(const CargoStore& oldPlan, const CargoStore& newPlan);

}  // namespace quaymark
