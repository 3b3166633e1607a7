#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/list_report_command.h"

namespace quaymark {

// quaymark-cli report FILE --kind KIND -o OUT.pdf: the pages a preview prints.
class ReportCliCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_command.file; }
    std::vector<std::string> OutputFiles() const override { return {m_command.output}; }

  private:
    ReportCommand m_command;
    std::string m_pages;
};

}  // namespace quaymark
