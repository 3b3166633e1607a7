/*
 * Runs the convert subcommand: it loads FILE, writes it as BAPLIE in the chosen version to the
 * output path in one atomic write, and reports the unit count and whatever that version could not
 * carry.
 */
#include "cli/convert_command.h"

#include <iostream>

#include "cli/plan_loading.h"
#include "cli/terminal_text.h"
#include "platform/file_helpers.h"
#include "session/workspace.h"
#include "writers/baplie_writer.h"

namespace quaymark {

CLI::App* ConvertCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand(
        "convert", "Write FILE as a BAPLIE 3.1 or 2.2 message, or as a clean copy of its own");
    command->add_option("FILE", m_input, "BAPLIE file (never written)")->required();
    command->add_option("--to", m_version, "3.1, 2.2 or same")
        ->required()
        ->check(CLI::IsMember({"3.1", "2.2", "same"}));
    command->add_option("-o,--output", m_output, "the written plan")->required();
    command->add_flag("--una", m_serviceAdvice, "begin with the service string advice (UNA)");
    command->add_flag("--line-breaks", m_lineBreaks, "a line break after each segment");
    return command;
}

int ConvertCommand::Run(CommandRun& run) {
    // Uses LoadPlanForCommand's default input format, because convert declares no input-format
    // option.
    const int status = LoadPlanForCommand(run, m_input);
    if (status != kExitLoaded) return status;
    const CargoStore& store = run.workspace.store;
    BaplieWriteOptions options;
    // "same" maps the plan's own release to a version through SameVersionAs; any other value is
    // one of the two that IsMember allowed.
    options.version = m_version == "same"  ? SameVersionAs(store.Codes().release)
                      : m_version == "2.2" ? BaplieVersion::Version22
                                           : BaplieVersion::Version31;
    options.serviceAdvice = m_serviceAdvice;
    options.lineBreaks = m_lineBreaks;
    const WrittenBaplie written = WriteBaplie(store, options);
    // A failed write prints its reason to standard error and returns kExitNotLoaded, the same code
    // as a refused file.
    if (const Outcome saved = WriteFileAtomically(m_output, written.bytes); !saved.Ok()) {
        std::cerr << ForTerminal(saved.Reason()) << '\n';
        return kExitNotLoaded;
    }
    std::cout << "Written as BAPLIE " << VersionName(options.version) << " : " << written.units
              << (written.units == 1 ? " unit" : " units") << '\n';
    if (written.notCarried.empty()) {
        std::cout << "Everything was carried\n";
    } else {
        std::cout << "Not carried by BAPLIE " << VersionName(options.version) << " :\n";
        for (const std::string& line : written.notCarried)
            std::cout << "  " << ForTerminal(line) << '\n';
    }
    return kExitLoaded;
}

}  // namespace quaymark
