#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"
#include "store/container_fields.h"

namespace quaymark {

// A query item is the field selector's entry: 0 the empty entry (line not in
// use), 1 to kUserFieldCount the fields users pick, in kUserFields order.
inline constexpr int kQueryItemCount = kUserFieldCount;
FieldRef QueryItemField(int item);
std::string_view QueryItemName(int item);
// The item named exactly so; nullopt for an unknown name.
std::optional<int> FindQueryItem(std::string_view name);
// Weights, dimensions, temperatures and the bay compare by their leading
// number; every other item as text.
bool IsNumericQueryItem(int item);

// The selectors' entries, numbered by their place in the selector.
enum class QueryOperator : int { Equal, Greater, Less, NotEqual, Like };
enum class SecondOperator : int { None, Greater, Less };
enum class QueryRelation : int { And, Or, Not };
inline constexpr int kQueryOperatorCount = 5;
inline constexpr int kSecondOperatorCount = 3;
inline constexpr int kQueryRelationCount = 3;

std::string_view OperatorText(QueryOperator op);
std::string_view SecondOperatorText(SecondOperator op);
std::string_view RelationText(QueryRelation relation);
std::optional<QueryOperator> ParseOperator(std::string_view text);
std::optional<SecondOperator> ParseSecondOperator(std::string_view text);

struct QueryLine {
    int item = 0;
    QueryOperator op = QueryOperator::Equal;
    std::string value;
    SecondOperator secondOp = SecondOperator::None;
    std::string secondValue;

    // A line without a field or without a value plays no part.
    bool InUse() const { return item != 0 && !value.empty(); }
    friend bool operator==(const QueryLine&, const QueryLine&) = default;
};

inline constexpr int kQueryLines = 3;

// Up to three conditions joined left to right: (line 1 rel 0 line 2) rel 1 line 3.
struct Query {
    std::array<QueryLine, kQueryLines> lines;
    std::array<QueryRelation, kQueryLines - 1> relations{QueryRelation::And, QueryRelation::And};

    bool AnyLineInUse() const;
    friend bool operator==(const Query&, const Query&) = default;
};

// -1, 0 or 1 as field is below, equal to or above value: by leading number
// for numeric items, else byte by byte.
int CompareQueryValue(std::string_view field, std::string_view value, bool numeric);

// What a run changes on the window before it looks at any container: "="
// clears its line's second value, and the relation before a line that is not
// in use becomes AND.
void PrepareForRun(Query& query);

// True when the container meets the prepared query. A line in use whose field
// is empty on the container is false; the lines then combine as usual. A
// query without a line in use matches nothing.
bool MatchesQuery(const CargoStore& store, int number, const Query& query);

// The drop-down of a line's value boxes: the item's distinct non-empty
// values on the containers, ascending by bytes.
std::vector<std::string> QueryItemValues(const CargoStore& store, int item);

// The text the main window shows for a transferred query:
// "Discharge Port (=) NLRTM AND Weight (>) 20000". Each line with a field
// takes part, its value may be empty.
std::string QueryText(const Query& query);

}  // namespace quaymark
