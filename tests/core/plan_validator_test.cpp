/*
 * Tests the plan validator on BAPLIE messages. Clean 2.x and 3.x plans are kept as segment lists;
 * Edited applies changes, recounts the UNT trailer unless a change hit it, and joins the segments
 * with apostrophes. The fixture decodes the bytes into its workspace, then ValidatePlan gets the
 * bytes, store and reference data. Results are cut to rule and zero-based segment pairs, so a case
 * names exactly the findings it expects. Further tests cover line numbers, rule lists,
 * neighbouring segments, the findings grid and shared plan files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "decode_fixture.h"
#include "grid/grid.h"
#include "platform/file_helpers.h"
#include "store/reference_data.h"
#include "validation/findings_grid.h"
#include "validation/plan_segments.h"
#include "validation/plan_validator.h"

namespace quaymark::test {
namespace {

// A container number with its correct check digit.
std::string Numbered(const std::string& tenCharacters) {
    // CheckDigit supplies the eleventh character from the first ten, so kFirst and kSecond pass
    // the check-digit rule.
    return tenCharacters + CheckDigit(tenCharacters);
}

const std::string kFirst = Numbered("ABCU123456");
const std::string kSecond = Numbered("ABCU234567");

// A 2.x plan with nothing wrong: a 20' box in bay 001 and a 40' reefer with
// dangerous goods in bay 002.
std::vector<std::string> CleanPlan2() {
    // The trailing numbers are zero-based segment indexes that the fault cases aim at. UNT+19
    // counts the segments from UNH at 1 through UNT at 19 inclusive.
    return {"UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42",
            "UNH+1+BAPLIE:D:95B:UN:SMDG20",
            "BGM++D1+9",
            "DTM+137:0705121230:201",
            "TDT+20+1E+++:172:20",
            "LOC+5+NLRTM",
            "LOC+147+0010182::5",  // 6
            "MEA+WT++KGM:22500",
            "LOC+9+NLRTM",
            "LOC+11+SGSIN",
            "EQD+CN+" + kFirst + "+22G1+++5",  // 10
            "NAD+CA+XYZ:172:20",
            "LOC+147+0020282::5",  // 12
            "MEA+WT++KGM:25000",
            "TMP+2+-18:CEL",
            "LOC+9+NLRTM",
            "LOC+11+DEHAM",
            "EQD+CN+" + kSecond + "+45R1+++5",  // 17
            "DGS+IMD+3+1263",
            "UNT+19+1",  // 19
            "UNZ+1+42"};
}

// A 3.x plan with nothing wrong: one 20' box.
std::vector<std::string> CleanPlan3() {
    // Indexes 6 and 8 mark the location and the VGM measurement that the 3.x case edits. UNT+12
    // counts UNH at 1 through UNT at 12.
    return {"UNB+UNOA:2+S+R+240603:1415+1",
            "UNH+1+BAPLIE:D:13B:UN:SMDG31",
            "BGM+659+D1+9",
            "DTM+137:202406031415:203",
            "TDT+20+1E+++QML:LINES:306",
            "UNS+D",
            "LOC+147+0010182:9711:5",  // 6
            "EQD+CN+" + kFirst + ":6346:5+22G1:6346:5+++5",
            "MEA+AAE+VGM+KGM:22500",  // 8
            "LOC+9+NLRTM:139:6",
            "LOC+11+SGSIN:139:6",
            "CNT+8:1",
            "UNT+12+1",
            "UNZ+1+1"};
}

// A change to a clean plan: the segment at `at` replaced, inserted in front
// of, or erased; or text put in front of the whole file.
struct Edit {
    // Kind decides how at and text are used; Prefix ignores at.
    enum Kind { Replace, Insert, Erase, Prefix } kind;
    int at;
    std::string text;
};

std::string Joined(const std::vector<std::string>& segments) {
    std::string text;
    for (const std::string& segment : segments) text += segment + "'";
    return text;
}

// An edit that adds or takes away a segment keeps the UNT count true, unless
// the edit is to the UNT itself.
void RecountTrailer(std::vector<std::string>& segments) {
    // The count is the number of segments from UNH to UNT inclusive, and the reference from the
    // last '+' on is kept. After erasing segment 14, UNH at 1 and UNT at 18 give UNT+18+1. Without
    // a UNH or UNT, nothing changes.
    const auto unh = std::find_if(segments.begin(), segments.end(),
                                  [](const std::string& s) { return s.starts_with("UNH+"); });
    const auto unt = std::find_if(segments.begin(), segments.end(),
                                  [](const std::string& s) { return s.starts_with("UNT+"); });
    if (unh == segments.end() || unt == segments.end()) return;
    const std::string reference = unt->substr(unt->rfind('+'));
    *unt = "UNT+" + std::to_string(unt - unh + 1) + reference;
}

std::string Edited(std::vector<std::string> segments, const std::vector<Edit>& edits) {
    std::string prefix;
    bool trailerEdited = false;
    for (const Edit& edit : edits) {
        if (edit.kind == Edit::Prefix) {
            prefix += edit.text;
            continue;
        }
        // Indexes refer to the list as earlier edits left it, so the order of edits matters, and
        // at must point at an existing segment.
        const auto at = segments.begin() + edit.at;
        // The segment is tested before the change, so replacing or erasing the UNT keeps the count
        // the case wrote.
        trailerEdited = trailerEdited || at->starts_with("UNT+");
        if (edit.kind == Edit::Replace) *at = edit.text;
        if (edit.kind == Edit::Insert) segments.insert(at, edit.text);
        if (edit.kind == Edit::Erase) segments.erase(at);
    }
    // Recounting keeps an inserted or erased segment from also raising unt-count, so each case
    // sees only its own fault.
    if (!trailerEdited) RecountTrailer(segments);
    return prefix + Joined(segments);
}

using RuleAt = std::pair<std::string, int>;

class PlanValidator : public DecodeFixture {
  protected:
    // Decode fills the fixture's workspace, which ValidatePlan reads along with the raw bytes.
    std::vector<Finding> Validate(const std::string& bytes) {
        Decode(bytes);
        return ValidatePlan(bytes, workspace.store, workspace.reference);
    }
    // Only rule and segment are kept, so expectations ignore messages and lines, though the order
    // of findings still counts.
    static std::vector<RuleAt> Rules(const std::vector<Finding>& findings) {
        std::vector<RuleAt> rules;
        for (const Finding& f : findings) rules.emplace_back(f.rule, f.segment);
        return rules;
    }
};

TEST_F(PlanValidator, CleanPlansHaveNoFinding) {
    EXPECT_EQ(Rules(Validate(Joined(CleanPlan2()))), std::vector<RuleAt>{});
    EXPECT_EQ(Rules(Validate(Joined(CleanPlan3()))), std::vector<RuleAt>{});
}

struct FaultCase {
    const char* name;
    bool version3;
    std::vector<Edit> edits;
    std::vector<RuleAt> expected;
};

TEST_F(PlanValidator, EachFaultIsFoundAloneAtItsSegment) {
    using E = Edit;
    // ABC followed by the six digits and check digit of kFirst gives ten characters, one letter
    // short of the owner code.
    const std::string oneLetterShort = "EQD+CN+ABC" + kFirst.substr(4) + "+22G1+++5";
    // The check digit is raised by one modulo 10, so 7 becomes 8 and 9 becomes 0.
    const std::string wrongDigit =
        kFirst.substr(0, 10) + static_cast<char>('0' + (kFirst[10] - '0' + 1) % 10);
    // Faults of a whole container, such as a missing port or weight, point at its LOC+147 at 6 or
    // 12. In "same location" the second box moves to 0010182 and becomes a 22R1, a 20' like the
    // first, and only duplicate-slot at its LOC, index 12, is expected.
    const std::vector<FaultCase> cases = {
        {"count", false, {{E::Replace, 19, "UNT+18+1"}}, {{"unt-count", 19}}},
        {"reference", false, {{E::Replace, 19, "UNT+19+2"}}, {{"unt-reference", 19}}},
        {"messages", false, {{E::Replace, 20, "UNZ+2+42"}}, {{"unz-count", 20}}},
        {"interchange", false, {{E::Replace, 20, "UNZ+1+43"}}, {{"unz-reference", 20}}},
        {"no UNT", false, {{E::Erase, 19, ""}}, {{"missing-unt", 1}}},
        {"no UNZ", false, {{E::Erase, 20, ""}}, {{"missing-unz", 0}}},
        {"UNA decimal", false, {{E::Prefix, 0, "UNA:+;? '"}}, {{"una-invalid", 0}}},
        {"EQD first", false, {{E::Insert, 5, "DIM+9+CMT:::20"}}, {{"segment-order", 5}}},
        {"BGM late", false, {{E::Insert, 12, "BGM++D2+9"}}, {{"segment-order", 12}}},
        {"tag", false, {{E::Insert, 11, "XYZ+1"}}, {{"unknown-segment", 11}}},
        {"full in words",
         false,
         {{E::Replace, 10, "EQD+CN+" + kFirst + "+22G1+++FULL"}},
         {{"text-in-coded-field", 10}}},
        {"weight in words",
         false,
         {{E::Replace, 7, "MEA+WT++KGM:ABOUT20T"}},
         {{"text-in-coded-field", 7}}},
        {"month 13", false, {{E::Replace, 3, "DTM+137:0713121230:201"}}, {{"bad-date", 3}}},
        {"UNB day 32",
         false,
         {{E::Replace, 0, "UNB+UNOA:2+SENDER+RECIPIENT+070532:1230+42"}},
         {{"bad-date", 0}}},
        {"digit",
         false,
         {{E::Replace, 10, "EQD+CN+" + wrongDigit + "+22G1+++5"}},
         {{"check-digit", 10}}},
        {"id form", false, {{E::Replace, 10, oneLetterShort}}, {{"container-id-format", 10}}},
        {"same number",
         false,
         {{E::Replace, 17, "EQD+CN+" + kFirst + "+45R1+++5"}},
         {{"duplicate-container", 17}}},
        {"same location",
         false,
         {{E::Replace, 12, "LOC+147+0010182::5"},
          {E::Replace, 17, "EQD+CN+" + kSecond + "+22R1+++5"}},
         {{"duplicate-slot", 12}}},
        {"type",
         false,
         {{E::Replace, 10, "EQD+CN+" + kFirst + "+22X9+++5"}},
         {{"unknown-iso-type", 10}}},
        {"port", false, {{E::Replace, 9, "LOC+11+XXABC"}}, {{"unknown-location", 9}}},
        {"placeholder", false, {{E::Replace, 9, "LOC+11+TBA"}}, {{"unknown-location", 9}}},
        {"no POD", false, {{E::Erase, 9, ""}}, {{"missing-pod", 6}}},
        {"no POL", false, {{E::Erase, 8, ""}}, {{"missing-pol", 6}}},
        {"no weight", false, {{E::Erase, 7, ""}}, {{"missing-weight", 6}}},
        {"no VGM", true, {{E::Replace, 8, "MEA+AAE+AET+KGM:22500"}}, {{"missing-vgm", 6}}},
        {"heavy", false, {{E::Replace, 7, "MEA+WT++KGM:41000"}}, {{"weight-range", 7}}},
        {"light", false, {{E::Replace, 7, "MEA+WT++KGM:900"}}, {{"weight-range", 7}}},
        {"reefer", false, {{E::Erase, 14, ""}}, {{"reefer-no-temperature", 12}}},
        {"no UN number", false, {{E::Replace, 18, "DGS+IMD+3"}}, {{"dg-incomplete", 18}}},
        {"class 2.4", false, {{E::Replace, 18, "DGS+IMD+2.4+1263"}}, {{"dg-incomplete", 18}}},
        {"cell", false, {{E::Replace, 6, "LOC+147+10182::5"}}, {{"slot-format", 6}}},
        {"20' even bay", false, {{E::Replace, 6, "LOC+147+0040182::5"}}, {{"slot-format", 6}}},
        {"OOG noted", false, {{E::Insert, 11, "FTX+HAN+++OOG"}}, {{"oog-without-dimensions", 6}}},
        {"empty DIM", false, {{E::Insert, 8, "DIM+9+CMT"}}, {{"oog-without-dimensions", 8}}},
        {"empty segment",
         false,
         {{E::Insert, 11, ""}},
         {{"missing-unz", 0}, {"missing-unt", 1}, {"empty-segment", 11}}},
    };
    for (const FaultCase& c : cases) {
        // The case name is added to every failure within this iteration.
        SCOPED_TRACE(c.name);
        const std::string plan = Edited(c.version3 ? CleanPlan3() : CleanPlan2(), c.edits);
        EXPECT_EQ(Rules(Validate(plan)), c.expected);
    }
}

TEST_F(PlanValidator, ContainerFindingsNameTheContainerAndSlot) {
    // Erasing the TMP leaves the 40' reefer without a temperature. The finding names that box, its
    // slot, its container number 2 counted from 1, and Error severity.
    const auto findings = Validate(Edited(CleanPlan2(), {{Edit::Erase, 14, ""}}));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].container, kSecond);
    EXPECT_EQ(findings[0].slot, "0020282");
    EXPECT_EQ(findings[0].containerNumber, 2);
    EXPECT_EQ(findings[0].severity, Severity::Error);
}

TEST_F(PlanValidator, LinesCountFromTheFileStartWhateverSeparatesSegments) {
    struct Case {
        const char* name;
        std::string bytes;
        int segment;
        int line;
    };
    const std::vector<std::string> plan = CleanPlan2();
    std::string crlf;
    // Each segment is on its own CRLF line, so segment n starts on line n + 1.
    for (const std::string& s : plan) crlf += s + "'\r\n";
    const std::vector<Case> cases = {
        {"one line", Joined(plan), 19, 1},
        {"CR LF", crlf, 19, 20},
        {"UNA on its own line", "UNA:+.? '\r\n" + crlf, 19, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.bytes;
        const std::string count = "UNT+19+1";
        // The count is raised to 99 in place, leaving every other byte as it was, so unt-count is
        // the only finding.
        bytes.replace(bytes.find(count), count.size(), "UNT+99+1");
        const auto findings = Validate(bytes);
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].rule, "unt-count");
        EXPECT_EQ(findings[0].segment, c.segment);
        EXPECT_EQ(findings[0].line, c.line);
    }
}

TEST_F(PlanValidator, ARuleListKeepsOnlyItsRules) {
    // The replace at 19 hits the UNT before the erase, so no recount happens. The plan then
    // carries two faults: a count of 17 against 18 segments, and a reefer without temperature.
    const std::string plan =
        Edited(CleanPlan2(), {{Edit::Replace, 19, "UNT+17+1"}, {Edit::Erase, 14, ""}});
    std::string unknown;
    // FromList takes comma-separated rule names; keeping only reefer-no-temperature drops the
    // unt-count finding.
    const auto only = RuleSelection::FromList("reefer-no-temperature", unknown);
    ASSERT_TRUE(only);
    Decode(plan);
    const auto findings = ValidatePlan(plan, workspace.store, workspace.reference, *only);
    EXPECT_EQ(Rules(findings), (std::vector<RuleAt>{{"reefer-no-temperature", 12}}));
    // A list with an unknown name gives no selection and writes that name into unknown.
    EXPECT_FALSE(RuleSelection::FromList("unt-count,no-such-rule", unknown));
    EXPECT_EQ(unknown, "no-such-rule");
}

TEST(PlanSegmentsAround, GivesTheSegmentWithItsNeighbours) {
    const std::string bytes = "UNB+1'\r\nUNH+1'\r\nBGM+2'\r\nUNT+2+1'\r\n";
    const auto around = SegmentsAround(bytes, 1, 1, 1);
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[0].text, "UNB+1");
    EXPECT_EQ(around[1].index, 1);
    EXPECT_EQ(around[1].line, 2);
    EXPECT_EQ(around[2].text, "BGM+2");
}

TEST(FindingsGrid, GroupsFindingsByRuleInTheRulesOrderWithTheirCounts) {
    auto finding = [](const char* rule, int segment) {
        Finding f;
        f.rule = rule;
        f.segment = segment;
        f.line = segment + 1;
        f.message = std::string(rule) + " here";
        return f;
    };
    const std::vector<Finding> findings = {finding("check-digit", 12), finding("unt-count", 30),
                                           finding("check-digit", 20)};
    Grid grid;
    FillFindingsGrid(findings, grid);
    // The envelope rules come first: unt-count's group, then check-digit's.
    const std::vector<int> shown = {-1, 1, -1, 0, 2};
    ASSERT_EQ(grid.Rows(), 1 + static_cast<int>(shown.size()));
    for (int row = 1; row < grid.Rows(); ++row) EXPECT_EQ(FindingOfRow(grid, row), shown[row - 1]);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_TRUE(grid.TextView(1, 1).starts_with("unt-count: "));
    EXPECT_EQ(grid.TextMatrix(3, 0), "2");
    EXPECT_TRUE(grid.TextView(3, 1).starts_with("check-digit: "));
    EXPECT_EQ(grid.TextMatrix(5, 2), "20");
    EXPECT_EQ(grid.TextMatrix(5, 3), "21");
    EXPECT_EQ(grid.TextMatrix(5, 6), "check-digit here");
    EXPECT_EQ(FindingOfRow(grid, 0), -1);
}

// The real plans and the team's samples: every finding points into its
// file, and the samples, written with correct envelopes and check digits,
// show none of those faults.
TEST_F(PlanValidator, RealPlansPointIntoTheirFiles) {
    // QUAYMARK_SHARED_DATA is a compile-time path; without its baplie folder the test is skipped.
    const std::filesystem::path shared = QUAYMARK_SHARED_DATA;
    if (!std::filesystem::exists(shared / "baplie")) GTEST_SKIP() << "no shared data";
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"baplie", "baplie3/samples"}) {
        if (!std::filesystem::exists(shared / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(shared / folder)) {
            if (entry.path().extension() == ".edi") files.push_back(entry.path());
        }
    }
    ASSERT_FALSE(files.empty());
    const std::set<std::string> envelope = {"unt-count",     "unt-reference", "unz-count",
                                            "unz-reference", "missing-unt",   "missing-unz",
                                            "check-digit"};
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const FileRead read = ReadFile(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        const std::string& bytes = read.bytes;
        const ReadReport report = Decode(bytes);
        // The last line may lack a newline, hence the plus one.
        const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        // Only files in a folder named samples must be free of envelope and check-digit rules.
        const bool sample = file.parent_path().filename() == "samples";
        for (const Finding& f : ValidatePlan(bytes, workspace.store, workspace.reference)) {
            EXPECT_GE(f.segment, 0);
            // Taking the larger of the count and 1 lets a file that decodes no segment still
            // report findings at segment 0, such as missing-unz.
            EXPECT_LT(f.segment, std::max(report.segmentCount, 1));
            EXPECT_LE(f.line, lines);
            // Every rule reported must be one that FindValidationRule knows.
            EXPECT_NE(FindValidationRule(f.rule), nullptr) << f.rule;
            if (sample) {
                EXPECT_EQ(envelope.count(f.rule), 0u) << f.rule << " " << f.message;
            }
        }
    }
}

}  // namespace
}  // namespace quaymark::test
