#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// What an export writes: these containers, in this order, with these export
// fields (indexes into ExportFields()) as columns.
struct ExportTable {
    const CargoStore& store;
    std::vector<int> containers;
    std::vector<int> fields;

    // The stored text of a cell, in the plan's code page.
    std::string_view Cell(int row, int column) const;
    std::vector<std::string_view> Captions() const;
};

// Every container of the store in table order.
std::vector<int> AllContainers(const CargoStore& store);

}  // namespace quaymark
