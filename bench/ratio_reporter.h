#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace quaymark {

// The console report, plus the decode time against the two baselines of the
// same run: the ratios stay meaningful when the machine's speed drifts.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios(std::ostream& out) const;
    // Each hostile plan's decode against the split of the same bytes, and how
    // the decode grows from the small plan to the large one against the split.
    void PrintHostileRatios(std::ostream& out) const;

  private:
    struct Times {
        double real = 0;  // seconds per pass
        double cpu = 0;
    };
    // The best pass of each benchmark and plan size.
    const Times* Find(const std::string& name, int containers) const;

    std::map<std::string, std::map<int, Times>> m_times;
};

}  // namespace quaymark
