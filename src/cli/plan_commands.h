#pragma once

#include <string>

#include "cli/cli_command.h"

namespace quaymark {

// quaymark-cli decode FILE: the header and decode summary.
class DecodeCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
};

// quaymark-cli dump FILE [--format json|csv]: every container.
class DumpCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    std::string m_file;
    std::string m_format = "json";
};

}  // namespace quaymark
