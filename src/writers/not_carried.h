#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

// Counts, per kind, the data a target grammar could not carry, and words it
// for the user: "<what>: <n> unit(s)", or locations for what a location lost.
class NotCarriedTally {
  public:
    void Count(std::string_view what, int n = 1) { Add(what, n, false); }
    void CountLocations(std::string_view what, int n) { Add(what, n, true); }
    std::vector<std::string> Lines() const;

  private:
    struct Entry {
        std::string what;
        int count;
        bool locations;
    };
    void Add(std::string_view what, int n, bool locations);
    std::vector<Entry> m_entries;
};

}  // namespace quaymark
