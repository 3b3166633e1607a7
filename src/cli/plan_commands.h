#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"

namespace quaymark {

// quaymark-cli decode FILE [--input-format baplie|rkem]: the header and decode summary.
class DecodeCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    InputFormatOption m_input;
};

// quaymark-cli dump FILE [--format json|csv] [--input-format baplie|rkem]:
// every container.
class DumpCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    std::string m_format = "json";
    InputFormatOption m_input;
};

}  // namespace quaymark
