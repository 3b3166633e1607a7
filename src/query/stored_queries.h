#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "query/query.h"

namespace quaymark {

class Settings;

// A query as the configuration file keeps it: for each line its field item,
// operator index, value, second operator index and second value, then the two
// relation indexes, 17 parts joined by "|".
std::string StoredQueryText(const Query& query);
// The query an entry describes, nullopt for an entry that is empty or has
// fewer than 15 parts. Parts that do not fit their selector leave it as a
// cleared window has it.
std::optional<Query> ParseStoredQuery(std::string_view text);

// The queries run last, most recent first, as keys "0Query", "1Query", ... of
// [Config]; how many is the key StoredQueries (default 4), which is only read.
class StoredQueries {
  public:
    static StoredQueries Read(const Settings& settings);
    explicit StoredQueries(std::vector<std::string> entries) : m_entries(std::move(entries)) {}

    // Writes every entry back to its key.
    bool Write(Settings& settings) const;

    const std::vector<std::string>& Entries() const { return m_entries; }
    int Current() const { return m_current; }

    // A query just run becomes entry 0 and pushes the others down, the last
    // dropping out; a text already in the list changes nothing.
    void Remember(const std::string& text);

    // The current entry's query; Next and Previous move first, wrapping round.
    std::optional<Query> CurrentQuery() const;
    std::optional<Query> Next();
    std::optional<Query> Previous();

  private:
    std::vector<std::string> m_entries;
    int m_current = 0;
};

}  // namespace quaymark
