#pragma once

#include "bench_plans.h"
#include "session/workspace.h"

namespace quaymark {

// BM_DecodeBaplie over every plan size, decoding into the one workspace as the
// program does when the user opens one file after another; BM_DecodeFreshStore
// the same into a new, empty store each time.
void RegisterDecodeBenchmarks(const BenchPlans& plans, Workspace& workspace);

}  // namespace quaymark
