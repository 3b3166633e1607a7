/*
 * Checks plan comparison end to end. Small 2.x BAPLIE messages are built from Unit descriptions,
 * then decoded into the fixture's two CargoStores and compared with ComparePlans. Listing flattens
 * each result into one text line per unit, so a case can state its whole expectation as a vector
 * of strings. The tests cover each kind of difference, the counts, weight tolerance, field
 * selection, slot exchanges and header lines. They also cover a plan against its rewrite in the
 * other grammar, field naming, the JSON, CSV and text outputs, and id normalisation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare/compared_fields.h"
#include "compare/comparison_output.h"
#include "compare/plan_comparison.h"
#include "compare/unit_matching.h"
#include "decode_fixture.h"
#include "plan_generator.h"
#include "platform/numbers.h"

namespace quaymark::test {
namespace {

// One unit's segment group of a 2.x plan.
struct Unit {
    std::string slot;
    std::string id;
    // The defaults give every unit the same weight, discharge port and type, so a case differs
    // only in the member it replaces through With.
    std::string weight = "20000";
    std::string discharge = "SGSIN";
    std::string type = "22G1";
};

// Segments go in the order LOC+147 slot, LOC+9 load port, LOC+11 discharge port, MEA weight and
// EQD. The load port is fixed at NLRTM, so it can never show up as a difference.
std::vector<std::string> Group(const Unit& unit) {
    std::vector<std::string> group = {"LOC+147+" + unit.slot + "::5", "LOC+9+NLRTM",
                                      "LOC+11+" + unit.discharge, "MEA+WT++KGM:" + unit.weight};
    // The EQD's type is element 3, and element 6 is fixed at 5.
    group.push_back("EQD+CN+" + unit.id + "+" + unit.type + "+++5");
    return group;
}

// A 2.x message of these units, with a voyage number in its TDT.
std::string Plan(const std::vector<Unit>& units, const std::string& voyage = "123E") {
    // The voyage is element 2 of the TDT; the header test varies only this value.
    std::vector<std::string> body = {"BGM++D1+9", "TDT+20+" + voyage + "+++XYZ:172:20"};
    for (const Unit& unit : units) {
        const auto group = Group(unit);
        body.insert(body.end(), group.begin(), group.end());
    }
    // The interchange reference 42 and the message reference 1 are repeated in UNZ and UNT below.
    std::string text = "UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42'UNH+1+BAPLIE:D:95B:UN:SMDG20'";
    for (const auto& segment : body) text += segment + "'";
    // UNT counts the segments from UNH to UNT inclusive, which is the body plus those two. For one
    // unit the body holds 2 + 5 = 7 segments, giving UNT+9.
    text += "UNT+" + IntText(static_cast<long long>(body.size()) + 2) + "+1'UNZ+1+42'";
    return text;
}

// Each comparison decodes the old text into oldPlan and the new text into newPlan, using
// DecodeFixture's workspace reference and date-time style, then compares the two stores.
class PlanComparisonTest : public DecodeFixture {
  protected:
    void Read(CargoStore& store, const std::string& bytes) {
        NoProgress progress;
        ReadTarget target{store, workspace.reference, workspace.dateTimeStyle, progress};
        // Every text built here must load completely; a partial load would leave differences that
        // no case expects.
        ASSERT_EQ(DecodeBaplie(bytes, "plan.edi", target).outcome, ReadOutcome::Loaded);
    }
    PlanComparison Compare(const std::string& before, const std::string& after,
                           const CompareOptions& options = CompareOptions::Defaults()) {
        Read(oldPlan, before);
        Read(newPlan, after);
        return ComparePlans(oldPlan, newPlan, options);
    }

    CargoStore oldPlan;
    CargoStore newPlan;
};

// What a pair of plans is expected to give, as "KIND ID SLOTS [FIELD:OLD>NEW...]"
// lines in the comparison's own order.
std::vector<std::string> Listing(const PlanComparison& comparison) {
    std::vector<std::string> lines;
    for (const UnitDifference& unit : comparison.units) {
        std::string line;
        // The kinds are tested separately, so one unit can read "moved changed". The order of
        // these tests fixes the word order in the expected strings.
        if (unit.Removed()) line += "removed ";
        if (unit.Added()) line += "added ";
        if (unit.Moved()) line += "moved ";
        if (unit.Changed()) line += "changed ";
        // A removed unit has an empty new slot and an added one an empty old slot, as in
        // "0010282>" or ">0010282". A unit without an id leaves two spaces after its kind.
        line += unit.id + " " + unit.oldSlot + ">" + unit.newSlot;
        for (const FieldChange& change : unit.changes)
            line += " " + IntText(change.field) + ":" + change.oldText + ">" + change.newText;
        lines.push_back(line);
    }
    return lines;
}

// These three units share the default weight, port and type; only their slots and ids differ.
const Unit kA{"0010182", "ABCU1234567"};
const Unit kB{"0010282", "MSKU7654321"};
const Unit kC{"0030482", "TGHU1111111"};

// Takes the unit by value and replaces one member through a pointer to member, so calls can nest.
// For example, With(With(kA, &Unit::discharge, "DEHAM"), &Unit::type, "45G1") changes two members
// and leaves kA as it was.
Unit With(Unit unit, std::string Unit::*member, std::string value) {
    unit.*member = std::move(value);
    return unit;
}

// Each case gives the units before and after, the expected listing and the expected unchanged
// count.
TEST_F(PlanComparisonTest, EachKindOfChangeIsListedAsSuch) {
    struct Case {
        const char* name;
        std::vector<Unit> before;
        std::vector<Unit> after;
        std::vector<std::string> listing;
        int unchanged;
    };
    // movedA differs from kA only in its slot, so the two still pair by id.
    const Unit movedA = With(kA, &Unit::slot, "0050682");
    // Units without an id fall back to pairing by slot. In the same slot they pair, and in another
    // slot they count as a removal plus an addition. An id that appears twice pairs only where
    // both slot and id match.
    const Case cases[] = {
        {"the same plan", {kA, kB}, {kA, kB}, {}, 2},
        {"segment groups in another order", {kA, kB, kC}, {kC, kA, kB}, {}, 3},
        {"removed", {kA, kB}, {kA}, {"removed MSKU7654321 0010282>"}, 1},
        {"added", {kA}, {kA, kB}, {"added MSKU7654321 >0010282"}, 1},
        {"moved: the slot's bay, row and tier make no change",
         {kA, kB},
         {movedA, kB},
         {"moved ABCU1234567 0010182>0050682"},
         1},
        {"changed weight",
         {kA},
         {With(kA, &Unit::weight, "21500")},
         {"changed ABCU1234567 0010182>0010182 5:20000>21500"},
         0},
        {"changed port and type",
         {kA},
         {With(With(kA, &Unit::discharge, "DEHAM"), &Unit::type, "45G1")},
         // Size and height follow the type: each field says what changed.
         {"changed ABCU1234567 0010182>0010182 0:SGSIN>DEHAM 4:20>40 9:8'6>9'6 16:22G1>45G1"},
         0},
        {"moved and changed",
         {kA},
         {With(movedA, &Unit::weight, "9000")},
         {"moved changed ABCU1234567 0010182>0050682 5:20000>9000"},
         0},
        {"ids compared without blanks and case",
         {kA},
         {With(kA, &Unit::id, "abcu 123456 7")},
         {},
         1},
        {"two units exchange their slots",
         {kA, kB},
         {With(kA, &Unit::slot, kB.slot), With(kB, &Unit::slot, kA.slot)},
         {"moved ABCU1234567 0010182>0010282", "moved MSKU7654321 0010282>0010182"},
         0},
        {"units without an id pair by slot",
         {With(kA, &Unit::id, ""), With(kB, &Unit::id, "")},
         {With(With(kB, &Unit::id, ""), &Unit::weight, "3000"), With(kA, &Unit::id, "")},
         {"changed  0010282>0010282 5:20000>3000"},
         1},
        {"a unit without an id in another slot is another unit",
         {With(kA, &Unit::id, "")},
         {With(movedA, &Unit::id, "")},
         {"removed  0010182>", "added  >0050682"},
         0},
        {"an id twice in a plan pairs by slot and id",
         {With(kA, &Unit::id, "BB PIPES"), With(kB, &Unit::id, "BB PIPES")},
         {With(kA, &Unit::id, "BB PIPES"), With(kC, &Unit::id, "BB PIPES")},
         {"removed BB PIPES 0010282>", "added BB PIPES >0030482"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both plans carry the default voyage, so no header line can keep Same() from following
        // the listing.
        const PlanComparison comparison = Compare(Plan(c.before), Plan(c.after));
        EXPECT_EQ(Listing(comparison), c.listing);
        EXPECT_EQ(comparison.counts.unchanged, c.unchanged);
        EXPECT_EQ(comparison.Same(), c.listing.empty());
        // The container totals are the units decoded on each side, however they pair.
        EXPECT_EQ(comparison.oldContainers, static_cast<int>(c.before.size()));
        EXPECT_EQ(comparison.newContainers, static_cast<int>(c.after.size()));
    }
}

// Here A moves and changes, B goes, C stays and a new id appears. A is a single entry in units but
// counts as both moved and changed. So the counts total 5 across the 3 listed units, and C is
// counted only as unchanged.
TEST_F(PlanComparisonTest, CountsAddUpAndAMovedChangedUnitCountsTwice) {
    const PlanComparison comparison = Compare(
        Plan({kA, kB, kC}), Plan({With(With(kA, &Unit::slot, "0070182"), &Unit::weight, "1"),
                                  kC,
                                  {"0090282", "CAXU2222222"}}));
    EXPECT_EQ(comparison.counts.removed, 1);
    EXPECT_EQ(comparison.counts.added, 1);
    EXPECT_EQ(comparison.counts.moved, 1);
    EXPECT_EQ(comparison.counts.changed, 1);
    EXPECT_EQ(comparison.counts.unchanged, 1);
    EXPECT_EQ(comparison.units.size(), 3u);
}

// Weights compare as numbers, so 20000 and 20000.0 match at zero tolerance. With a 50 kg
// tolerance, 19950 (a 50 kg gap) still matches but 19940 (60 kg) does not, so the limit itself
// counts as within tolerance.
TEST_F(PlanComparisonTest, AWeightWithinTheToleranceIsTheSame) {
    struct Case {
        const char* before;
        const char* after;
        double tolerance;
        bool same;
    };
    const Case cases[] = {
        {"20000", "20000.0", 0, true}, {"20000", "20040", 0, false}, {"20000", "20040", 50, true},
        {"20000", "19940", 50, false}, {"20000", "19950", 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.after);
        // Starts from Defaults, so the tolerance is the only option that varies.
        CompareOptions options = CompareOptions::Defaults();
        options.weightToleranceKg = c.tolerance;
        const PlanComparison comparison =
            Compare(Plan({With(kA, &Unit::weight, c.before)}),
                    Plan({With(kA, &Unit::weight, c.after)}), options);
        EXPECT_EQ(comparison.Same(), c.same);
    }
}

TEST_F(PlanComparisonTest, OnlyTheChosenFieldsAreCompared) {
    // These options are default-constructed with weight as the only field, so the discharge port
    // change is left out of the listing.
    CompareOptions options;
    options.fields = {FieldWeight};
    const PlanComparison comparison = Compare(
        Plan({kA}), Plan({With(With(kA, &Unit::discharge, "DEHAM"), &Unit::weight, "5")}), options);
    EXPECT_EQ(Listing(comparison),
              std::vector<std::string>{"changed ABCU1234567 0010182>0010182 5:20000>5"});
}

TEST_F(PlanComparisonTest, ASlotHoldingAnotherUnitIsReported) {
    // A leaves its slot to C and moves to 0090282, while B leaves the plan. A's old slot now holds
    // another unit, so it is reported once with both ids.
    const PlanComparison comparison = Compare(
        Plan({kA, kB}), Plan({With(kC, &Unit::slot, kA.slot), With(kA, &Unit::slot, "0090282")}));
    ASSERT_EQ(comparison.slotExchanges.size(), 1u);
    EXPECT_EQ(comparison.slotExchanges[0].slot, kA.slot);
    EXPECT_EQ(comparison.slotExchanges[0].oldId, kA.id);
    EXPECT_EQ(comparison.slotExchanges[0].newId, kC.id);
}

TEST_F(PlanComparisonTest, HeaderLinesThatDifferAreListed) {
    // The units are identical and only the voyage differs. The result has no unit entries but one
    // header line, and that line alone makes Same() false.
    const PlanComparison comparison = Compare(Plan({kA}, "123E"), Plan({kA}, "124W"));
    EXPECT_EQ(comparison.units.size(), 0u);
    ASSERT_EQ(comparison.header.size(), 1u);
    EXPECT_EQ(comparison.header[0].caption, "Discharge voyage number");
    EXPECT_EQ(comparison.header[0].oldText, "123E");
    EXPECT_EQ(comparison.header[0].newText, "124W");
    EXPECT_FALSE(comparison.Same());
}

TEST_F(PlanComparisonTest, APlanAndItsRewriteInTheOtherGrammarAreTheSame) {
    // For each seed the same generated cargo is written as a 2.x plan and as a version 3 plan.
    // Once decoded they must show no difference, with all 900 units paired as unchanged. On
    // failure the text report is printed with the two grammar labels.
    for (std::uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        PlanOptions options;
        options.containers = 900;
        options.seed = seed;
        const std::string two = GeneratePlan(options);
        options.version = 3;
        const std::string three = GeneratePlan(options);
        const PlanComparison comparison = Compare(two, three);
        EXPECT_TRUE(comparison.Same()) << ComparisonText(comparison, {"2.x", "3.1"});
        EXPECT_EQ(comparison.counts.unchanged, 900);
    }
}

// A field can be found by its column number, by its caption in any letter case, or by its short
// column name. 51 is a valid column and 52 is not.
TEST_F(PlanComparisonTest, FieldsAreNamedByTheirDumpColumn) {
    struct Case {
        const char* name;
        int column;
    };
    const Case cases[] = {
        {"5", 5},       {"Weight", 5}, {"weight", 5},  {"UN Number", 33},
        {"UN_NUM", 33}, {"51", 51},    {"CONT_ID", 3}, {"Temp Minimum range", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindComparedField(c.name), c.column);
    }
    EXPECT_EQ(FindComparedField("52"), std::nullopt);
    EXPECT_EQ(FindComparedField("Nonsense"), std::nullopt);
    EXPECT_EQ(ComparedFieldCaption(33), "UN Number");
    // The default selection is every compared column except bay, slot, row, tier and description.
    // This is checked both by their absence and by the size of the list.
    const std::vector<int> defaults = DefaultComparedFields();
    for (int column :
         {int(FieldBay), int(FieldSlot), int(FieldRow), int(FieldTier), int(FieldDescription)})
        EXPECT_EQ(std::count(defaults.begin(), defaults.end(), column), 0) << column;
    EXPECT_EQ(defaults.size(), static_cast<std::size_t>(kComparedColumnCount - 5));
}

TEST_F(PlanComparisonTest, JsonListsEachKindWithItsFields) {
    // The voyages also differ ("1" against "2"), so the JSON carries a header array as well.
    const PlanComparison comparison =
        Compare(Plan({kA, kB}, "1"),
                Plan({With(With(kA, &Unit::slot, "0070182"), &Unit::weight, "21000"), kC}, "2"));
    const std::string json = ComparisonJson(comparison, {"old.edi", "new.edi"});
    const char* expected[] = {
        "{\"old\": {\"file\": \"old.edi\", \"containers\": 2}",
        "\"new\": {\"file\": \"new.edi\", \"containers\": 2}",
        "\"counts\": {\"removed\": 1, \"added\": 1, \"moved\": 1, \"changed\": 1, \"unchanged\": "
        "0}",
        "\"removed\": [\n  {\"id\": \"MSKU7654321\", \"slot\": \"0010282\"}\n ]",
        "\"added\": [\n  {\"id\": \"TGHU1111111\", \"slot\": \"0030482\"}\n ]",
        "\"moved\": [\n  {\"id\": \"ABCU1234567\", \"old_slot\": \"0010182\", \"new_slot\": "
        "\"0070182\"}\n ]",
        "\"changed\": [\n  {\"id\": \"ABCU1234567\", \"slot\": \"0070182\", \"fields\": "
        "[{\"field\": 5, \"caption\": \"Weight\", \"old\": \"20000\", \"new\": \"21000\"}]}\n ]",
        "\"header\": [\n  {\"caption\": \"Discharge voyage number\", \"old\": \"1\", \"new\": "
        "\"2\"}\n ]}",
    };
    // Each part is searched for as a substring, so the test pins the content of each part but not
    // the order of the parts.
    for (const char* part : expected) EXPECT_NE(json.find(part), std::string::npos) << part;
}

TEST_F(PlanComparisonTest, CsvAndTextListEveryDifference) {
    const PlanComparison comparison = Compare(
        Plan({kA, kB}), Plan({With(With(kA, &Unit::slot, "0070182"), &Unit::weight, "21000"), kC}));
    // A CSV row has eight columns: kind, id, old slot, new slot, field number, caption, old text
    // and new text. Rows without a field leave the last four empty, and each row ends in CR LF.
    const std::string csv = ComparisonCsv(comparison);
    for (const char* row : {"removed,MSKU7654321,0010282,,,,,", "added,TGHU1111111,,0030482,,,,",
                            "moved,ABCU1234567,0010182,0070182,,,,",
                            "changed,ABCU1234567,0010182,0070182,5,Weight,20000,21000"})
        EXPECT_NE(csv.find(std::string(row) + "\r\n"), std::string::npos) << row;
    // The text report starts with a summary line of counts, followed by sections headed by kind
    // and count, such as "Moved (1)".
    const std::string text = ComparisonText(comparison, {"old.edi", "new.edi"});
    for (const char* line :
         {"Removed : 1   Added : 1   Moved : 1   Changed : 1   Unchanged : 0", "Moved (1)",
          "ABCU1234567   0010182   0070182", "ABCU1234567   0070182  Weight  20000  21000"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Every blank is dropped, whether leading, inner or trailing, and letters are upper-cased. This is
// why the case that changes the id's spacing and case lists no difference.
TEST(ComparableId, LeavesOutBlanksAndIgnoresCase) {
    EXPECT_EQ(ComparableId(" msku 123456 7 "), "MSKU1234567");
    EXPECT_EQ(ComparableId("BB pipes"), "BBPIPES");
    EXPECT_EQ(ComparableId(""), "");
}

}  // namespace
}  // namespace quaymark::test
