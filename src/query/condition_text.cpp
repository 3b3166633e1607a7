#include "query/condition_text.h"

#include <algorithm>
#include <vector>

#include "grid/grid_sort.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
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

std::string Joined(const std::vector<std::string_view>& words, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i) {
        if (i > first) text += ' ';
        text += words[i];
    }
    return text;
}

std::string NumberProblem(const QueryLine& line, const std::string& value) {
    if (!IsNumericQueryItem(line.item) || line.op == QueryOperator::Like ||
        GridNumber(value).has_value())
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
    const std::vector<std::string_view> words = Words(trimmed.substr(field.size()));
    const std::optional<QueryOperator> op =
        words.empty() ? std::nullopt : ParseOperator(words.front());
    if (!op) {
        parse.error = "Unknown operator " + Quoted(words.empty() ? "" : words.front()) + " after " +
                      std::string(field) + " (one of =, >, <, <>, Like)";
        return parse;
    }
    line.op = *op;
    std::size_t valueEnd = words.size();
    if (words.size() >= 4) {
        const std::optional<SecondOperator> second = ParseSecondOperator(words[words.size() - 2]);
        if (second && *second != SecondOperator::None) {
            line.secondOp = *second;
            line.secondValue = words.back();
            valueEnd -= 2;
        }
    }
    line.value = Joined(words, 1, valueEnd);
    if (line.value.empty()) {
        parse.error = "No value after " + std::string(field) + " " + std::string(words.front());
        return parse;
    }
    parse.error = NumberProblem(line, line.value);
    if (parse.error.empty() && !line.secondValue.empty())
        parse.error = NumberProblem(line, line.secondValue);
    return parse;
}

}  // namespace quaymark
