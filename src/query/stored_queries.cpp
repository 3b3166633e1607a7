/*
 * Converts queries to and from the "|"-joined text kept under [Config], and keeps the list of
 * recent entries read from and written back to settings. StoredQueryText and ParseStoredQuery
 * handle one entry. StoredQueries holds the entries and a current index that Next and Previous
 * move round. Remember shifts the list without changing its length, so the index stays in range.
 */
#include "query/stored_queries.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/settings.h"

namespace quaymark {

namespace {

constexpr int kLineParts = 5;
constexpr int kLeastParts = kQueryLines * kLineParts;  // 15
constexpr int kEntryBuffer = 255;
// A guard against an absurd StoredQueries value; the window shows one at a time.
constexpr int kMostEntries = 100;

std::string EntryKey(int i) { return IntText(i) + "Query"; }

// Splits on every "|" and keeps empty parts: "a||b|" gives "a", "", "b" and "". When no "|" is
// left, find returns npos and substr takes the rest of the text.
std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Puts the index of a part into a selector of count entries when it fits.
template <typename Index>
void SetIndex(std::string_view part, int count, Index& index) {
    // Only a whole number from 0 to count-1 is taken: "2" sets index 2, while "2.5", "-1" or count
    // itself leave the index as it was.
    const double value = LeadingNumber(part);
    if (value >= 0 && value < count && value == static_cast<int>(value))
        index = static_cast<Index>(static_cast<int>(value));
}

}  // namespace

std::string StoredQueryText(const Query& query) {
    std::string text;
    for (const QueryLine& line : query.lines) {
        text += IntText(line.item) + "|" + IntText(static_cast<int>(line.op)) + "|" + line.value +
                "|" + IntText(static_cast<int>(line.secondOp)) + "|" + line.secondValue + "|";
    }
    return text + IntText(static_cast<int>(query.relations[0])) + "|" +
           IntText(static_cast<int>(query.relations[1]));
}

std::optional<Query> ParseStoredQuery(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string_view> parts = SplitParts(text);
    // The relations are optional, so a text of 15 or 16 parts still parses; a relation with no
    // part stays as a new Query has it.
    if (static_cast<int>(parts.size()) < kLeastParts) return std::nullopt;
    Query query;
    for (std::size_t j = 0; j < query.lines.size(); ++j) {
        QueryLine& line = query.lines[j];
        const std::size_t at = j * kLineParts;
        SetIndex(parts[at], kQueryItemCount + 1, line.item);
        SetIndex(parts[at + 1], kQueryOperatorCount, line.op);
        line.value = parts[at + 2];
        SetIndex(parts[at + 3], kSecondOperatorCount, line.secondOp);
        line.secondValue = parts[at + 4];
    }
    for (std::size_t r = 0; r < query.relations.size(); ++r)
        if (kLeastParts + r < parts.size())
            SetIndex(parts[kLeastParts + r], kQueryRelationCount, query.relations[r]);
    return query;
}

StoredQueries StoredQueries::Read(const Settings& settings) {
    // The count is clamped to 0..kMostEntries, so a negative value gives no entries and 500 gives
    // 100.
    const double wanted = LeadingNumber(settings.ReadSetting("Config", "StoredQueries", "4", 255));
    const int count = static_cast<int>(std::clamp(wanted, 0.0, double(kMostEntries)));
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(settings.ReadSetting("Config", EntryKey(i), "", kEntryBuffer));
    return StoredQueries(std::move(entries));
}

bool StoredQueries::Write(Settings& settings) const {
    return settings
        .Edit([this](SettingsEditor& editor) {
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                editor.Write("Config", EntryKey(static_cast<int>(i)), m_entries[i]);
        })
        .Ok();
}

void StoredQueries::Remember(const std::string& text) {
    // With no entries (StoredQueries 0) nothing is kept, and Next, Previous and CurrentQuery
    // return nullopt.
    if (m_entries.empty()) return;
    if (std::find(m_entries.begin(), m_entries.end(), text) != m_entries.end()) return;
    // Rotating the reversed range by one moves the last entry to the front and the rest down a
    // place: A B C D becomes D A B C, and the assignment below makes it T A B C.
    std::rotate(m_entries.rbegin(), m_entries.rbegin() + 1, m_entries.rend());
    m_entries.front() = text;
}

std::optional<Query> StoredQueries::CurrentQuery() const {
    if (m_entries.empty()) return std::nullopt;
    return ParseStoredQuery(m_entries[static_cast<std::size_t>(m_current)]);
}

std::optional<Query> StoredQueries::Next() {
    if (m_entries.empty()) return std::nullopt;
    // With four entries, index 3 moves on to 0.
    m_current = (m_current + 1) % static_cast<int>(m_entries.size());
    return CurrentQuery();
}

std::optional<Query> StoredQueries::Previous() {
    if (m_entries.empty()) return std::nullopt;
    const int n = static_cast<int>(m_entries.size());
    // Adding n before the modulo keeps the operand non-negative, so index 0 of four goes back to
    // 3.
    m_current = (m_current + n - 1) % n;
    return CurrentQuery();
}

}  // namespace quaymark
