#pragma once

#include "bench_plans.h"
#include "readers/read_report.h"
#include "session/workspace.h"

namespace quaymark {

// The reader alone on bytes in memory, into the workspace's store.
ReadReport Decode(Workspace& workspace, std::string_view bytes);

// BM_DecodeBaplie over every plan size, decoding into the one workspace as the
// program does when the user opens one file after another; BM_DecodeFreshStore
// the same into a new, empty store each time; BM_DecodeBaplie3 the same cargo
// written as 3.x messages.
void RegisterDecodeBenchmarks(const BenchPlans& plans, Workspace& workspace);

}  // namespace quaymark
