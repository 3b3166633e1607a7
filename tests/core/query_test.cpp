/*
 * Checks query matching, its helpers and the stored-query list against small cargo plans built in
 * memory. Most tests build a Query of up to three lines joined by two relations with Line and Of.
 * MatchingIds then prepares the query with PrepareForRun and asks MatchesQuery about each
 * container in turn, collecting Container Ids in plan order. Table tests give each case a label
 * that is streamed into any failure. Other tests cover Like patterns, the result grid and its
 * totals label, the one-line query text, the pipe-separated stored form, the recent-query list
 * kept in settings, and parsing typed conditions.
 */
#include "query/query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "grid/header_sort.h"
#include "platform/settings.h"
#include "query/condition_text.h"
#include "query/like_pattern.h"
#include "query/query_result.h"
#include "query/stored_queries.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

using Ids = std::vector<std::string>;

// Five containers that tell the operators apart: a lower-case twin of an Id,
// weights on both sides of 20000 and 30000, a class without UN number, a
// setting with its unit, bays written with leading zeros.
void AddQueryPlan(CargoStore& store) {
    // Container 1 weighs 26000, between the two bounds, and its setting carries the unit after a
    // colon.
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldBay, "034"},
                     {FieldSlot, "0340282"},
                     {FieldContainerId, "MSCU1234567"},
                     {FieldSize, "40"},
                     {FieldWeight, "26000"},
                     {FieldSetting, "-18:CEL"}});
    // Same Id as container 1 in lower case, the only weight under 20000, and class 3 with no UN
    // number.
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldBay, "003"},
                     {FieldSlot, "0030282"},
                     {FieldContainerId, "mscu1234567"},
                     {FieldSize, "20"},
                     {FieldWeight, "12000"},
                     {FieldClass, "3"}});
    // The last brace list is dangerous-goods data; UN 1234 here is what the UN Number lines match.
    AddCargo(store,
             {{FieldDischargePort, "DEHAM"},
              {FieldBay, "010"},
              {FieldSlot, "0100282"},
              {FieldContainerId, "MAEU7654321"},
              {FieldSize, "40"},
              {FieldWeight, "30000"},
              {FieldClass, "3"}},
             {{DgUnNumber, "1234"}});
    // A weight of exactly 20000 tells strict Greater apart from Equal.
    AddCargo(store, {{FieldDischargePort, "DEHAM"},
                     {FieldBay, "011"},
                     {FieldSlot, "0110282"},
                     {FieldContainerId, "ABCU0000001"},
                     {FieldSize, "20"},
                     {FieldWeight, "20000"},
                     {FieldSetting, "5:CEL"}});
    // 20000.5 is above 20000 as a number but fails the text pattern 2000#, and bay 034 repeats
    // container 1's.
    AddCargo(store,
             {{FieldDischargePort, "BEANR"},
              {FieldBay, "034"},
              {FieldSlot, "0340482"},
              {FieldContainerId, "TGHU9999999"},
              {FieldSize, "45"},
              {FieldWeight, "20000.5"},
              {FieldClass, "9"}},
             {{DgUnNumber, "3082"}});
}

QueryLine Line(std::string_view name, QueryOperator op, std::string value,
               SecondOperator secondOp = SecondOperator::None, std::string secondValue = {}) {
    // The item is looked up by its display name; the second operator defaults to None with no
    // second value.
    const std::optional<int> item = FindQueryItem(name);
    EXPECT_TRUE(item.has_value()) << name;
    // An unknown name fails the test above, yet value_or(0) still yields a line with item 0, so
    // the rest of the table still builds.
    return {item.value_or(0), op, std::move(value), secondOp, std::move(secondValue)};
}

// Lines left out default to QueryLine{}, which the queries treat as not in use; both relations
// default to And.
Query Of(QueryLine l1, QueryRelation r1 = QueryRelation::And, QueryLine l2 = {},
         QueryRelation r2 = QueryRelation::And, QueryLine l3 = {}) {
    Query q;
    q.lines = {std::move(l1), std::move(l2), std::move(l3)};
    q.relations = {r1, r2};
    return q;
}

// The query is taken by value because PrepareForRun rewrites it, so the table keeps the query as
// written.
Ids MatchingIds(CargoStore& store, Query query) {
    PrepareForRun(query);
    Ids ids;
    // Containers are numbered from 1 to ContainerCount, so the Ids come back in plan order.
    for (int i = 1; i <= store.ContainerCount(); ++i)
        if (MatchesQuery(store, i, query)) ids.emplace_back(store.Field(i, FieldContainerId));
    return ids;
}

using enum QueryOperator;
using enum QueryRelation;

struct QueryCase {
    const char* what;
    Query query;
    Ids expected;
};

TEST(QueryTest, TableOfQueriesOverOnePlan) {
    // Worked cases: between keeps 26000 and 20000.5 but not 20000 or 30000, since both bounds are
    // strict. (NLRTM OR DEHAM) AND Weight > 25000 keeps only 26000 and 30000; doing AND first
    // would also keep mscu1234567. Bay 34 finds 034 because Bay is numeric, while Slot stays text,
    // so 340282 finds nothing.
    const QueryCase cases[] = {
        {"text equal", Of(Line("Discharge Port", Equal, "NLRTM")), {"MSCU1234567", "mscu1234567"}},
        {"text greater, by bytes",
         Of(Line("Discharge Port", Greater, "DEHAM")),
         {"MSCU1234567", "mscu1234567"}},
        {"text less", Of(Line("Discharge Port", Less, "DEHAM")), {"TGHU9999999"}},
        {"not equal",
         Of(Line("Discharge Port", NotEqual, "NLRTM")),
         {"MAEU7654321", "ABCU0000001", "TGHU9999999"}},
        {"numeric greater",
         Of(Line("Weight", Greater, "20000")),
         {"MSCU1234567", "MAEU7654321", "TGHU9999999"}},
        {"numeric less", Of(Line("Weight", Less, "20000")), {"mscu1234567"}},
        {"between, the upper bound excluded",
         Of(Line("Weight", Greater, "20000", SecondOperator::Less, "30000")),
         {"MSCU1234567", "TGHU9999999"}},
        {"numeric item by its leading number", Of(Line("Setting", Equal, "-18")), {"MSCU1234567"}},
        {"bay with leading zeros compares as a number",
         Of(Line("Bay", Equal, "34")),
         {"MSCU1234567", "TGHU9999999"}},
        {"a text item is not read as a number", Of(Line("Slot", Equal, "340282")), {}},
        {"Like is case-sensitive", Of(Line("Container Id", Like, "MSCU*")), {"MSCU1234567"}},
        {"Like with a range, ? and #",
         Of(Line("Container Id", Like, "M[A-S]?U#######")),
         {"MSCU1234567", "MAEU7654321"}},
        {"Like with a negated list",
         Of(Line("Container Id", Like, "[!M]*")),
         {"mscu1234567", "ABCU0000001", "TGHU9999999"}},
        {"Like on a numeric item looks at the text",
         Of(Line("Weight", Like, "2000#")),
         {"ABCU0000001"}},
        {"an empty field fails only its own line",
         Of(Line("Class", Equal, "3"), Or, Line("UN Number", Equal, "1234")),
         {"mscu1234567", "MAEU7654321"}},
        {"relations left to right, not AND before OR",
         Of(Line("Discharge Port", Equal, "NLRTM"), Or, Line("Discharge Port", Equal, "DEHAM"), And,
            Line("Weight", Greater, "25000")),
         {"MSCU1234567", "MAEU7654321"}},
        {"NOT keeps the first and drops the second",
         Of(Line("Discharge Port", NotEqual, "BEANR"), Not, Line("Size", Equal, "20")),
         {"MSCU1234567", "MAEU7654321"}},
        {"line 1 unused counts as true, so under OR every container matches",
         Of(QueryLine{}, Or, Line("Class", Equal, "9")),
         {"MSCU1234567", "mscu1234567", "MAEU7654321", "ABCU0000001", "TGHU9999999"}},
        {"a line without value is not in use",
         Of(Line("Weight", Less, ""), And, Line("Size", Equal, "45")),
         {"TGHU9999999"}},
        {"no line in use matches nothing", Of(QueryLine{}), {}},
        {"= drops the second value",
         Of(Line("Weight", Equal, "20000", SecondOperator::Greater, "30000")),
         {"ABCU0000001"}},
        {"a second value without its operator is false",
         Of(Line("Weight", Greater, "0", SecondOperator::None, "5")),
         {}},
    };
    CargoStore store;
    AddQueryPlan(store);
    // One store serves every case, and a failure prints the case label.
    for (const QueryCase& c : cases) EXPECT_EQ(MatchingIds(store, c.query), c.expected) << c.what;
}

// A dangerous unit without setting, a reefer without class, and a box with
// neither: each line that names a field the container lacks is false, and
// only that line.
TEST(QueryTest, AnEmptyFieldMakesOnlyItsOwnLineFalse) {
    CargoStore store;
    AddCargo(store, {{FieldContainerId, "DG"}, {FieldLoadPort, "SGSIN"}, {FieldClass, "3"}});
    AddCargo(store,
             {{FieldContainerId, "REEFER"}, {FieldLoadPort, "SGSIN"}, {FieldSetting, "-18:CEL"}});
    AddCargo(store, {{FieldContainerId, "DRY"}});
    // Worked NOT case: DG has Class 3, so it is dropped. REEFER's Class line is false on the empty
    // field, so NOT keeps it. DRY has no Load port, so its first line already fails. In the last
    // case, REEFER fails the AND pair but passes through Setting -18 < 0.
    const QueryCase cases[] = {
        {"either field under OR",
         Of(Line("Class", Like, "*"), Or, Line("Setting", Like, "*")),
         {"DG", "REEFER"}},
        {"NOT a line whose field is empty keeps the container",
         Of(Line("Load port", Like, "*"), Not, Line("Class", Equal, "3")),
         {"REEFER"}},
        {"AND with an empty field fails",
         Of(Line("Class", Like, "*"), And, Line("Setting", Like, "*")),
         {}},
        {"<> is false on an empty field, not true", Of(Line("Class", NotEqual, "3")), {}},
        {"an empty third line under OR",
         Of(Line("Class", Equal, "3"), And, Line("Load port", Equal, "SGSIN"), Or,
            Line("Setting", Less, "0")),
         {"DG", "REEFER"}},
    };
    for (const QueryCase& c : cases) EXPECT_EQ(MatchingIds(store, c.query), c.expected) << c.what;
}

TEST(QueryTest, NumericItemsAreTheWeightsDimensionsTemperaturesAndBay) {
    std::vector<std::string_view> numeric;
    // Walks item numbers 1 to kQueryItemCount, so the expected names are in item-number order.
    for (int item = 1; item <= kQueryItemCount; ++item)
        if (IsNumericQueryItem(item)) numeric.push_back(QueryItemName(item));
    EXPECT_EQ(numeric,
              (std::vector<std::string_view>{"Bay", "Weight", "Setting", "Over Height",
                                             "Over Size Left", "Over Size Right", "Over Size Front",
                                             "Over Size Aft", "NET Weight of dangerous goods",
                                             "Temp Minimum range", "Maximum range"}));
}

TEST(QueryTest, ValuesOfAnItemAreItsDistinctNonEmptyTexts) {
    CargoStore store;
    AddQueryPlan(store);
    // The values come back sorted, not in plan order, since NLRTM was added first. UN Number lists
    // only the two dangerous units, and containers without one add no empty entry.
    EXPECT_EQ(QueryItemValues(store, *FindQueryItem("Discharge Port")),
              (Ids{"BEANR", "DEHAM", "NLRTM"}));
    EXPECT_EQ(QueryItemValues(store, *FindQueryItem("UN Number")), (Ids{"1234", "3082"}));
}

TEST(QueryTest, PreparingForARunShowsWhatTheRunUsed) {
    Query q = Of(Line("Weight", Equal, "1", SecondOperator::Less, "9"), Or, QueryLine{}, Not,
                 Line("Size", Greater, "2", SecondOperator::Less, "9"));
    PrepareForRun(q);
    EXPECT_EQ(q.lines[0].secondValue, "");
    EXPECT_EQ(q.lines[2].secondValue, "9");
    EXPECT_EQ(q.relations[0], And);  // before the unused line 2
    EXPECT_EQ(q.relations[1], Not);
}

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

TEST(LikePatternTest, Wildcards) {
    // The harder rows work like this. A trailing hyphen in brackets is a plain character. Brackets
    // make * plain, and an unclosed [ matches itself. In *AB? the star has to take ABC before AB?
    // can match ABD. Consecutive stars act as one. An empty text matches * but not ?.
    const LikeCase cases[] = {
        {"MSCU1234567", "MSCU*", true},
        {"mscu1234567", "MSCU*", false},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"A7", "A#", true},
        {"AX", "A#", false},
        {"B", "[A-C]", true},
        {"D", "[A-C]", false},
        {"D", "[!A-C]", true},
        {"B", "[!A-C]", false},
        {"-", "[A-]", true},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"[A", "[A", true},
        {"ABCABD", "*AB?", true},
        {"ABCABD", "*ABC", false},
        {"", "*", true},
        {"", "?", false},
        {"NLRTM", "NL*M", true},
        {"NLRTMX", "NL*M", false},
        {"a*b", "a[*]b", true},
        {"AB", "A**B", true},
    };
    for (const LikeCase& c : cases)
        EXPECT_EQ(LikeMatches(c.text, c.pattern), c.matches) << c.text << " Like " << c.pattern;
}

TEST(QueryResultTest, RunMarksMatchesAndCountsTwentyAndLongerUnits) {
    CargoStore store;
    AddQueryPlan(store);
    // Every mark is set first, so the run has to clear the ones that do not match.
    store.SetAllQueryMatch(true);
    Query q =
        Of(Line("Discharge Port", Equal, "NLRTM"), Or, Line("Discharge Port", Equal, "BEANR"));
    HeaderSort sort;
    // Column 2 holds the Container Id; ascending byte order puts upper-case Ids before
    // mscu1234567.
    sort.Set(2, SortKind::GenericAscending);
    Grid grid;
    SetUpQueryResultGrid(grid);
    const QueryTotals totals = RunQuery(store, q, sort, grid);

    std::vector<bool> marks;
    for (int i = 1; i <= store.ContainerCount(); ++i) marks.push_back(store.QueryMatch(i));
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(ListColumn(grid, 2), (Ids{"MSCU1234567", "TGHU9999999", "mscu1234567"}));
    // Row 3 is mscu1234567, with empty cells for the fields that container lacks.
    EXPECT_EQ(ListRow(grid, 3),
              (Ids{"003", "0030282", "mscu1234567", "", "12000", "NLRTM", "", "", "3", ""}));
    // RowData holds the container's number in the store; mscu1234567 is container 2.
    EXPECT_EQ(grid.RowData(3), 2);
    EXPECT_EQ(grid.Row(), 1);
    // Worked totals: 20FT counts one unit, 12000 divided by 1000 is 12.0. 40FT counts the 40 and
    // the 45, 26000 + 20000.5 = 46000.5, shown as 46.0. TEUS is 1 + 2 × 2 = 5, with 58000.5 shown
    // as 58.0.
    EXPECT_EQ(QueryResultLabel(totals),
              " Found 3 units; 20FT = 1 / 12.0;  40FT = 2 / 46.0;  TEUS = 5 / 58.0");
}

TEST(QueryResultTest, ARunWithoutMatchesClearsEveryMarkAndSaysSo) {
    CargoStore store;
    AddQueryPlan(store);
    store.SetAllQueryMatch(true);
    Query q = Of(Line("Discharge Port", Equal, "USNYC"));
    Grid grid;
    SetUpQueryResultGrid(grid);
    const QueryTotals totals = RunQuery(store, q, HeaderSort{}, grid);
    // Only one row is left in the grid, and the marks set beforehand are all cleared.
    EXPECT_EQ(grid.Rows(), 1);
    for (int i = 1; i <= store.ContainerCount(); ++i) EXPECT_FALSE(store.QueryMatch(i));
    EXPECT_EQ(QueryResultLabel(totals), "No container satisfy set criteria");
}

TEST(QueryTextTest, LinesJoinedByTheirRelationsSkippingLinesWithoutField) {
    EXPECT_EQ(QueryText(Of(Line("Discharge Port", Equal, "NLRTM"), And,
                           Line("Weight", Greater, "20000"))),
              "Discharge Port (=) NLRTM AND Weight (>) 20000");
    EXPECT_EQ(QueryText(Of(QueryLine{}, Or,
                           Line("Weight", Greater, "20000", SecondOperator::Less, "30000"), Not,
                           Line("Class", Equal, ""))),
              "Weight (>) 20000 and (<) 30000 NOT Class (=) ");
}

TEST(StoredQueryTest, TextRoundTrip) {
    const Query q =
        Of(Line("Discharge Port", Equal, "NLRTM"), And, Line("Weight", Greater, "20000"));
    // Each line is five parts: item, operator, value, second operator and second value. The two
    // relations follow, 17 parts in all, so the unused third line is stored as 0|0||0|.
    EXPECT_EQ(StoredQueryText(q), "1|0|NLRTM|0||8|1|20000|0||0|0||0||0|0");
    const Query full = Of(Line("Container Id", Like, "MSCU*"), Not,
                          Line("Weight", Greater, "1", SecondOperator::Less, "2"), Or,
                          Line("Maximum range", NotEqual, "-5"));
    EXPECT_EQ(ParseStoredQuery(StoredQueryText(full)), full);
}

TEST(StoredQueryTest, ShortEntriesAreNotLoadedAndMisfitPartsKeepTheClearedSelector) {
    EXPECT_FALSE(ParseStoredQuery(""));
    EXPECT_FALSE(ParseStoredQuery("1|0|NLRTM|0||8|1|20000|0||0|0||0"));  // 14 parts
    // Fifteen parts, three full lines without relations, are enough to load, and the missing
    // relations read as And. Item 99, operator 7 and second operator x do not fit, so they come
    // back as 0, Equal and None.
    const std::optional<Query> q = ParseStoredQuery("99|7|NLRTM|x||8|1|20000|0||0|0||0|");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->lines[0], (QueryLine{0, Equal, "NLRTM", SecondOperator::None, ""}));
    EXPECT_EQ(q->lines[1].item, 8);
    EXPECT_EQ(q->relations, (std::array{And, And}));
}

TEST(StoredQueryTest, RecentFirstWithoutRepeatsAndReadBack) {
    TempFolder folder;
    Settings settings(folder.File("Quaymark.Ini"));
    StoredQueries stored = StoredQueries::Read(settings);
    ASSERT_EQ(stored.Entries().size(), 4u);
    // Worked trace from four empty entries: A, then B gives B A. The second A is already listed
    // and is ignored. C, D and E push in front, and A falls off the end, leaving E D C B.
    for (const char* text : {"A", "B", "A", "C", "D", "E"}) stored.Remember(text);
    EXPECT_EQ(stored.Entries(), (Ids{"E", "D", "C", "B"}));
    ASSERT_TRUE(stored.Write(settings));

    // Lowering the count in settings makes Read take only two entries, while the key for entry 3
    // still holds B.
    settings.WriteSetting("Config", "StoredQueries", "2");
    StoredQueries reread = StoredQueries::Read(settings);
    EXPECT_EQ(reread.Entries(), (Ids{"E", "D"}));
    EXPECT_EQ(settings.ReadSetting("Config", "3Query", "", 255), "B");
}

TEST(StoredQueryTest, StepsWrapAroundAndSkipEntriesThatDoNotLoad) {
    const std::string nlrtm = "1|0|NLRTM|0||0|0||0||0|0||0||0|0";
    // The first Next reaches the empty entry and yields nothing; the second reaches index 2, the
    // third wraps to 0, and Previous wraps back to 2.
    StoredQueries stored({nlrtm, "", "8|1|20000|0||0|0||0||0|0||0||0|0"});
    EXPECT_EQ(stored.CurrentQuery()->lines[0].value, "NLRTM");
    EXPECT_FALSE(stored.Next());
    EXPECT_EQ(stored.Next()->lines[0].value, "20000");
    EXPECT_EQ(stored.Next()->lines[0].value, "NLRTM");
    EXPECT_EQ(stored.Current(), 0);
    EXPECT_EQ(stored.Previous()->lines[0].value, "20000");
    EXPECT_EQ(stored.Current(), 2);
}

struct ConditionCase {
    const char* text;
    QueryLine line;
};

TEST(ConditionTextTest, FieldOperatorValueAndSecondCondition) {
    // Blanks around the text are dropped, and a single value keeps its inner blanks. Before a
    // second operator the value is trimmed, as with FROZEN FISH. Numeric items accept values that
    // start like a number, such as .5, +30000.5KG and -18:CEL.
    const ConditionCase cases[] = {
        {"Discharge Port = NLRTM", {1, Equal, "NLRTM", SecondOperator::None, ""}},
        {"  Weight > 20000 < 30000 ", {8, Greater, "20000", SecondOperator::Less, "30000"}},
        {"Over Size Left <> 0", {19, NotEqual, "0", SecondOperator::None, ""}},
        {"Container Id Like MSCU*", {6, Like, "MSCU*", SecondOperator::None, ""}},
        {"Commodity = FROZEN  FISH", {17, Equal, "FROZEN  FISH", SecondOperator::None, ""}},
        {"Commodity =   FROZEN FISH  > A",
         {17, Equal, "FROZEN FISH", SecondOperator::Greater, "A"}},
        {"Setting = -18:CEL", {15, Equal, "-18:CEL", SecondOperator::None, ""}},
        {"Weight > .5 < +30000.5KG", {8, Greater, ".5", SecondOperator::Less, "+30000.5KG"}},
        {"Weight Like 2000#", {8, Like, "2000#", SecondOperator::None, ""}},
    };
    for (const ConditionCase& c : cases) {
        const ConditionParse parse = ParseCondition(c.text);
        EXPECT_EQ(parse.error, "") << c.text;
        EXPECT_EQ(parse.line, c.line) << c.text;
    }
}

TEST(ConditionTextTest, TheErrorNamesThePartThatDoesNotParse) {
    struct Bad {
        const char* text;
        const char* names;
    };
    // An unknown field name makes the error quote the whole text. A bad operator, a missing value
    // or a non-numeric value for a numeric item is quoted on its own.
    const Bad cases[] = {
        {"Weigth > 5", "Weigth > 5"},
        {"Weight >> 5", ">>"},
        {"Weight >", "No value"},
        {"Weight > heavy", "\"heavy\" is not a number"},
        {"Weight > 5 < x", "\"x\" is not a number"},
        {"Setting = Dry reefer", "\"Dry reefer\" is not a number"},
    };
    for (const Bad& c : cases) {
        const std::string error = ParseCondition(c.text).error;
        // Only checks that the named part appears somewhere in the message.
        EXPECT_NE(error.find(c.names), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
}  // namespace quaymark::test
