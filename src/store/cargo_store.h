#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/blocked_slot.h"
#include "store/container_fields.h"
#include "store/header_codes.h"
#include "store/huge_page_buffer.h"
#include "store/text_arena.h"

namespace quaymark {

// The containers of the loaded file. Container numbers run from 1 to
// ContainerCount(); number 0 is a scratch record that segments arriving before
// the first container write into and nothing reads. Texts are the file's bytes
// exactly as read. A view returned by Field() stays valid until the next write
// to the store.
class CargoStore {
  public:
    static constexpr int kTextCount = kFieldCount + kDgFieldCount;

    CargoStore();

    // Empties the table and the header lines; reference data lives elsewhere.
    void ResetStore();
    // Room for this many containers and bytes of text, to spare regrowth.
    void Reserve(int containers, std::size_t textBytes);
    // Starts a new container and returns its number; it becomes the current one.
    int OpenContainer();
    // The "Dry reefer" and "?" rules applied when a container ends.
    void FinishContainer(int number);

    int ContainerCount() const { return m_count; }

    // The segment (counted from 0) whose reading opened container number, so
    // a fault found in the data can be shown where the file holds it; -1 for
    // a container of a reader without segments.
    int OpeningSegment(int number) const {
        const auto at = static_cast<std::size_t>(number);
        return at < m_openingSegments.size() ? m_openingSegments[at] : -1;
    }
    void NoteOpeningSegment(int number, int segment);

    std::string_view Field(int number, int field) const { return Text(number, field); }
    std::string_view DgField(int number, int field) const {
        return Text(number, kFieldCount + field);
    }
    std::string_view Get(int number, FieldRef ref) const {
        return ref.dangerousGoods ? DgField(number, ref.number) : Field(number, ref.number);
    }
    void SetField(int number, int field, std::string_view text) { SetText(number, field, text); }
    void SetDgField(int number, int field, std::string_view text) {
        SetText(number, kFieldCount + field, text);
    }
    void Set(int number, FieldRef ref, std::string_view text) {
        SetText(number, ref.dangerousGoods ? kFieldCount + ref.number : ref.number, text);
    }
    void AppendField(int number, int field, std::string_view text);
    void PrependField(int number, int field, std::string_view text);

    bool QueryMatch(int number) const { return m_records[number].queryMatch; }
    void SetQueryMatch(int number, bool match) { m_records[number].queryMatch = match; }
    void SetAllQueryMatch(bool match);

    // Entries 1..ContainerCount() hold container numbers; entry 0 is unused.
    std::vector<std::int32_t>& DisplayIndex() { return m_displayIndex; }
    const std::vector<std::int32_t>& DisplayIndex() const { return m_displayIndex; }

    std::array<std::string, kHeaderInfoCount>& HeaderInfo() { return m_headerInfo; }
    const std::array<std::string, kHeaderInfoCount>& HeaderInfo() const { return m_headerInfo; }

    // The header's values as the message gave them.
    HeaderCodes& Codes() { return m_codes; }
    const HeaderCodes& Codes() const { return m_codes; }

    // The locations the plan lists without a unit, in file order.
    const std::vector<BlockedSlot>& BlockedSlots() const { return m_blockedSlots; }
    void AddBlockedSlot(BlockedSlot slot) { m_blockedSlots.push_back(std::move(slot)); }

    // Concatenation of fields k1, k2, k3 (each left out when negative).
    std::string SortKey(int number, int k1, int k2, int k3) const;
    // Sorts DisplayIndex[first..last] ascending by SortKey, comparing bytes.
    void SortByFields(int first, int last, int k1, int k2 = -1, int k3 = -1);
    // The distinct values of field k, ascending by bytes, the empty value
    // included when a container has it. DisplayIndex is left as it is: a
    // caller that needs the containers in an order sorts them itself.
    std::vector<std::string> DistinctValues(int k) const;
    // One column per field of the list: its distinct non-empty values, ascending.
    std::vector<std::vector<std::string>> DistinctValueTable(const std::vector<int>& fields) const;

  private:
    struct Record {
        std::array<TextRef, kTextCount> texts;
        bool queryMatch;
    };

    std::string_view Text(int number, int slot) const {
        return m_arena.View(m_records[number].texts[slot]);
    }
    void SetText(int number, int slot, std::string_view text);

    HugePageArray<Record> m_records;  // entry 0 is the scratch record
    std::vector<std::int32_t> m_displayIndex;
    std::array<std::string, kHeaderInfoCount> m_headerInfo;
    HeaderCodes m_codes;
    TextArena m_arena;
    std::vector<BlockedSlot> m_blockedSlots;
    std::vector<std::int32_t> m_openingSegments;  // by container number, entry 0 unused
    int m_count = 0;
};

}  // namespace quaymark
