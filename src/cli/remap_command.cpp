/*
 * Implements the remap subcommand. CLI11 fills in the input path, field name, mapping texts and
 * output path. CheckOptions validates the OLD=NEW texts before Run. Run reads the input, finds the
 * field by its short name, rewrites that field's segments and writes the copy atomically. The
 * mapping texts are parsed again in CheckOptions and in Run rather than kept, so both steps work
 * from the same parse of the same strings.
 */
#include "cli/remap_command.h"

#include <iostream>
#include <map>

#include "cli/terminal_text.h"
#include "platform/file_helpers.h"
#include "readers/field_remap.h"
#include "session/open_plan.h"

namespace quaymark {

namespace {

// The short names of the remappable fields, in the order of RemappableFields().
const std::map<std::string, int>& FieldChoices() {
    // The numbers index RemappableFields(), so they must follow its order. The keys must match the
    // IsMember check in Add, because Run looks them up with at(), which throws on a key that is
    // not there.
    static const std::map<std::string, int> choices = {
        {"pod", 0}, {"pol", 1}, {"del", 2}, {"carrier", 3}};
    return choices;
}

// Each text is split at its first '=', so "A=B=C" maps A to "B=C". A single text without '=' makes
// the whole result empty rather than skipping that text.
std::vector<ValueMapping> ParseMappings(const std::vector<std::string>& texts) {
    std::vector<ValueMapping> mappings;
    for (const std::string& text : texts) {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) return {};
        mappings.push_back({text.substr(0, equals), text.substr(equals + 1)});
    }
    return mappings;
}

}  // namespace

CLI::App* RemapCommand::Add(CLI::App& app) {
    auto* command =
        app.add_subcommand("remap", "Write a copy of FILE with values of one field replaced");
    command->add_option("FILE", m_input, "BAPLIE file (never written)")->required();
    command->add_option("--field", m_field, "pod, pol, del or carrier")
        ->check(CLI::IsMember({"pod", "pol", "del", "carrier"}));
    command->add_option("MAPPING", m_mappings, "OLD=NEW, one or more")->required();
    command->add_option("-o,--output", m_output, "the remapped copy")->required();
    return command;
}

std::string RemapCommand::CheckOptions() {
    // Empty sides are checked first, over whatever parsed. "=X" and "X=" fail here, while a text
    // with no '=' parses to nothing and is caught by the next check.
    for (const ValueMapping& mapping : ParseMappings(m_mappings)) {
        if (mapping.oldValue.empty() || mapping.newValue.empty())
            return "A mapping needs both values: OLD=NEW";
    }
    if (ParseMappings(m_mappings).empty()) return "A mapping is written OLD=NEW";
    return {};
}

int RemapCommand::Run(CommandRun&) {
    // The read is capped at kMaxPlanFileBytes. A failed read exits as not loaded before the output
    // is touched.
    FileRead file = ReadFile(m_input, kMaxPlanFileBytes);
    if (!file.Ok()) {
        std::cerr << "Cannot read " << ForTerminal(m_input) << ": " << file.error << '\n';
        return kExitNotLoaded;
    }
    // m_field defaults to pod and CLI11 limits it to the four keys of FieldChoices, so at() finds
    // it.
    const RemappableField& field = RemappableFields()[FieldChoices().at(m_field)];
    const RemappedBytes remapped = RemapSegments(file.bytes, field, ParseMappings(m_mappings));
    if (const Outcome written = WriteFileAtomically(m_output, remapped.bytes); !written.Ok()) {
        std::cerr << ForTerminal(written.Reason()) << '\n';
        return kExitNotLoaded;
    }
    // The count printed is the number of replacements RemapSegments reports.
    std::cout << field.name << " values replaced : " << remapped.replaced << '\n';
    return kExitLoaded;
}

}  // namespace quaymark
