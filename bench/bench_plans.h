#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

// The generated plans every benchmark reads, made once before any is timed.
class BenchPlans {
  public:
    explicit BenchPlans(const std::vector<int>& sizes);

    const std::vector<int>& Sizes() const { return m_sizes; }
    std::string_view Plan(int containers) const { return m_plans.at(containers); }
    // The same cargo as a 3.x (D.13B) message.
    std::string_view Plan3(int containers) const { return m_plans3.at(containers); }

  private:
    std::vector<int> m_sizes;
    std::map<int, std::string> m_plans;
    std::map<int, std::string> m_plans3;
};

}  // namespace quaymark
