/*
 * Rewrites one field's values from a list of old-to-new mappings, either in the loaded containers
 * or in a BAPLIE file's bytes. Both paths look up each original value once in a MappingTable and
 * never look up a value they have written, so two mappings can swap. The byte path finds the
 * field's segment prefixes with PrefixScanner and splices each replaced value into a copy of the
 * file.
 */
#include "readers/field_remap.h"

#include <map>
#include <utility>

namespace quaymark {

namespace {

// Only the default component, element and segment separators end a value; a file whose UNA names
// others is scanned as if it used the defaults.
bool EndsValue(char c) { return c == ':' || c == '+' || c == '\''; }

// The new value of each old value that has one; the first mapping of a value
// counts. Every lookup is of an original value, so a swap swaps.
class MappingTable {
  public:
    explicit MappingTable(const std::vector<ValueMapping>& mappings) {
        for (const ValueMapping& mapping : mappings)
            if (!mapping.newValue.empty()) m_table.emplace(mapping.oldValue, mapping.newValue);
    }
    const std::string* Find(std::string_view oldValue) const {
        const auto it = m_table.find(oldValue);
        return it == m_table.end() ? nullptr : &it->second;
    }
    bool Empty() const { return m_table.empty(); }

  private:
    std::map<std::string, std::string, std::less<>> m_table;
};

// The places of the field's prefixes in order, each prefix searched again
// only once passed, so a rare prefix does not rescan the file at every hit.
class PrefixScanner {
  public:
    PrefixScanner(std::string_view bytes, const std::vector<std::string_view>& prefixes)
        : m_bytes(bytes), m_prefixes(prefixes), m_hits(prefixes.size(), 0) {
        for (std::size_t i = 0; i < m_prefixes.size(); ++i) m_hits[i] = m_bytes.find(m_prefixes[i]);
    }
    // The first prefix at or after from: its place and its length, or npos.
    std::pair<std::size_t, std::size_t> Next(std::size_t from) {
        std::pair<std::size_t, std::size_t> next{std::string_view::npos, 0};
        for (std::size_t i = 0; i < m_prefixes.size(); ++i) {
            // A cached place is searched again only once from has passed it; npos is never below
            // from, so a prefix with no further place costs nothing more.
            if (m_hits[i] < from) m_hits[i] = m_bytes.find(m_prefixes[i], from);
            if (m_hits[i] < next.first) next = {m_hits[i], m_prefixes[i].size()};
        }
        return next;
    }

  private:
    std::string_view m_bytes;
    // Held by reference: the prefixes vector must outlive the scanner.
    const std::vector<std::string_view>& m_prefixes;
    std::vector<std::size_t> m_hits;
};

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
    const MappingTable table(mappings);
    int changed = 0;
    for (int number = 1; number <= store.ContainerCount(); ++number) {
        const std::string* newValue = table.Find(store.Field(number, field));
        if (newValue == nullptr) continue;
        store.SetField(number, field, *newValue);
        ++changed;
    }
    return changed;
}

RemappedBytes RemapSegments(std::string_view bytes, const RemappableField& field,
                            const std::vector<ValueMapping>& mappings) {
    std::vector<ValueMapping> segmentMappings;
    for (const ValueMapping& mapping : mappings)
        if (!mapping.oldValue.empty()) segmentMappings.push_back(mapping);
    const MappingTable table(segmentMappings);
    RemappedBytes result;
    if (table.Empty()) {
        result.bytes = bytes;
        return result;
    }
    result.bytes.reserve(bytes.size());
    PrefixScanner scanner(bytes, field.prefixes);
    std::size_t copied = 0;
    for (std::size_t from = 0;;) {
        const auto [hit, length] = scanner.Next(from);
        if (hit == std::string_view::npos) break;
        const std::size_t valueStart = hit + length;
        std::size_t valueEnd = valueStart;
        while (valueEnd < bytes.size() && !EndsValue(bytes[valueEnd])) ++valueEnd;
        from = hit + 1;
        const std::string* newValue = table.Find(bytes.substr(valueStart, valueEnd - valueStart));
        if (newValue == nullptr) continue;
        result.bytes.append(bytes, copied, valueStart - copied);
        result.bytes += *newValue;
        // After a replacement the search resumes at the end of the old value, so the new text is
        // never searched and lookups only see original bytes; with ANR to BNANR and BNANR to ANR,
        // LOC+11+ANR: becomes LOC+11+BNANR: and is not changed back.
        copied = from = valueEnd;
        ++result.replaced;
    }
    result.bytes.append(bytes, copied);
    return result;
}

}  // namespace quaymark
