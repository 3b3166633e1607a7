#pragma once

#include <string_view>
#include <vector>

#include "store/cargo_store.h"
#include "store/reference_data.h"
#include "validation/finding.h"
#include "validation/validation_rules.h"

namespace quaymark {

// Every fault of a BAPLIE file that the rules find, in the order of the
// segments holding them. bytes is the file; store holds what the reader
// decoded from exactly these bytes (it knows the segment that opened each
// container); reference gives the port and ISO tables. Rules whose table is
// empty (no ports, no ISO types loaded) judge nothing by it.
std::vector<Finding> ValidatePlan(std::string_view bytes, const CargoStore& store,
                                  const ReferenceData& reference,
                                  const RuleSelection& rules = RuleSelection());

}  // namespace quaymark
