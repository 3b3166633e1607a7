/*
 * Holds the loaded containers as fixed arrays of text references into one shared arena, with
 * record 0 as scratch. A reader calls ResetStore, optionally Reserve, then OpenContainer, the
 * setters and FinishContainer for each container. The display index lists container numbers in the
 * order windows show them, and it is what SortByFields rearranges while table numbers stay fixed.
 * All texts live in the arena, so clearing it goes together with clearing the records.
 */
#include "store/cargo_store.h"

#include <algorithm>

namespace quaymark {

namespace {

// Compares the concatenations a1+a2+a3 and b1+b2+b3 byte by byte without
// building them, so a sort of 100,000 keys allocates nothing.
class ConcatenatedKey {
  public:
    void Add(std::string_view part) {
        // An empty part adds nothing to the concatenation, so it takes no slot; at most three
        // parts fit.
        if (!part.empty()) m_parts[m_count++] = part;
    }
    // Walks both part lists in step, comparing the overlap of the current parts. With a = ("AB",
    // "C") and b = ("A", "BD"), "A" equals "A", "B" equals "B", then "C" < "D" gives true, just as
    // "ABC" < "ABD". When a runs out it is less only if b still has parts, so equal concatenations
    // compare false.
    friend bool operator<(const ConcatenatedKey& a, const ConcatenatedKey& b) {
        int ia = 0, ib = 0;
        std::size_t pa = 0, pb = 0;
        for (;;) {
            if (ia == a.m_count) return ib < b.m_count;
            if (ib == b.m_count) return false;
            std::string_view sa = a.m_parts[ia].substr(pa);
            std::string_view sb = b.m_parts[ib].substr(pb);
            std::size_t n = std::min(sa.size(), sb.size());
            if (int c = sa.substr(0, n).compare(sb.substr(0, n)); c != 0) return c < 0;
            pa += n;
            pb += n;
            if (pa == a.m_parts[ia].size()) ++ia, pa = 0;
            if (pb == b.m_parts[ib].size()) ++ib, pb = 0;
        }
    }

  private:
    std::array<std::string_view, 3> m_parts;
    int m_count = 0;
};

}  // namespace

CargoStore::CargoStore() { ResetStore(); }

void CargoStore::ResetStore() {
    m_count = 0;
    // Records and the arena are cleared together, since every ref points into the arena; record 0
    // is made again and the display index holds only its unused entry 0.
    m_records.clear();
    m_records.emplace_back();
    m_displayIndex.assign(1, 0);
    for (auto& line : m_headerInfo) line.clear();
    m_codes = {};
    m_arena.Clear();
    m_blockedSlots.clear();
    m_openingSegments.clear();
}

void CargoStore::NoteOpeningSegment(int number, int segment) {
    const auto at = static_cast<std::size_t>(number);
    // New entries are filled with −1, so containers never noted report no segment.
    if (m_openingSegments.size() <= at) m_openingSegments.resize(at + 1, -1);
    m_openingSegments[at] = segment;
}

void CargoStore::Reserve(int containers, std::size_t textBytes) {
    // One extra entry each for the unused slot 0.
    m_records.reserve(static_cast<std::size_t>(containers) + 1);
    m_displayIndex.reserve(static_cast<std::size_t>(containers) + 1);
    m_openingSegments.reserve(static_cast<std::size_t>(containers) + 1);
    m_arena.Reserve(textBytes);
}

int CargoStore::OpenContainer() {
    ++m_count;
    m_records.emplace_back();
    // Each new container is appended to the display order, so an unsorted display follows table
    // order.
    m_displayIndex.push_back(m_count);
    return m_count;
}

void CargoStore::FinishContainer(int number) {
    // An empty-setting RF container gets "Dry reefer" unless Loaded is MT; an empty discharge port
    // becomes "?".
    if (Field(number, FieldSetting).empty() && Field(number, FieldGroupType) == "RF" &&
        Field(number, FieldLoaded) != "MT") {
        SetField(number, FieldSetting, "Dry reefer");
    }
    if (Field(number, FieldDischargePort).empty()) SetField(number, FieldDischargePort, "?");
}

void CargoStore::SetText(int number, int slot, std::string_view text) {
    m_records[number].texts[slot] = m_arena.Store(text);
}

void CargoStore::AppendField(int number, int field, std::string_view text) {
    TextRef& ref = m_records[number].texts[field];
    ref = m_arena.Append(ref, text);
}

void CargoStore::PrependField(int number, int field, std::string_view text) {
    TextRef& ref = m_records[number].texts[field];
    // The old text is read from the arena and joined after the new text; the ref then points at
    // the joined copy.
    ref = m_arena.Concat(text, m_arena.View(ref));
}

void CargoStore::SetAllQueryMatch(bool match) {
    for (auto& record : m_records) record.queryMatch = match;
}

std::string CargoStore::SortKey(int number, int k1, int k2, int k3) const {
    std::string key;
    for (int k : {k1, k2, k3}) {
        if (k >= 0) key += Field(number, k);
    }
    return key;
}

void CargoStore::SortByFields(int first, int last, int k1, int k2, int k3) {
    // The range is clamped to 1..ContainerCount(); a range of one entry or none has nothing to
    // sort.
    first = std::max(first, 1);
    last = std::min(last, m_count);
    if (first >= last) return;
    std::vector<std::pair<ConcatenatedKey, std::int32_t>> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        ConcatenatedKey key;
        for (int k : {k1, k2, k3}) {
            // Keys come from the container at each display position, so the sort reorders the
            // current display order; the views hold because nothing writes to the store during the
            // sort.
            if (k >= 0) key.Add(Field(m_displayIndex[i], k));
        }
        keyed.emplace_back(key, m_displayIndex[i]);
    }
    // Stable, so containers with equal keys stay in table order for the user.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sorted numbers go back into the same positions; entries outside first..last are
    // untouched.
    for (std::size_t j = 0; j < keyed.size(); ++j) m_displayIndex[first + j] = keyed[j].second;
}

std::vector<std::string> CargoStore::DistinctValues(int k) const {
    std::vector<std::string_view> values;
    values.reserve(static_cast<std::size_t>(m_count));
    for (int c = 1; c <= m_count; ++c) values.push_back(Field(c, k));
    std::sort(values.begin(), values.end());
    // Sorting brings duplicates together so unique removes them; the return copies each view into
    // a string.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return {values.begin(), values.end()};
}

std::vector<std::vector<std::string>> CargoStore::DistinctValueTable(
    const std::vector<int>& fields) const {
    std::vector<std::vector<std::string>> table;
    for (int k : fields) {
        std::vector<std::string> column;
        for (auto& value : DistinctValues(k)) {
            // Empty values are dropped here, unlike in DistinctValues.
            if (!value.empty()) column.push_back(std::move(value));
        }
        table.push_back(std::move(column));
    }
    return table;
}

}  // namespace quaymark
