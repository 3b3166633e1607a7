#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"

namespace quaymark {

// quaymark-cli export FILE --kind dbf|csv|tab|xlsx|grasp|easeacon
// [--fields LIST] [--scenario NAME] [--template T.xltx] [--grid-rows] -o OUT
class ExportCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }
    std::vector<std::string> OutputFiles() const override;

  private:
    std::string m_file;
    std::string m_kind;
    std::string m_fieldList;
    std::string m_scenario;
    std::string m_template;
    bool m_gridRows = false;
    std::string m_output;
    std::vector<int> m_fields;
    InputFormatOption m_input;
};

}  // namespace quaymark
