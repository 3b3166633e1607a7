/*
 * Keeps, in first-seen order, a count for each distinct description of what was not carried, and
 * turns the counts into the lines shown to the user.
 */
#include "writers/not_carried.h"

namespace quaymark {

void NotCarriedTally::Add(std::string_view what, int n, bool locations) {
    // A count of zero or less adds nothing, so callers can pass a flag cast to int.
    if (n <= 0) return;
    for (Entry& entry : m_entries) {
        if (entry.what != what) continue;
        entry.count += n;
        return;
    }
    m_entries.push_back({std::string(what), n, locations});
}

std::vector<std::string> NotCarriedTally::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : m_entries) {
        const std::string_view noun = entry.locations ? " location" : " unit";
        // A count of one reads "1 unit"; any other count adds an s, as in "3 locations".
        lines.push_back(entry.what + ": " + std::to_string(entry.count) + std::string(noun) +
                        (entry.count == 1 ? "" : "s"));
    }
    return lines;
}

}  // namespace quaymark
