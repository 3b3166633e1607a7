#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace quaymark {

class ConsoleUi;
struct Workspace;

// Exit codes shared by every subcommand.
constexpr int kExitLoaded = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

// What a chosen subcommand is handed: the program's folders and settings, the
// console stand-in for the window, and the arguments for Qt when it draws.
struct CommandRun {
    Workspace& workspace;
    ConsoleUi& console;
    int argc;
    char** argv;
};

// One subcommand of quaymark-cli, in its own file: it declares itself and its
// options, checks what the parser cannot, and runs.
class CliCommand {
  public:
    virtual ~CliCommand() = default;

    // Declares the subcommand on app and returns it.
    virtual CLI::App* Add(CLI::App& app) = 0;
    // After parsing, when this subcommand was chosen: an empty text, or the
    // usage error to print.
    virtual std::string CheckOptions() { return {}; }
    virtual int Run(CommandRun& run) = 0;
    // The file the command works on, for the out-of-memory message.
    virtual std::string InputFile() const = 0;
    // Every file the command writes for the user; none of them may be
    // InputFile, which is never written.
    virtual std::vector<std::string> OutputFiles() const { return {}; }
};

}  // namespace quaymark
