/*
 * Holds the fixed table of rules with a name, default severity and title, and the selection of
 * rules a run applies. The table's order is the grid's grouping order. FindValidationRule looks a
 * name up by a linear search. RuleSelection::FromList builds a selection from a comma list and
 * refuses it at the first unknown name, and Includes answers per rule name.
 */
#include "validation/validation_rules.h"

#include <algorithm>
#include <array>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// Short names that keep the table one entry per line.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// The count of 27 must match the entries listed; std::array would fill any missing entries with
// empty ones.
constexpr std::array<ValidationRule, 27> kRules = {{
    {"unt-count", E, "UNT segment count differs from the message"},
    {"unt-reference", E, "UNT reference differs from its UNH"},
    {"unz-count", E, "UNZ message count differs from the interchange"},
    {"unz-reference", E, "UNZ reference differs from its UNB"},
    {"missing-unt", E, "Message without UNT"},
    {"missing-unz", E, "Interchange without UNZ"},
    {"una-invalid", E, "Service string advice UNA is not valid"},
    {"empty-segment", E, "Empty segment ends the reading"},
    {"segment-order", E, "Segment out of its place"},
    {"unknown-segment", E, "Segment the message does not have"},
    {"text-in-coded-field", E, "Text where a code or number belongs"},
    {"bad-date", E, "Date that is no date for its format"},
    {"check-digit", E, "Container number with a wrong check digit"},
    {"container-id-format", E, "Container number not 4 letters and 7 digits"},
    {"duplicate-container", E, "Container number listed twice"},
    {"duplicate-slot", W, "Stowage location listed twice"},
    {"unknown-iso-type", E, "Size-type code not in the ISO tables"},
    {"unknown-location", E, "Location code not in the port table"},
    {"missing-pod", E, "Container without port of discharge"},
    {"missing-pol", E, "Container without port of loading"},
    {"missing-weight", E, "Container without weight"},
    {"missing-vgm", W, "Container without verified gross mass"},
    {"weight-range", E, "Weight outside what the container can be"},
    {"reefer-no-temperature", E, "Full reefer without temperature"},
    {"dg-incomplete", E, "Dangerous goods without class or UN number, or of no class"},
    {"slot-format", E, "Stowage location not BBBRRTT or against the size"},
    {"oog-without-dimensions", E, "Out of gauge without dimensions"},
}};

}  // namespace

std::span<const ValidationRule> ValidationRules() { return kRules; }

const ValidationRule* FindValidationRule(std::string_view name) {
    for (const ValidationRule& rule : kRules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

std::optional<RuleSelection> RuleSelection::FromList(std::string_view list, std::string& unknown) {
    RuleSelection selection;
    // Each pass cuts off one name up to the next comma; "a, b" gives "a" and then "b" after
    // trimming.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = TrimBlanks(list.substr(0, comma));
        // With no comma left, the whole remainder is used, so the loop ends.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        // Empty names from ",," or a trailing comma are skipped.
        if (name.empty()) continue;
        if (!FindValidationRule(name)) {
            // The first unknown name is handed back through unknown and nothing is selected, so a
            // misspelled rule never silently narrows the run.
            unknown.assign(name);
            return std::nullopt;
        }
        // A name listed twice is stored twice; Includes answers the same either way.
        selection.m_rules.emplace_back(name);
    }
    return selection;
}

bool RuleSelection::Includes(std::string_view rule) const {
    // An empty selection includes every rule, so "" or " , " as a list selects all rules.
    return m_rules.empty() || std::find(m_rules.begin(), m_rules.end(), rule) != m_rules.end();
}

}  // namespace quaymark
