#include "readers/field_remap.h"

#include <algorithm>

namespace quaymark {

namespace {

bool EndsValue(std::string_view bytes, std::size_t at) {
    if (at == bytes.size()) return true;
    const char c = bytes[at];
    return c == ':' || c == '+' || c == '\'';
}

// One prefix + old value replaced where old is the whole value.
std::int64_t ReplaceWholeValues(std::string& bytes, std::string_view prefix,
                                const ValueMapping& mapping) {
    std::string pattern(prefix);
    pattern += mapping.oldValue;
    std::string_view text = bytes;
    std::size_t hit = text.find(pattern);
    if (hit == std::string_view::npos) return 0;
    std::string result;
    result.reserve(bytes.size());
    std::size_t copied = 0;
    std::int64_t replaced = 0;
    for (; hit != std::string_view::npos; hit = text.find(pattern, hit + 1)) {
        const std::size_t valueEnd = hit + pattern.size();
        if (!EndsValue(text, valueEnd)) continue;
        result.append(text, copied, hit + prefix.size() - copied);
        result += mapping.newValue;
        copied = valueEnd;
        ++replaced;
    }
    if (replaced == 0) return 0;
    result.append(text, copied);
    bytes.swap(result);
    return replaced;
}

}  // namespace

const std::array<RemappableField, 4>& RemappableFields() {
    static const std::array<RemappableField, 4> fields = {
        RemappableField{"Discharge Port", FieldDischargePort, {"LOC+12+", "LOC+11+"}},
        RemappableField{"Load Port", FieldLoadPort, {"LOC+6+", "LOC+9+"}},
        RemappableField{"Delivery Port", FieldDeliveryPort, {"LOC+83+"}},
        RemappableField{"Carrier", FieldCarrier, {"NAD+CA+"}},
    };
    return fields;
}

int RemapContainers(CargoStore& store, int field, const std::vector<ValueMapping>& mappings) {
    std::vector<bool> changed(static_cast<std::size_t>(store.ContainerCount()) + 1, false);
    for (const ValueMapping& mapping : mappings) {
        if (mapping.newValue.empty()) continue;
        for (int number = 1; number <= store.ContainerCount(); ++number) {
            if (store.Field(number, field) != mapping.oldValue) continue;
            store.SetField(number, field, mapping.newValue);
            changed[static_cast<std::size_t>(number)] = true;
        }
    }
    return static_cast<int>(std::count(changed.begin(), changed.end(), true));
}

RemappedBytes RemapSegments(std::string_view bytes, const RemappableField& field,
                            const std::vector<ValueMapping>& mappings) {
    RemappedBytes result{std::string(bytes), 0};
    for (const ValueMapping& mapping : mappings) {
        if (mapping.oldValue.empty() || mapping.newValue.empty()) continue;
        for (const std::string_view prefix : field.prefixes)
            result.replaced += ReplaceWholeValues(result.bytes, prefix, mapping);
    }
    return result;
}

}  // namespace quaymark
