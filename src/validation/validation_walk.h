#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "readers/baplie_grammar.h"
#include "readers/edi_syntax.h"
#include "validation/finding.h"
#include "validation/plan_segments.h"
#include "validation/validation_rules.h"

namespace quaymark {

// Collects the findings of the rules a run applies.
class FindingSink {
  public:
    FindingSink(const RuleSelection& rules, std::vector<Finding>& findings)
        : m_rules(rules), m_findings(findings) {}

    bool Wants(std::string_view rule) const { return m_rules.Includes(rule); }
    void Add(std::string_view rule, int segment, int line, std::string message,
             int containerNumber = 0, std::string slot = {});
    void Add(std::string_view rule, const PlanSegment& at, std::string message,
             int containerNumber = 0, std::string slot = {}) {
        Add(rule, at.index, at.line, std::move(message), containerNumber, std::move(slot));
    }

  private:
    const RuleSelection& m_rules;
    std::vector<Finding>& m_findings;
};

// Where the walk is in the message being read.
struct MessageState {
    EdiSyntax syntax;
    BaplieGrammar grammar = BaplieGrammar::Version2;
    bool inContainers = false;  // a stowage location (LOC+147) came in this message
};

// A segment's tag is that name, letters without regard to case, as the
// reader takes them.
inline bool TagIs(const PlanSegment& segment, std::string_view name) {
    return segment.code != 0 && segment.code == PackedTag(name);
}
// Element e or component k of it, empty when the segment lacks it.
std::string_view ElementOf(const PlanSegment& segment, std::size_t e);
std::string_view ComponentOf(const PlanSegment& segment, std::size_t e, std::size_t k);
// The segment as a message quotes it, shortened when long.
std::string Quoted(const PlanSegment& segment);

}  // namespace quaymark
