#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "bench_plans.h"

namespace quaymark {

// Buffers kept across iterations, as a reader would keep them across segments.
struct SplitBuffers {
    std::vector<std::string_view> segments;
    std::vector<std::string_view> elements;
    std::vector<std::string_view> components;
};

// Number of apostrophes: the least any reader must look at.
std::size_t CountApostrophes(std::string_view bytes);
// Cuts the plan into segment, element and component views, the least any
// reader must do with them; returns the number of components.
std::size_t SplitPlan(std::string_view bytes, SplitBuffers& buffers);

// BM_MemchrApostrophes and BM_SplitSegments over every plan size.
void RegisterBaselineBenchmarks(const BenchPlans& plans);

}  // namespace quaymark
