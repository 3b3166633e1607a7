#pragma once

#include <string_view>

#include "store/cargo_store.h"

namespace quaymark {

// Twenty-foot equivalent units of a unit: a break bulk item takes no
// container slot (0); a 20' box is 1 and a box of any other length, 45'
// and unknown lengths included, 2. Every TEU figure of the program counts
// by this rule, so two windows showing the same cargo agree.
int TeuOf(std::string_view groupType, std::string_view size);
int TeuOf(const CargoStore& store, int container);

}  // namespace quaymark
