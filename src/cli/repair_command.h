#pragma once

#include <string>

#include "cli/cli_command.h"

namespace quaymark {

// quaymark-cli repair IN -o OUT: File > Remove Baplie Line Feed without its
// dialogs: OUT gets IN without control characters (CR becoming "'" when IN
// has no segment terminator), and the counts are printed.
class RepairCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_input; }
    std::vector<std::string> OutputFiles() const override { return {m_output}; }

  private:
    std::string m_input;
    std::string m_output;
};

}  // namespace quaymark
