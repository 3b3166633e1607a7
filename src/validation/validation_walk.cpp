/*
 * Records findings for only the rules a run selects, each with the severity its rule table entry
 * gives. It also gives the rule checks small helpers that read a plan segment's elements and
 * components and quote its text.
 */
#include "validation/validation_walk.h"

namespace quaymark {

namespace {

constexpr std::size_t kQuotedLength = 40;

}  // namespace

void FindingSink::Add(std::string_view rule, int segment, int line, std::string message,
                      int containerNumber, std::string slot) {
    // A finding for a rule the selection leaves out is dropped before any lookup, so a check can
    // call Add without asking Wants first.
    if (!Wants(rule)) return;
    const ValidationRule* known = FindValidationRule(rule);
    Finding finding;
    finding.rule.assign(rule);
    // A rule name missing from the table is still recorded, as an error.
    finding.severity = known ? known->severity : Severity::Error;
    finding.segment = segment;
    finding.line = line;
    finding.slot = std::move(slot);
    finding.message = std::move(message);
    finding.containerNumber = containerNumber;
    m_findings.push_back(std::move(finding));
}

std::string_view ElementOf(const PlanSegment& segment, std::size_t e) {
    const auto& elements = segment.parts->Elements();
    // An index past the last element gives an empty view rather than failing, so a check reads a
    // short segment the same way as a full one.
    return e < elements.size() ? elements[e] : std::string_view();
}

std::string_view ComponentOf(const PlanSegment& segment, std::size_t e, std::size_t k) {
    return segment.parts->Component(e, k).value_or(std::string_view());
}

std::string Quoted(const PlanSegment& segment) {
    // Text of up to 40 characters is quoted whole; a longer text keeps its first 40 and ends in an
    // ellipsis inside the closing quote.
    if (segment.text.size() <= kQuotedLength) return "\"" + std::string(segment.text) + "\"";
    return "\"" + std::string(segment.text.substr(0, kQuotedLength)) + "...\"";
}

}  // namespace quaymark
