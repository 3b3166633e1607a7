/*
 * Takes the first four characters of each distinct container id; a prefix is skipped only when it
 * equals the one just kept.
 */
#include "statistics/operator_boxes.h"

namespace quaymark {

std::vector<std::string> OwnerPrefixes(const CargoStore& store) {
    std::vector<std::string> prefixes;
    for (const std::string& id : store.DistinctValues(FieldContainerId)) {
        std::string prefix = id.substr(0, 4);
        if (prefixes.empty() || prefixes.back() != prefix) prefixes.push_back(std::move(prefix));
    }
    return prefixes;
}

}  // namespace quaymark
