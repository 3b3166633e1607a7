#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// The first entries of the operator and owner boxes, which choose everyone.
inline constexpr std::string_view kAllOperatorsEntry = "_All operators";
inline constexpr std::string_view kAllOwnersEntry = "_All owners";

// The owner prefixes of the owner box: the first 4 characters of the distinct
// container ids, each once.
std::vector<std::string> OwnerPrefixes(const CargoStore& store);

}  // namespace quaymark
