/*
 * Counts a unit's TEU: group "Bulk" gives 0, size "20" gives 1, any other size 2; the store
 * overload reads both fields.
 */
#include "store/teu.h"

namespace quaymark {

int TeuOf(std::string_view groupType, std::string_view size) {
    if (groupType == "Bulk") return 0;
    return size == "20" ? 1 : 2;
}

int TeuOf(const CargoStore& store, int container) {
    return TeuOf(store.Field(container, FieldGroupType), store.Field(container, FieldSize));
}

}  // namespace quaymark
