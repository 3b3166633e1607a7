/*
 * Implements "validate": loads FILE as BAPLIE, reads its raw bytes again, runs the chosen
 * validation rules over those bytes against the loaded store and prints the findings as text or
 * JSON. CheckOptions refuses a rule name it does not know and lists the known ones; Run parses the
 * list again and falls back to a default selection if that parse fails. The exit status tells a
 * clean file from one with findings, and a file that cannot be read or holds colon records is
 * refused.
 */
#include "cli/validate_command.h"

#include <iostream>

#include "cli/check_command.h"
#include "cli/terminal_text.h"
#include "export/text_fields.h"
#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "readers/baplie_reader.h"
#include "session/workspace.h"
#include "validation/plan_validator.h"

namespace quaymark {

namespace {

// A count line, then one line per finding; container and slot are appended only when set, so those
// lines have fewer fields for findings without them.
std::string FindingsText(const std::vector<Finding>& findings, const std::string& file) {
    const FindingCounts counts = CountFindings(findings);
    std::string out = file + ": " + IntText(counts.errors) + " errors, " +
                      IntText(counts.warnings) + " warnings\n";
    for (const Finding& f : findings) {
        out += "segment " + IntText(f.segment) + " line " + IntText(f.line) + "  " +
               std::string(SeverityText(f.severity)) + "  " + f.rule;
        if (!f.container.empty()) out += "  " + f.container;
        if (!f.slot.empty()) out += "  " + f.slot;
        out += "  " + f.message + "\n";
    }
    return out;
}

void AppendJsonField(std::string& out, std::string_view name, std::string_view text) {
    AppendJsonString(out, name);
    out += ": ";
    AppendJsonString(out, text);
}

// Built by hand: with two findings the output is {"file": ..., "counts": {...}, "findings": [ then
// one object per line and a closing " ]}"; with none the list closes at once as "[]}". Container
// and slot are always written, as empty strings when unset.
std::string FindingsJson(const std::vector<Finding>& findings, const std::string& file) {
    const FindingCounts counts = CountFindings(findings);
    std::string out = "{";
    AppendJsonField(out, "file", file);
    out += ",\n \"counts\": {\"error\": " + IntText(counts.errors) +
           ", \"warning\": " + IntText(counts.warnings) + "},\n \"findings\": [";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        out += i == 0 ? "\n  {" : ",\n  {";
        AppendJsonField(out, "rule", f.rule);
        out += ", ";
        AppendJsonField(out, "severity", SeverityText(f.severity));
        out += ", \"segment\": " + IntText(f.segment) + ", \"line\": " + IntText(f.line) + ", ";
        AppendJsonField(out, "container", f.container);
        out += ", ";
        AppendJsonField(out, "slot", f.slot);
        out += ", ";
        AppendJsonField(out, "message", f.message);
        out += "}";
    }
    out += findings.empty() ? "]}\n" : "\n ]}\n";
    return out;
}

}  // namespace

CLI::App* ValidateCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand(
        "validate",
        "Check FILE before it is sent: every fault of the message and its containers with "
        "the segment and line holding it; exit 3 when something is found");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    command->add_option("--format", m_format, "text or json")
        ->check(CLI::IsMember({"text", "json"}));
    command->add_option("--rules", m_rules, "comma-separated rule names (default: all)");
    return command;
}

std::string ValidateCommand::CheckOptions() {
    std::string unknown;
    // When FromList fails it leaves the offending name in unknown, which the message quotes.
    if (RuleSelection::FromList(m_rules, unknown)) return {};
    std::string known;
    // Joins every rule's name with ", ", the first without a leading separator.
    for (const ValidationRule& rule : ValidationRules())
        known += (known.empty() ? "" : ", ") + std::string(rule.name);
    return "Unknown rule \"" + unknown + "\"; the rules are: " + known;
}

int ValidateCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, PlanFormat::Baplie);
    if (status != kExitLoaded) return status;
    Workspace& workspace = run.workspace;
    // The plan was loaded above, and the file is read again because ValidatePlan needs the raw
    // bytes as well as the loaded store.
    const FileRead read = ReadFile(m_file, kMaxPlanFileBytes);
    if (!read.Ok()) {
        std::cerr << ForTerminal(m_file) << ": " << ForTerminal(read.error) << '\n';
        return kExitNotLoaded;
    }
    // Such a file has no EDIFACT message for the rules to check, so it ends as not loaded.
    if (IsColonRecordFile(read.bytes)) {
        std::cerr << ForTerminal(m_file)
                  << " holds colon records, no EDIFACT message to validate\n";
        return kExitNotLoaded;
    }
    std::string unknown;
    // unknown is filled here only because FromList requires it; the name it holds is not used.
    const RuleSelection rules = RuleSelection::FromList(m_rules, unknown).value_or(RuleSelection());
    const std::vector<Finding> findings =
        ValidatePlan(read.bytes, workspace.store, workspace.reference, rules);
    // JSON is printed as built; only the text report passes through ForTerminal, which escapes
    // control bytes that a file name or a finding's text could carry.
    std::cout << (m_format == "json" ? FindingsJson(findings, m_file)
                                     : ForTerminal(FindingsText(findings, m_file)));
    // Any finding at all, whatever its severity, gives kExitFindings.
    return findings.empty() ? kExitLoaded : kExitFindings;
}

}  // namespace quaymark
