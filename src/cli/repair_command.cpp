/*
 * Wires the repair subcommand to RepairLineFeeds, which copies IN to OUT and reports through the
 * console's session UI; this file only prints what it collected and the counts.
 */
#include "cli/repair_command.h"

#include <iostream>

#include "cli/console_ui.h"
#include "cli/terminal_text.h"
#include "session/line_feed_repair.h"

namespace quaymark {

CLI::App* RepairCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand(
        "repair", "Copy IN to OUT without line breaks and other control characters");
    command->add_option("IN", m_input, "BAPLIE file with broken lines")->required();
    command->add_option("-o,--output", m_output, "repaired copy (never IN itself)")->required();
    return command;
}

int RepairCommand::Run(CommandRun& run) {
    SessionUi ui = run.console.Ui();
    const LineFeedRepair repair = RepairLineFeeds(ui, m_input, m_output);
    // The collected console messages go to stderr before the outcome is checked, so a failed
    // repair still shows its reasons.
    for (const ConsoleUi::Message& message : run.console.Messages())
        std::cerr << ForTerminal(message.text) << '\n';
    if (!repair.Ok()) return kExitNotLoaded;
    // The counts are printed only when the repair succeeded. separatorMode tells whether line
    // breaks were turned into segment terminators.
    std::cout << "Removed characters : " << repair.removed << '\n'
              << "Cleared  " << repair.ClearedLines() << " lines." << '\n'
              << "Segment terminator : "
              << (repair.separatorMode ? "inserted in place of line breaks" : "kept") << '\n';
    return kExitLoaded;
}

}  // namespace quaymark
