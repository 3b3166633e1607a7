#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// A field whose values can be rewritten throughout a plan, with the segment
// prefixes that carry it in a BAPLIE file, in the order they are rewritten.
struct RemappableField {
    std::string_view name;
    int field = 0;
    std::vector<std::string_view> prefixes;
};

// Discharge Port, Load Port, Delivery Port, Carrier, in the order offered.
const std::array<RemappableField, 4>& RemappableFields();

// One value of the field and what it becomes; an empty newValue maps nothing.
struct ValueMapping {
    std::string oldValue;
    std::string newValue;
};

// Every container whose field equals an old value exactly gets its new
// value. All mappings apply at once to the original values, so ANR=BNANR
// with BNANR=ANR swaps the two; the first mapping of a value counts.
// Returns the containers changed.
int RemapContainers(CargoStore& store, int field, const std::vector<ValueMapping>& mappings);

struct RemappedBytes {
    std::string bytes;
    std::int64_t replaced = 0;
};

// The file with every prefix + old value replaced by prefix + new value, all
// mappings at once on the original text, as for the containers. The old
// value must be the whole value: it is followed by a component separator, an
// element separator, the segment end or the end of the file, so a longer
// code that begins with it is left alone. Empty old or new values map nothing.
RemappedBytes RemapSegments(std::string_view bytes, const RemappableField& field,
                            const std::vector<ValueMapping>& mappings);

}  // namespace quaymark
