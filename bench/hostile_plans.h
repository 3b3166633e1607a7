#pragma once

#include <cstddef>
#include <string>

namespace quaymark {

// Plans made to expose work that grows faster than the file: each is a valid
// interchange whose body repeats one awkward pattern.

// Containers whose goods text is cut by apostrophes into 33 pieces (the first
// piece and 32 continuations), about `bytes` long in all.
struct CutFreeTextPlan {
    std::string bytes;
    int containers = 0;
};
CutFreeTextPlan MakeCutFreeTextPlan(std::size_t bytes);

// One break-bulk item: a first slot, then a second slot followed by
// `segments` EQD+BB segments of the same item number.
std::string MakeBreakBulkRunPlan(int segments);

}  // namespace quaymark
