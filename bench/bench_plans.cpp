/*
 * For each requested size, generates a plan with a fixed seed, then regenerates it with version 3,
 * keyed by container count in separate maps.
 */
#include "bench_plans.h"

#include "plan_generator.h"

namespace quaymark {

BenchPlans::BenchPlans(const std::vector<int>& sizes) : m_sizes(sizes) {
    for (int containers : sizes) {
        PlanOptions options;
        options.containers = containers;
        options.seed = 2024;
        m_plans.emplace(containers, GeneratePlan(options));
        options.version = 3;
        m_plans3.emplace(containers, GeneratePlan(options));
    }
}

}  // namespace quaymark
