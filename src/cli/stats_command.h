#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"
#include "cli/statistics_tables.h"

namespace quaymark {

// quaymark-cli stats FILE --kind general|tonnage|types|transversal|loadport
// [the window's choices] [--format text|csv|json]: the tables of a window of
// the Statistics menu.
class StatsCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    std::string m_kind;
    std::string m_format = "text";
    StatisticsOptions m_options;
    InputFormatOption m_input;
};

}  // namespace quaymark
