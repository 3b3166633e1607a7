#pragma once

#include <map>
#include <string>

#include "hostile_plans.h"
#include "session/workspace.h"

namespace quaymark {

// The hostile plans at two sizes each, so that the growth of the decode time
// with the file shows: cut free texts of about 1 and 8 MB, break-bulk runs of
// 50,000 and 200,000 segments.
struct HostilePlans {
    HostilePlans();
    std::map<int, CutFreeTextPlan> cutFreeText;  // by megabytes
    std::map<int, std::string> breakBulkRun;     // by EQD+BB segments
};

// For each hostile plan, its decode and the split baseline of the same bytes:
// BM_DecodeCutFreeText and BM_SplitCutFreeText by megabytes,
// BM_DecodeBreakBulkRun and BM_SplitBreakBulkRun by segments.
void RegisterHostileBenchmarks(const HostilePlans& plans, Workspace& workspace);

}  // namespace quaymark
