/*
 * Tests RunDataChecks and FillAnalysisGrid. RunDataChecks runs numbered checks over every
 * container of a CargoStore and returns one CheckResult per check, with its count and the
 * containers it lists; FillAnalysisGrid shows those results as foldable title rows with hidden
 * detail rows beneath. The local Add makes units that pass every check unless given fields say
 * otherwise, and AddCleanPlan walks the edges of several checks without tripping any. Each fault
 * case adds units to a fresh clean plan and expects only its own check to fire. Further tests pin
 * group numbers, the tier rule for hanging units, progress steps and the grid's folding.
 */
#include "query/data_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "store/reference_data.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Builds an Id from MSCU and a six-digit number, 100000 + serial, then appends its check digit.
// Serial 7 gives MSCU100007 plus that digit; serials up to 899999 keep six digits.
std::string ValidId(int serial) {
    std::string base = "MSCU" + std::to_string(100000 + serial);
    return base + CheckDigit(base);
}

// A unit that passes every check unless a field given says otherwise: a 40'
// unit of 20 t on deck in an even bay, with a valid Id of its own. Its slot
// is made of its bay, row and tier.
int Add(CargoStore& store, std::initializer_list<FieldText> fields = {},
        std::initializer_list<FieldText> dgFields = {}) {
    // Shared by every call and every store, so each unit made without an Id gets a new one, even
    // in a fresh store.
    static int serial = 0;
    std::map<int, std::string> f = {{FieldBay, "034"},
                                    {FieldRow, "02"},
                                    {FieldTier, "82"},
                                    {FieldSize, "40"},
                                    {FieldWeight, "20000"},
                                    {FieldGroupType, "GP"},
                                    {FieldDischargePort, "NLRTM"},
                                    {FieldLoadPort, "DEHAM"}};
    // Given fields replace the defaults. A given Id, even an empty one, keeps ValidId from
    // running, and the serial then does not advance.
    for (const FieldText& given : fields) f[given.field] = given.text;
    if (!f.count(FieldContainerId)) f[FieldContainerId] = ValidId(++serial);
    // The slot is built after the overrides, so bay 034, row 06 and tier 82 give 0340682.
    f[FieldSlot] = f[FieldBay] + f[FieldRow] + f[FieldTier];
    // Any size but 20, 45 included, gets the 45G1 type.
    f[FieldType] = f[FieldSize] == "20" ? "22G1" : "45G1";
    const int number = store.OpenContainer();
    for (const auto& [field, text] : f) store.SetField(number, field, text);
    // Dangerous goods fields go onto the same container after its plain fields are set.
    for (const FieldText& given : dgFields) store.SetDgField(number, given.field, given.text);
    return number;
}

// A plan on which no check fires, though it walks the edges of several:
// a 20' unit of exactly 1500 kg, a 40' of exactly 3000 kg, a stack stepping
// by 2, the passage from hold to deck, class 1.4S, OD with more after it in
// the hold, UD in the hold.
void AddCleanPlan(CargoStore& store) {
    // Made first, this hold unit is container 1 in a fresh store, which fault case 7 lists as
    // sharing its slot.
    Add(store, {{FieldTier, "06"}, {FieldHandlingCodes, "UD"}});
    // Fault case 3 adds a 40' of 2900 kg, below this edge, and it is flagged.
    Add(store, {{FieldWeight, "3000"}, {FieldHandlingCodes, "OD"}});
    Add(store, {{FieldBay, "001"}, {FieldSize, "20"}, {FieldWeight, "1500"}});
    // Tier 84 over the tier 82 unit in bay 001 steps by 2. Class 3 comes with a UN number here;
    // fault case 8, class 3 with no UN number, is flagged.
    Add(store, {{FieldBay, "001"}, {FieldTier, "84"}, {FieldSize, "20"}, {FieldClass, "3"}},
        {{DgUnNumber, "1203"}});
    // The hold unit with ODXX. Fault case 10 puts a bare OD on a hold unit, and that is flagged.
    Add(store,
        {{FieldBay, "038"}, {FieldTier, "02"}, {FieldClass, "1.4S"}, {FieldHandlingCodes, "ODXX"}},
        {{DgUnNumber, "0012"}});
    Add(store, {{FieldBay, "042"}, {FieldRow, "04"}, {FieldSize, "45"}});
}

std::vector<CheckResult> RunChecks(CargoStore& store) {
    // Runs the checks with no progress shown.
    NoProgress progress;
    return RunDataChecks(store, progress);
}

TEST(DataChecksTest, ACleanPlanHasNoFindingsAndTwelveChecks) {
    CargoStore store;
    AddCleanPlan(store);
    const std::vector<CheckResult> results = RunChecks(store);
    // Results come in check order, numbered 1 to 12, so results[i] holds check i + 1.
    ASSERT_EQ(results.size(), 12u);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(results[c].check, c + 1);
        EXPECT_EQ(results[c].count, 0) << DataCheckTitle(c + 1);
        EXPECT_TRUE(results[c].findings.empty()) << DataCheckTitle(c + 1);
    }
    EXPECT_EQ(TotalFindings(results), 0);
}

// One fault: the check that should fire, the units that trigger it, and the count that check
// should report.
struct FaultCase {
    int check;
    // Adds the faulty units to the clean plan; returns the containers the
    // check should list, in order, with their numbers.
    std::function<std::vector<CheckFinding>(CargoStore&)> addFault;
    // The check's own count, which need not equal the number of findings: case 7 lists two units
    // but counts one slot.
    int count;
};

TEST(DataChecksTest, EachFixtureTriggersExactlyItsCheck) {
    const FaultCase cases[] = {
        {1,
         [](CargoStore& s) {
             // A 20' in even bay 034 triggers check 1, while a 45' in odd bay 035 (case 2)
             // triggers check 2.
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldBay, "034"}, {FieldRow, "06"}, {FieldSize, "20"}}), 1}};
         },
         1},
        {2,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{{Add(s, {{FieldBay, "035"}, {FieldSize, "45"}}), 1}};
         },
         1},
        {3,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldRow, "06"}, {FieldWeight, "2900"}}), 1}};
         },
         1},
        {4,
         [](CargoStore& s) {
             const std::string id = ValidId(500);
             // Two units with one valid Id are both listed in group 1, and the count is 2 units.
             const int a = Add(s, {{FieldRow, "06"}, {FieldContainerId, id}});
             const int b = Add(s, {{FieldRow, "08"}, {FieldContainerId, id}});
             return std::vector<CheckFinding>{{a, 1}, {b, 1}};
         },
         2},
        {5,
         [](CargoStore& s) {
             std::string id = ValidId(900);
             // Changes only the last character, the check digit: a 9 wraps to 0 and any other
             // digit steps up by one.
             id.back() = id.back() == '9' ? '0' : static_cast<char>(id.back() + 1);
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldRow, "06"}, {FieldContainerId, id}}), 1}};
         },
         1},
        {6,
         [](CargoStore& s) {
             const int n = Add(s, {{FieldRow, "06"}});
             // The Id is cleared through the store after Add, since Add would otherwise give the
             // unit a valid Id.
             s.SetField(n, FieldContainerId, "");
             return std::vector<CheckFinding>{{n, 1}};
         },
         1},
        {7,
         [](CargoStore& s) {
             // The first clean unit stands in 0340206.
             return std::vector<CheckFinding>{{1, 1}, {Add(s, {{FieldTier, "06"}}), 1}};
         },
         1},
        {8,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{{Add(s, {{FieldRow, "06"}, {FieldClass, "3"}}), 1}};
         },
         1},
        {9,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldRow, "06"}, {FieldClass, "2.4"}}, {{DgUnNumber, "1950"}}), 1}};
         },
         1},
        {10,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldRow, "06"}, {FieldTier, "02"}, {FieldHandlingCodes, "OD"}}), 1}};
         },
         1},
        {11,
         [](CargoStore& s) {
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldRow, "06"}, {FieldHandlingCodes, "XUT"}}), 1}};
         },
         1},
        {12,
         [](CargoStore& s) {
             // Tier 88 in bay 001 stands over the clean tier 84 with tier 86 free between them, so
             // it hangs.
             return std::vector<CheckFinding>{
                 {Add(s, {{FieldBay, "001"}, {FieldTier, "88"}, {FieldSize, "20"}}), 1}};
         },
         1},
    };
    // Each case starts from its own clean plan, so faults never add up, and every other check must
    // keep a zero count.
    for (const FaultCase& c : cases) {
        CargoStore store;
        AddCleanPlan(store);
        const std::vector<CheckFinding> expected = c.addFault(store);
        const std::vector<CheckResult> results = RunChecks(store);
        for (const CheckResult& r : results) {
            if (r.check == c.check) {
                EXPECT_EQ(r.findings, expected) << DataCheckTitle(c.check);
                EXPECT_EQ(r.count, c.count) << DataCheckTitle(c.check);
            } else {
                EXPECT_EQ(r.count, 0)
                    << DataCheckTitle(r.check) << " with the fault of " << DataCheckTitle(c.check);
            }
        }
    }
}

// The CSQU pair is listed first as group 1, though an MSCU unit was added first. Each Id's units
// form one group, and the count is units, 5.
TEST(DataChecksTest, DuplicateIdsAreNumberedByGroup) {
    CargoStore store;
    const int a1 = Add(store, {{FieldRow, "02"}, {FieldContainerId, "MSCU1234565"}});
    const int b1 = Add(store, {{FieldRow, "04"}, {FieldContainerId, "CSQU3054383"}});
    const int a2 = Add(store, {{FieldRow, "06"}, {FieldContainerId, "MSCU1234565"}});
    const int b2 = Add(store, {{FieldRow, "08"}, {FieldContainerId, "CSQU3054383"}});
    const int a3 = Add(store, {{FieldRow, "10"}, {FieldContainerId, "MSCU1234565"}});
    // Index 3 holds check 4, the duplicate Ids.
    const CheckResult same = RunChecks(store)[3];
    EXPECT_EQ(same.findings,
              (std::vector<CheckFinding>{{b1, 1}, {b2, 1}, {a1, 2}, {a2, 2}, {a3, 2}}));
    EXPECT_EQ(same.count, 5);
}

TEST(DataChecksTest, SharedSlotsCountSlotsAndListEveryUnit) {
    CargoStore store;
    const int a = Add(store);
    const int b = Add(store);
    const int c = Add(store);
    const int d = Add(store, {{FieldRow, "04"}});
    const int e = Add(store, {{FieldRow, "04"}});
    // Three units share 0340282 and two share 0340482. Check 7, at index 6, counts 2 slots but
    // lists all five units, each with its slot's group number.
    const CheckResult shared = RunChecks(store)[6];
    EXPECT_EQ(shared.findings, (std::vector<CheckFinding>{{a, 1}, {b, 1}, {c, 1}, {d, 2}, {e, 2}}));
    EXPECT_EQ(shared.count, 2);
    // The checks leave the display index in slot order.
    EXPECT_EQ(store.DisplayIndex(), (std::vector<std::int32_t>{0, a, b, c, d, e}));
}

TEST(DataChecksTest, ShortIdsAndIdsOfBreakBulk) {
    CargoStore store;
    // MSCU12345 is too short for its check digit, and check 5 lists it. The break bulk unit's Id
    // BB1 is not listed.
    const int shortId = Add(store, {{FieldContainerId, "MSCU12345"}});
    Add(store, {{FieldRow, "04"},
                {FieldWeight, "500"},
                {FieldGroupType, "Bulk"},
                {FieldContainerId, "BB1"}});
    const std::vector<CheckResult> results = RunChecks(store);
    EXPECT_EQ(results[4].findings, (std::vector<CheckFinding>{{shortId, 1}}));
    EXPECT_EQ(results[2].count, 0);  // the light break bulk is no suspicious weight
}

TEST(DataChecksTest, HangingNeedsAGapBelowTheDeckPassage) {
    struct Gap {
        const char* lower;
        const char* upper;
        bool hanging;
    };
    // 82 under 84 steps by 2 and does not hang, while 82 under 86 leaves 84 free and hangs. 12
    // under 82 and 02 under 42 pass as the hold-to-deck passage, but 02 under 41 hangs.
    const Gap gaps[] = {{"82", "84", false},
                        {"82", "86", true},
                        {"02", "41", true},
                        {"12", "82", false},
                        {"02", "42", false}};
    for (const Gap& g : gaps) {
        CargoStore store;
        Add(store, {{FieldTier, g.lower}});
        Add(store, {{FieldTier, g.upper}});
        // Index 11 holds check 12, the hanging units.
        EXPECT_EQ(RunChecks(store)[11].count, g.hanging ? 1 : 0) << g.lower << " under " << g.upper;
    }
}

// Overrides NoProgress's two progress calls to keep the scale set and every position reported.
class RecordedProgress : public NoProgress {
  public:
    void ProgressScale(int units) override { scale = units; }
    void ProgressTo(int unit) override { values.push_back(unit); }
    int scale = 0;
    std::vector<int> values;
};

TEST(DataChecksTest, ProgressStepsBy29EveryThirtiethUnitWithinNineUnitsEach) {
    CargoStore store;
    // Rows 10 to 69 give each of the 60 units a slot of its own.
    for (int i = 0; i < 60; ++i) Add(store, {{FieldRow, std::to_string(10 + i)}});
    RecordedProgress progress;
    RunDataChecks(store, progress);
    // Nine units per container: 60 containers give a scale of 540.
    EXPECT_EQ(progress.scale, 540);
    ASSERT_FALSE(progress.values.empty());
    int before = 0;
    for (const int value : progress.values) {
        // Each report is 29 past the one before, capped at the scale: 29, 58, up to 522, then 540.
        EXPECT_EQ(value, std::min(before + 29, 540));
        before = value;
    }
    EXPECT_EQ(progress.values.back(), 540);
}

TEST(AnalysisGridTest, TitleRowsWithHiddenDetailsThatUnfold) {
    CargoStore store;
    AddCleanPlan(store);
    const int light = Add(store, {{FieldRow, "06"}, {FieldWeight, "2900"}});
    const std::vector<CheckResult> results = RunChecks(store);
    Grid grid;
    FillAnalysisGrid(results, store, grid);

    // One head row, one title row per check, and one detail row for the single light unit.
    ASSERT_EQ(grid.Rows(), 1 + 12 + 1);
    EXPECT_EQ(ListRow(grid, 0), (Texts{"Errors", "Description", "No", "Slot", "Size", "Type",
                                       "Container Id", "Weight", "POD", "POL"}));
    EXPECT_EQ(ListWidths(grid),
              (std::vector<int>{525, 3735, 615, 1125, 660, 750, 1440, 720, 720, 720}));
    // Rows 1 to 12 are check titles until details push them down. Check 3's title stays at row 3,
    // and its one finding follows at row 4.
    EXPECT_EQ(ListRow(grid, 3),
              (Texts{"1", "Suspicious weight containers", "", "", "", "", "", "", "", ""}));
    // A detail row gives the group number, slot, size, type, Id, weight in tonnes (2900 kg shows
    // as 2.9), and the discharge and load ports.
    EXPECT_EQ(ListRow(grid, 4),
              (Texts{"", "", "1", "0340682", "40", "45G1",
                     std::string(store.Field(light, FieldContainerId)), "2.9", "NLRTM", "DEHAM"}));
    EXPECT_EQ(grid.RowData(3), 1);
    // A detail row keeps its container number in RowData, and AnalysisRowContainer reads it back;
    // a title row gives 0.
    EXPECT_EQ(grid.RowData(4), light);
    EXPECT_EQ(grid.CellBackColor(3, 5), kCheckTitleBackColor);
    // Check 1 has no findings, so its title shows the empty-group picture. Check 3's title shows
    // folded, and its detail row starts hidden with height 0.
    EXPECT_EQ(grid.CellPicture(1, 0), GridPicture::GroupEmpty);
    EXPECT_EQ(grid.CellPicture(3, 0), GridPicture::GroupFolded);
    EXPECT_EQ(grid.RowHeight(4), 0);
    EXPECT_EQ(AnalysisRowContainer(grid, 4), light);
    EXPECT_EQ(AnalysisRowContainer(grid, 3), 0);

    EXPECT_FALSE(ToggleCheckRow(grid, 1));  // nothing under it
    EXPECT_FALSE(ToggleCheckRow(grid, 4));  // a detail row
    EXPECT_TRUE(ToggleCheckRow(grid, 3));
    // Unfolding gives the detail row the title row's height, and folding again sets it back to 0.
    EXPECT_EQ(grid.RowHeight(4), grid.RowHeight(3));
    EXPECT_EQ(grid.CellPicture(3, 0), GridPicture::GroupUnfolded);
    EXPECT_TRUE(ToggleCheckRow(grid, 3));
    EXPECT_EQ(grid.RowHeight(4), 0);
    EXPECT_EQ(grid.CellPicture(3, 0), GridPicture::GroupFolded);

    EXPECT_EQ(AnalysisStatusText(TotalFindings(results)), "1 errors found in file");
    EXPECT_EQ(AnalysisStatusText(0), "No errors found in container data");
}

}  // namespace
}  // namespace quaymark::test
