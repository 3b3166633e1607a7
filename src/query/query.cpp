/*
 * Evaluates the container query of up to three lines against a CargoStore and converts operators
 * and queries to and from their texts. MatchesQuery reads each line's field through
 * QueryItemField, decides the line with FirstConditionHolds and SecondConditionHolds over
 * CompareQueryValue or LikeMatches, then folds the three results left to right with Combine.
 * PrepareForRun is applied first so that unused lines after the first leave the result unchanged.
 * QueryItemValues and QueryText supply the value drop-downs and the main window's summary.
 */
#include "query/query.h"

#include <algorithm>

#include "platform/numbers.h"
#include "query/like_pattern.h"

namespace quaymark {

namespace {

// Indexed by enum value, so each order here must match its enum declaration; the Parse functions
// turn the index found back into the enum.
constexpr std::array<std::string_view, kQueryOperatorCount> kOperatorTexts = {"=", ">", "<", "<>",
                                                                              "Like"};
constexpr std::array<std::string_view, kSecondOperatorCount> kSecondOperatorTexts = {"", ">", "<"};
constexpr std::array<std::string_view, kQueryRelationCount> kRelationTexts = {"AND", "OR", "NOT"};

int Sign(double difference) { return difference > 0 ? 1 : (difference < 0 ? -1 : 0); }

bool FirstConditionHolds(std::string_view field, const QueryLine& line, bool numeric) {
    // Like ignores the numeric flag and always matches the field text against the pattern.
    if (line.op == QueryOperator::Like) return LikeMatches(field, line.value);
    const int c = CompareQueryValue(field, line.value, numeric);
    switch (line.op) {
        case QueryOperator::Equal:
            return c == 0;
        case QueryOperator::Greater:
            return c == 1;
        case QueryOperator::Less:
            return c == -1;
        case QueryOperator::NotEqual:
            return c != 0;
        case QueryOperator::Like:
            break;
    }
    return false;
}

bool SecondConditionHolds(std::string_view field, const QueryLine& line, bool numeric) {
    // Without a second value the line depends on the first condition alone.
    if (line.secondValue.empty()) return true;
    const int c = CompareQueryValue(field, line.secondValue, numeric);
    switch (line.secondOp) {
        case SecondOperator::Greater:
            return c == 1;
        case SecondOperator::Less:
            return c == -1;
        case SecondOperator::None:
            break;
    }
    return false;
}

bool Combine(bool a, QueryRelation relation, bool b) {
    switch (relation) {
        case QueryRelation::And:
            return a && b;
        case QueryRelation::Or:
            return a || b;
        case QueryRelation::Not:
            // NOT means "a and not b": the result so far holds and the next line's does not.
            return a && !b;
    }
    return false;
}

std::string LineText(const QueryLine& line) {
    // A line without a field gives no text, and QueryText then skips it along with its relation.
    if (line.item == 0) return {};
    std::string text = std::string(QueryItemName(line.item)) + " (" +
                       std::string(OperatorText(line.op)) + ") " + line.value;
    // Example: "Weight (>) 20000 and (<) 30000".
    if (!line.secondValue.empty())
        text += " and (" + std::string(SecondOperatorText(line.secondOp)) + ") " + line.secondValue;
    return text;
}

}  // namespace

// Item 1 is kUserFields[0]; at() throws for an item outside the list.
FieldRef QueryItemField(int item) { return kUserFields.at(static_cast<std::size_t>(item - 1)); }

std::string_view QueryItemName(int item) {
    return item < 1 || item > kQueryItemCount ? std::string_view{}
                                              : UserFieldName(QueryItemField(item));
}

std::optional<int> FindQueryItem(std::string_view name) {
    for (int item = 1; item <= kQueryItemCount; ++item)
        if (QueryItemName(item) == name) return item;
    return std::nullopt;
}

bool IsNumericQueryItem(int item) {
    if (item < 1 || item > kQueryItemCount) return false;
    const FieldRef field = QueryItemField(item);
    // Dangerous-goods fields have their own numbering, so they are checked against their own
    // constants.
    if (field.dangerousGoods)
        return field.number == DgNetWeight || field.number == DgTempMinimum ||
               field.number == DgTempMaximum;
    return field.number == FieldBay || field.number == FieldWeight ||
           field.number == FieldSetting ||
           (field.number >= FieldOverHeight && field.number <= FieldOverSizeAft);
}

std::string_view OperatorText(QueryOperator op) {
    return kOperatorTexts.at(static_cast<std::size_t>(op));
}
std::string_view SecondOperatorText(SecondOperator op) {
    return kSecondOperatorTexts.at(static_cast<std::size_t>(op));
}
std::string_view RelationText(QueryRelation relation) {
    return kRelationTexts.at(static_cast<std::size_t>(relation));
}

std::optional<QueryOperator> ParseOperator(std::string_view text) {
    // Exact, case-sensitive match: "like" is not found.
    const auto it = std::find(kOperatorTexts.begin(), kOperatorTexts.end(), text);
    if (it == kOperatorTexts.end()) return std::nullopt;
    return static_cast<QueryOperator>(it - kOperatorTexts.begin());
}

std::optional<SecondOperator> ParseSecondOperator(std::string_view text) {
    // The empty text parses as SecondOperator::None.
    const auto it = std::find(kSecondOperatorTexts.begin(), kSecondOperatorTexts.end(), text);
    if (it == kSecondOperatorTexts.end()) return std::nullopt;
    return static_cast<SecondOperator>(it - kSecondOperatorTexts.begin());
}

bool Query::AnyLineInUse() const {
    return std::any_of(lines.begin(), lines.end(), [](const QueryLine& l) { return l.InUse(); });
}

int CompareQueryValue(std::string_view field, std::string_view value, bool numeric) {
    // Example: "20000" against "9000" gives 1 by number but -1 as text, since '2' sorts below '9'.
    if (numeric) return Sign(LeadingNumber(field) - LeadingNumber(value));
    const int c = field.compare(value);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

void PrepareForRun(Query& query) {
    for (int j = 0; j < kQueryLines; ++j) {
        QueryLine& line = query.lines[static_cast<std::size_t>(j)];
        // An "=" line has no second bound, so clearing it stops a value left in the second box
        // from filtering.
        if (line.InUse() && line.op == QueryOperator::Equal) line.secondValue.clear();
        // An unused line holds true in MatchesQuery, and AND with true leaves the result before it
        // unchanged.
        if (!line.InUse() && j > 0)
            query.relations[static_cast<std::size_t>(j - 1)] = QueryRelation::And;
    }
}

bool MatchesQuery(const CargoStore& store, int number, const Query& query) {
    if (!query.AnyLineInUse()) return false;
    std::array<bool, kQueryLines> holds{};
    for (std::size_t j = 0; j < holds.size(); ++j) {
        const QueryLine& line = query.lines[j];
        if (!line.InUse()) {
            holds[j] = true;
            continue;
        }
        const std::string_view field = store.Get(number, QueryItemField(line.item));
        // A container without the field fails this condition only; the
        // relations decide what that means for the whole query.
        if (field.empty()) {
            holds[j] = false;
            continue;
        }
        const bool numeric = IsNumericQueryItem(line.item);
        // Both bounds must hold: "Weight > 20000 < 30000" on weight 25000 compares 1 then -1, so
        // true.
        holds[j] =
            FirstConditionHolds(field, line, numeric) && SecondConditionHolds(field, line, numeric);
    }
    // Example: A OR B, then NOT C, evaluates as (A || B) && !C.
    const bool first = Combine(holds[0], query.relations[0], holds[1]);
    return Combine(first, query.relations[1], holds[2]);
}

std::vector<std::string> QueryItemValues(const CargoStore& store, int item) {
    if (item < 1 || item > kQueryItemCount) return {};
    const FieldRef field = QueryItemField(item);
    std::vector<std::string_view> values;
    values.reserve(static_cast<std::size_t>(store.ContainerCount()));
    for (int i = 1; i <= store.ContainerCount(); ++i)
        if (const std::string_view value = store.Get(i, field); !value.empty())
            values.push_back(value);
    // Sort then unique drops duplicates; the views into the store become owned strings on return.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return {values.begin(), values.end()};
}

std::string QueryText(const Query& query) {
    std::string text = LineText(query.lines[0]);
    for (std::size_t j = 1; j < query.lines.size(); ++j) {
        const std::string line = LineText(query.lines[j]);
        if (line.empty()) continue;
        text = text.empty()
                   ? line
                   : text + " " + std::string(RelationText(query.relations[j - 1])) + " " + line;
    }
    return text;
}

}  // namespace quaymark
