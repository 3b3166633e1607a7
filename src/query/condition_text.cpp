#include "query/condition_text.h"

#include <algorithm>
#include <utility>

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

std::string_view TrimEndBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view SkipBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The word up to the next blank, and what follows it without its blanks.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    const std::size_t end = std::min(text.find(' '), text.size());
    return {text.substr(0, end), SkipBlanks(text.substr(end))};
}

// Digits after an optional sign, as the leading-number value reads them.
bool StartsWithNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The item whose name starts the text and is followed by a blank; the longest
// when several do ("Over Size Left" before a shorter name).
int LeadingItem(std::string_view text) {
    int best = 0;
    for (int item = 1; item <= kQueryItemCount; ++item) {
        const std::string_view name = QueryItemName(item);
        if (text.size() > name.size() && text.substr(0, name.size()) == name &&
            text[name.size()] == ' ' && name.size() > QueryItemName(best).size())
            best = item;
    }
    return best;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NumberProblem(const QueryLine& line, const std::string& value) {
    // The window compares the leading number ("-18:CEL" as -18); a value
    // without one is most likely a slip of the keyboard.
    if (!IsNumericQueryItem(line.item) || line.op == QueryOperator::Like || StartsWithNumber(value))
        return {};
    return std::string(QueryItemName(line.item)) + " compares numbers: " + Quoted(value) +
           " is not a number";
}

}  // namespace

ConditionParse ParseCondition(std::string_view text) {
    ConditionParse parse;
    const std::string_view trimmed = TrimBlanks(text);
    QueryLine& line = parse.line;
    line.item = LeadingItem(trimmed);
    if (line.item == 0) {
        parse.error = "No known field at the start of " + Quoted(trimmed) +
                      " (field names as the query window lists them, e.g. \"Discharge Port\")";
        return parse;
    }
    const std::string_view field = QueryItemName(line.item);
    const auto [opWord, valueText] = FirstWord(SkipBlanks(trimmed.substr(field.size())));
    const std::optional<QueryOperator> op = ParseOperator(opWord);
    if (!op) {
        parse.error = "Unknown operator " + Quoted(opWord) + " after " + std::string(field) +
                      " (one of =, >, <, <>, Like)";
        return parse;
    }
    line.op = *op;
    // The value is taken as written, inner blanks and all; a last word after
    // ">" or "<" is the second condition.
    std::string_view value = valueText;
    const std::size_t lastBlank = valueText.rfind(' ');
    if (lastBlank != std::string_view::npos) {
        const std::string_view before = TrimEndBlanks(valueText.substr(0, lastBlank));
        const std::size_t opBlank = before.rfind(' ');
        const std::optional<SecondOperator> second =
            opBlank == std::string_view::npos ? std::nullopt
                                              : ParseSecondOperator(before.substr(opBlank + 1));
        if (second && *second != SecondOperator::None) {
            line.secondOp = *second;
            line.secondValue = valueText.substr(lastBlank + 1);
            value = TrimEndBlanks(before.substr(0, opBlank));
        }
    }
    line.value = value;
    if (line.value.empty()) {
        parse.error = "No value after " + std::string(field) + " " + std::string(opWord);
        return parse;
    }
    parse.error = NumberProblem(line, line.value);
    if (parse.error.empty() && !line.secondValue.empty())
        parse.error = NumberProblem(line, line.secondValue);
    return parse;
}

}  // namespace quaymark
