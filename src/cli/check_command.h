#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"

namespace quaymark {

// Exit code of check when a check found something.
constexpr int kExitFindings = 3;

// quaymark-cli check FILE [--format text|json]: the twelve checks of the data
// analysis with their findings. Exits kExitLoaded on a clean file,
// kExitFindings when a check found something, kExitNotLoaded when the file
// was refused.
class CheckCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    std::string m_format = "text";
    InputFormatOption m_input;
};

}  // namespace quaymark
