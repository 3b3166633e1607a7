#pragma once

#include <string>

#include "compare/plan_comparison.h"

namespace quaymark {

// The files a comparison was made of, as the user named them.
struct ComparedFiles {
    std::string oldFile;
    std::string newFile;
};

// {"old": {"file", "containers"}, "new": {...}, "counts": {...}, "removed":
// [{"id", "slot"}], "added": [...], "moved": [{"id", "old_slot", "new_slot"}],
// "changed": [{"id", "slot", "fields": [{"field", "caption", "old", "new"}]}],
// "header": [{"caption", "old", "new"}]}, texts in UTF-8.
std::string ComparisonJson(const PlanComparison& comparison, const ComparedFiles& files);

// One row per difference: kind, id, old slot, new slot, field, caption, old
// and new text; a moved unit that also changed gives a "moved" row and a
// "changed" row per field. Header lines and exchanged slots close the list.
std::string ComparisonCsv(const PlanComparison& comparison);

// The counts, then each list as a table with aligned columns, in the plans'
// own 8-bit texts with CR LF line ends.
std::string ComparisonText(const PlanComparison& comparison, const ComparedFiles& files);

}  // namespace quaymark
