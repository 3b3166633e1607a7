#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"

namespace quaymark {

// quaymark-cli validate FILE [--format text|json] [--rules LIST]: every fault
// of the message and its containers with the segment and line holding it.
// Exits kExitLoaded when nothing is found, kExitFindings when something is,
// kExitNotLoaded when the file was refused.
class ValidateCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    std::string m_format = "text";
    std::string m_rules;
};

}  // namespace quaymark
