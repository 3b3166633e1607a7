#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// The statistics show weights as tonnes with one decimal: kilograms / 1000
// in "#####0.0".
std::string TonnesText(double kilograms);

// A sum written back into a table as a plain number: the shortest text of up
// to 15 significant digits that reads as the same value ("16.3", "4", "0").
std::string PlainNumber(double value);

// The distinct values of a field over the whole store in ascending byte order,
// the empty value included when a container has it. Leaves the store's
// DisplayIndex alone.
std::vector<std::string> SortedDistinct(const CargoStore& store, int field);

// The owner prefixes of the owner box: the first 4 characters of the distinct
// container ids, each once.
std::vector<std::string> OwnerPrefixes(const CargoStore& store);

// The first entries of the operator and owner boxes, which choose everyone.
inline constexpr std::string_view kAllOperatorsEntry = "_All operators";
inline constexpr std::string_view kAllOwnersEntry = "_All owners";

}  // namespace quaymark
