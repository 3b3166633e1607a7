#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "statistics/port_filter.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// The entries of a statistics window's port box: the entry that takes every
// port, then code + " [" + port name + "]" for each distinct value of the
// port field, ascending.
std::vector<std::string> PortBoxEntriesOf(const CargoStore& store, const ReferenceData& reference,
                                          int portField, std::string_view allEntry);

// The filter an entry chooses: its code is the text up to the blank before
// "["; an entry without "[" takes every port. invert is the "Not" box.
PortFilter FilterOfPortEntry(std::string_view entry, bool invert);

}  // namespace quaymark
