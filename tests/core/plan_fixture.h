#pragma once

#include <string>
#include <string_view>

#include "cargo_list_fixture.h"
#include "plans/bay_entries.h"
#include "store/cargo_store.h"

namespace quaymark::test {

// A container stowed at bay, row and tier, with the slot they make; other
// fields as given.
inline int Stow(CargoStore& store, std::string_view bay, std::string_view row,
                std::string_view tier, std::initializer_list<FieldText> fields = {}) {
    const std::string slot = std::string(bay) + std::string(row) + std::string(tier);
    const int number = AddCargo(store, {{FieldBay, bay},
                                        {FieldRow, row},
                                        {FieldTier, tier},
                                        {FieldSlot, slot},
                                        {FieldSize, "20"},
                                        {FieldLoaded, "Full"}});
    for (const FieldText& f : fields) store.SetField(number, f.field, f.text);
    return number;
}

// The bay-sorted entries of the store.
inline std::vector<BayEntry> SortedEntries(CargoStore& store) {
    SortByBay(store);
    return BuildBayEntries(store);
}

}  // namespace quaymark::test
