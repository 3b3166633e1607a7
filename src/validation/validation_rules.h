#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "validation/finding.h"

namespace quaymark {

struct ValidationRule {
    std::string_view name;
    Severity severity;
    std::string_view title;  // what the rule looks for, as a window heads its group
};

// Every rule, envelope first, then order and syntax, then containers.
std::span<const ValidationRule> ValidationRules();
// The rule of that name; nullptr when there is none.
const ValidationRule* FindValidationRule(std::string_view name);

// Which rules a run applies: all, or those a list names.
class RuleSelection {
  public:
    RuleSelection() = default;
    // A comma-separated list of rule names; nullopt with the unknown name in
    // unknown when a name is no rule.
    static std::optional<RuleSelection> FromList(std::string_view list, std::string& unknown);
    bool Includes(std::string_view rule) const;

  private:
    std::vector<std::string> m_rules;  // empty: all
};

}  // namespace quaymark
