#pragma once

#include <string>

#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// The text of the container pane: the container's description lines, its
// dangerous-goods and temperature-range lines, then what its ISO size-type
// code means (or, for break bulk, where its leading cell is). Lines end in
// CR LF. A number of 0 or less, or beyond the table, gives
// "No container selected".
std::string DescribeCont(const CargoStore& store, const ReferenceData& reference, int number);

}  // namespace quaymark
