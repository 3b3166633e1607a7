/*
 * Checks GeneratePlan by reading its EDIFACT text back with small string_view helpers. Split and
 * Segments cut the text at apostrophes, Element and FirstComponent pick out elements and
 * components, and Records gathers one Record per LOC+147 group. Each plan is generated once per
 * container count and cached, so the views inside Records stay valid for the whole run. The tests
 * cover determinism, line breaks, trailers, cell layout and overlap, check digits, break-bulk
 * pairs, the cargo mix and refused counts, and a final decode through DecodeFixture.
 */
#include "plan_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "decode_fixture.h"

namespace quaymark {
namespace {

// Keeps empty parts, including the last one after a trailing separator: Split("A'B'", '\'') gives
// A, B and an empty view. All the views point into text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Segments without their apostrophes and the CR LF after them.
std::vector<std::string_view> Segments(std::string_view plan) {
    std::vector<std::string_view> segments;
    for (std::string_view segment : Split(plan, '\'')) {
        // Line breaks follow each apostrophe, so they sit at the start of the next piece.
        // Stripping them there and then dropping empty pieces also removes the empty piece after
        // the final apostrophe.
        while (!segment.empty() && (segment.front() == '\r' || segment.front() == '\n')) {
            segment.remove_prefix(1);
        }
        if (!segment.empty()) segments.push_back(segment);
    }
    return segments;
}

// Element number of a segment (the tag is element 0), empty when missing.
std::string_view Element(std::string_view segment, std::size_t number) {
    // Steps over number '+' separators. For example, Element("EQD+CN+ABCU1234567+22G1+++5", 6)
    // passes the empty elements 4 and 5 and gives "5".
    std::size_t start = 0;
    for (std::size_t i = 0; i < number; ++i) {
        start = segment.find('+', start);
        if (start == std::string_view::npos) return {};
        ++start;
    }
    // When no '+' follows, find returns npos and substr takes the rest of the segment.
    return segment.substr(start, segment.find('+', start) - start);
}

// Gives the text before the first ':', or the whole element when there is none; for example, the
// cell from "0010182::5".
std::string_view FirstComponent(std::string_view element) {
    return element.substr(0, element.find(':'));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// One container group, from its LOC+147 to the next.
struct Record {
    // All of these views point into the plan text, which must outlive the Record.
    std::string_view cell;
    std::string_view equipment;  // CN or BB
    std::string_view id;
    std::string_view type;
    // Element 6 of the EQD: the tests count 4 as empty, and require 5 for reefers and dangerous
    // goods.
    std::string_view fullOrEmpty;
    // The text after "RFF+ET:"; it stays empty when the group has no such segment.
    std::string_view leadingCell;
    std::string_view dischargePort;
    std::string_view loadPort;
    std::string_view carrier;
    // Every segment of the group in file order, the LOC+147 segment included.
    std::vector<std::string_view> segments;
};

// A new Record starts at each LOC+147, and its cell is the first component of element 2. Segments
// before the first LOC+147, and the UNT and UNZ trailers, belong to no record.
std::vector<Record> Records(std::string_view plan) {
    std::vector<Record> records;
    for (std::string_view segment : Segments(plan)) {
        if (StartsWith(segment, "LOC+147+")) {
            records.emplace_back();
            records.back().cell = FirstComponent(Element(segment, 2));
        }
        // The LOC+147 segment is not skipped here; it falls through and is stored as the group's
        // first segment.
        if (records.empty() || StartsWith(segment, "UNT+") || StartsWith(segment, "UNZ+")) {
            continue;
        }
        Record& record = records.back();
        record.segments.emplace_back(segment);
        if (StartsWith(segment, "EQD+")) {
            record.equipment = Element(segment, 1);
            record.id = Element(segment, 2);
            record.type = Element(segment, 3);
            record.fullOrEmpty = Element(segment, 6);
        } else if (StartsWith(segment, "RFF+ET:")) {
            // substr(7) skips the seven characters of "RFF+ET:".
            record.leadingCell = segment.substr(7);
        } else if (StartsWith(segment, "LOC+11+")) {
            record.dischargePort = FirstComponent(Element(segment, 2));
        } else if (StartsWith(segment, "LOC+9+")) {
            record.loadPort = FirstComponent(Element(segment, 2));
        } else if (StartsWith(segment, "NAD+CA+")) {
            record.carrier = FirstComponent(Element(segment, 2));
        }
    }
    return records;
}

// Matches by prefix, so "TMP+2+" finds any TMP segment whose first element is 2.
bool HasSegment(const Record& record, std::string_view prefix) {
    for (std::string_view segment : record.segments) {
        if (StartsWith(segment, prefix)) return true;
    }
    return false;
}

// std::stoi throws on text that does not start with digits, and gtest reports the exception as a
// failure.
int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

// ISO 6346 letter values written out: the position in this text is the value
// (A is 10, and 11, 22 and 33 are skipped).
int CheckDigitOf(std::string_view tenCharacters) {
    constexpr std::string_view kValues = "0123456789A?BCDEFGHIJK?LMNOPQRSTU?VWXYZ";
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        sum += static_cast<int>(kValues.find(tenCharacters[i])) << i;
    }
    // The final mod 10 turns a remainder of 10 into 0.
    return sum % 11 % 10;
}

class PlanGeneratorTest : public ::testing::Test {
  protected:
    // Each plan is generated once per test program run.
    static const std::string& Plan(int containers) {
        // This is a function-local static map. std::map keeps its nodes in place, so references
        // handed out earlier stay valid as other sizes are added. Every cached plan uses seed 42.
        static std::map<int, std::string> plans;
        auto found = plans.find(containers);
        if (found == plans.end()) {
            PlanOptions options;
            options.containers = containers;
            options.seed = 42;
            found = plans.emplace(containers, GeneratePlan(options)).first;
        }
        return found->second;
    }
};

// The sizes 0 and 1 test the empty and single-container edges.
constexpr int kSizes[] = {0, 1, 49, 300, 14000};
// From about 105,000 boxes the ship has all its bays and fills its stacks
// higher; past about 111,000 it trades 40-foot stacks for 20-foot ones, and at
// the maximum it holds nothing but full 20-foot stacks.
constexpr int kShipSizes[] = {1, 300, 14000, 110000, kMaxGeneratedContainers};

TEST_F(PlanGeneratorTest, SameSeedGivesSameBytesAndOtherSeedOtherBytes) {
    PlanOptions options;
    options.containers = 1000;
    options.seed = 7;
    std::string first = GeneratePlan(options);
    // The same options twice must give identical bytes; only the seed changes before the last
    // call.
    EXPECT_EQ(first, GeneratePlan(options));
    options.seed = 8;
    EXPECT_NE(first, GeneratePlan(options));
}

// The default options write CR LF after every apostrophe. With lineBreaks false the output must be
// the same bytes with all of those removed.
TEST_F(PlanGeneratorTest, LineBreaksFollowEveryApostropheAndAreTheOnlyDifference) {
    PlanOptions options;
    options.containers = 300;
    std::string withBreaks = GeneratePlan(options);
    options.lineBreaks = false;
    std::string oneLine = GeneratePlan(options);

    EXPECT_EQ(oneLine.find_first_of("\r\n"), std::string::npos);
    std::string stripped;
    for (std::size_t i = 0; i < withBreaks.size(); ++i) {
        if (withBreaks[i] == '\'') {
            // This holds for the final apostrophe too, so a plan with breaks ends in CR LF.
            ASSERT_EQ(withBreaks.substr(i + 1, 2), "\r\n") << "after byte " << i;
        }
        if (withBreaks[i] != '\r' && withBreaks[i] != '\n') stripped += withBreaks[i];
    }
    EXPECT_EQ(stripped, oneLine);
}

TEST_F(PlanGeneratorTest, RecordCountIsTheRequestedCount) {
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        // Records counts LOC+147 groups, so a 0-container plan must have none.
        EXPECT_EQ(static_cast<int>(Records(Plan(size)).size()), size);
    }
}

TEST_F(PlanGeneratorTest, TrailersCountTheSegmentsAndRepeatTheReferences) {
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        std::vector<std::string_view> segments = Segments(Plan(size));
        // Even an empty plan has UNB, UNH, UNT and UNZ.
        ASSERT_GE(segments.size(), 4u);
        ASSERT_TRUE(StartsWith(segments[0], "UNB+"));
        ASSERT_TRUE(StartsWith(segments[1], "UNH+"));
        std::string_view unt = segments[segments.size() - 2];
        std::string_view unz = segments.back();
        ASSERT_TRUE(StartsWith(unt, "UNT+"));
        ASSERT_TRUE(StartsWith(unz, "UNZ+"));
        // UNH to UNT inclusive: everything but UNB and UNZ.
        EXPECT_EQ(Number(Element(unt, 1)), static_cast<int>(segments.size()) - 2);
        // UNT repeats the message reference from UNH element 1, and UNZ repeats the interchange
        // reference from UNB element 5.
        EXPECT_EQ(Element(unt, 2), Element(segments[1], 1));
        EXPECT_EQ(Element(unz, 2), Element(segments[0], 5));
        EXPECT_EQ(Element(segments[1], 2), "BAPLIE:D:95B:UN:SMDG20");
    }
}

TEST_F(PlanGeneratorTest, EveryBoxHasItsOwnCellWithinTheShipAndNoneOverlap) {
    for (int size : kShipSizes) {
        SCOPED_TRACE(size);
        std::unordered_set<std::string_view> cells;
        // Stack places (bay pair, row, tier) taken by 20-foot and by longer boxes.
        std::unordered_set<int> twentyFootPlaces;
        std::unordered_set<int> longerPlaces;
        std::string_view cell;
        for (std::string_view segment : Segments(Plan(size))) {
            if (StartsWith(segment, "LOC+147+")) {
                cell = FirstComponent(Element(segment, 2));
                continue;
            }
            if (!StartsWith(segment, "EQD+")) continue;
            SCOPED_TRACE(cell);
            // A cell is seven digits: three for the bay, two for the row and two for the tier.
            ASSERT_EQ(cell.size(), 7u);
            ASSERT_EQ(cell.find_first_not_of("0123456789"), std::string_view::npos);
            EXPECT_TRUE(cells.insert(cell).second) << "cell used twice";

            int bay = Number(cell.substr(0, 3));
            int row = Number(cell.substr(3, 2));
            int tier = Number(cell.substr(5, 2));
            EXPECT_GE(bay, 1);
            EXPECT_LE(row, 20);
            EXPECT_EQ(tier % 2, 0);
            // Tiers are even and fall in 02 to 18 or 80 to 96.
            EXPECT_TRUE((tier >= 2 && tier <= 18) || (tier >= 80 && tier <= 96));

            std::string_view equipment = Element(segment, 1);
            std::string_view type = Element(segment, 3);
            bool twenty = equipment == "CN" && StartsWith(type, "2");
            bool longer = equipment == "BB" || StartsWith(type, "4") || StartsWith(type, "L");
            ASSERT_TRUE(twenty || longer) << type;
            // 20-foot CN boxes take odd bays; longer boxes and break bulk take even bays.
            EXPECT_EQ(bay % 2, twenty ? 1 : 0) << type;
            // A 40-foot box in bay 4k+2 covers the 20-foot cells of bays 4k+1 and 4k+3.
            int place = ((bay - 1) / 4 * 100 + row) * 100 + tier;
            (twenty ? twentyFootPlaces : longerPlaces).insert(place);
        }
        // One distinct cell per box, so every box has a cell and none shares one.
        EXPECT_EQ(static_cast<int>(cells.size()), size);
        // (bay - 1) / 4 puts bays 5, 6 and 7 in group 1. So bay 6, row 03, tier 82 and bay 7, row
        // 03, tier 82 both give (1*100 + 3)*100 + 82 = 10382, which would mean a longer box sits
        // over a 20-foot one.
        for (int place : twentyFootPlaces) {
            EXPECT_EQ(longerPlaces.count(place), 0u) << "20 and 40 foot overlap at " << place;
        }
    }
}

TEST_F(PlanGeneratorTest, ContainerNumbersAreUniqueWithValidCheckDigits) {
    for (int size : {300, 14000}) {
        SCOPED_TRACE(size);
        std::set<std::string_view> ids;
        for (const Record& record : Records(Plan(size))) {
            if (record.equipment != "CN") continue;
            SCOPED_TRACE(record.id);
            ASSERT_EQ(record.id.size(), 11u);
            // The first non-letter must be at index 4: four letters for the owner code, with U as
            // the fourth, then six digits and the check digit.
            EXPECT_EQ(record.id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 4u);
            EXPECT_EQ(record.id[3], 'U');
            EXPECT_EQ(record.id.find_first_not_of("0123456789", 4), std::string::npos);
            // CheckDigitOf reads only the first ten characters, so it is compared with the
            // eleventh.
            EXPECT_EQ(record.id[10] - '0', CheckDigitOf(record.id));
            EXPECT_TRUE(ids.insert(record.id).second) << "number used twice";
        }
    }
}

TEST_F(PlanGeneratorTest, CheckDigitMatchesRealContainerNumbers) {
    struct Case {
        std::string_view number;
        int digit;
    };
    // Numbers as they stand in public BAPLIE files and the ISO 6346 example.
    const Case cases[] = {{"CSQU305438", 3}, {"OOLU429395", 9}, {"TGHU737831", 9},
                          {"MOEU071094", 5}, {"TCNU998819", 7}, {"SUDU123456", 9}};
    // The product's ContainerCheckDigit and the local formula must both agree with the published
    // digits.
    for (const Case& c : cases) {
        EXPECT_EQ(ContainerCheckDigit(c.number), c.digit) << c.number;
        EXPECT_EQ(CheckDigitOf(c.number), c.digit) << c.number;
    }
    // Nine or eleven characters, lower case, a digit among the letters or a letter among the
    // digits each give -1.
    for (std::string_view bad :
         {"CSQU30543", "CSQU3054383", "csqu305438", "CSQ1305438", "CSQU30543X"}) {
        EXPECT_EQ(ContainerCheckDigit(bad), -1) << bad;
    }
}

// Each BB record met here is a leading piece, and the record right after it is its second piece.
// Both carry the leading piece's cell in RFF+ET and share one id.
TEST_F(PlanGeneratorTest, BreakBulkPiecesComeInPairsSharingNumberAndLeadingCell) {
    std::vector<Record> records = Records(Plan(14000));
    int pieces = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].equipment != "BB") continue;
        SCOPED_TRACE(records[i].cell);
        ASSERT_LT(i + 1, records.size());
        const Record& leading = records[i];
        const Record& second = records[i + 1];
        EXPECT_EQ(second.equipment, "BB");
        EXPECT_EQ(second.id, leading.id);
        EXPECT_EQ(leading.leadingCell, leading.cell);
        EXPECT_EQ(second.leadingCell, leading.cell);
        // The piece stands in one stack, the second cell right above the first.
        EXPECT_EQ(second.cell.substr(0, 5), leading.cell.substr(0, 5));
        // The same first five digits mean the same bay and row; the second piece's tier is two
        // higher.
        EXPECT_EQ(Number(second.cell.substr(5)), Number(leading.cell.substr(5)) + 2);
        EXPECT_FALSE(leading.dischargePort.empty());
        // Only the leading piece has its own LOC+11.
        EXPECT_TRUE(second.dischargePort.empty());
        ++pieces;
        // Skips the second piece so that it is not taken as a leading one.
        ++i;
    }
    EXPECT_GE(pieces, 2);
    // There is no break bulk at 49 containers, but there is some at 300.
    EXPECT_EQ(Plan(49).find("EQD+BB"), std::string::npos);
    EXPECT_NE(Plan(300).find("EQD+BB"), std::string::npos);
}

TEST_F(PlanGeneratorTest, CargoIsMixedLikeARealShip) {
    std::vector<Record> records = Records(Plan(14000));
    std::set<std::string_view> carriers, loadPorts, dischargePorts, types;
    int reefers = 0, empties = 0, dangerous = 0, outOfGauge = 0, handling = 0, remarks = 0;
    for (const Record& record : records) {
        SCOPED_TRACE(record.cell);
        carriers.insert(record.carrier);
        if (!record.loadPort.empty()) loadPorts.insert(record.loadPort);
        if (!record.dischargePort.empty()) dischargePorts.insert(record.dischargePort);
        if (record.equipment == "CN") types.insert(record.type);
        // Element 6 equal to 4 counts the group as empty.
        if (record.fullOrEmpty == "4") ++empties;

        // A reefer type has R as its third character, or 32 as its last two. type[2] is read only
        // after the CN check succeeds.
        bool reeferType =
            record.equipment == "CN" && (record.type[2] == 'R' || record.type.substr(2) == "32");
        if (HasSegment(record, "TMP+2+")) {
            ++reefers;
            EXPECT_TRUE(reeferType) << record.type;
            EXPECT_TRUE(HasSegment(record, "RNG+5+CEL:"));
            EXPECT_EQ(record.fullOrEmpty, "5");
        }
        if (HasSegment(record, "DGS+IMD+")) {
            ++dangerous;
            EXPECT_TRUE(HasSegment(record, "FTX+AAD+++"));
            EXPECT_EQ(record.fullOrEmpty, "5");
        }
        if (HasSegment(record, "DIM+")) {
            ++outOfGauge;
            // Out-of-gauge dimensions are allowed only on break bulk or on types with P or U as
            // the third character.
            bool openOrFlat =
                record.equipment == "BB" || record.type[2] == 'P' || record.type[2] == 'U';
            EXPECT_TRUE(openOrFlat) << record.type;
        }
        if (HasSegment(record, "FTX+HAN+++")) ++handling;
        if (HasSegment(record, "FTX+CLR+++")) ++remarks;
    }
    EXPECT_GE(carriers.size(), 3u);
    EXPECT_GE(loadPorts.size(), 2u);
    EXPECT_GE(dischargePorts.size(), 4u);
    EXPECT_LE(dischargePorts.size(), 8u);
    // Each of these eight type codes must appear at least once among the CN records.
    for (std::string_view type : {"22G1", "42G1", "45G1", "L5G1", "22R1", "45R1", "2200", "4500"}) {
        EXPECT_EQ(types.count(type), 1u) << type;
    }
    // Shares as in real plans: a few percent dangerous, some reefers, a fifth empty.
    EXPECT_GT(reefers, 14000 / 50);
    // Like the reefers, dangerous-goods groups must number more than 14000 / 50 = 280.
    EXPECT_GT(dangerous, 14000 / 50);
    // Empties must be over 1400 and under 4666 of the 14000, so between a tenth and a third.
    EXPECT_GT(empties, 14000 / 10);
    EXPECT_LT(empties, 14000 / 3);
    EXPECT_GT(outOfGauge, 10);
    EXPECT_GT(handling, 10);
    EXPECT_GT(remarks, 10);
}

TEST_F(PlanGeneratorTest, CountsOutsideTheShipAreRefused) {
    // -1 and one past kMaxGeneratedContainers must both throw std::invalid_argument.
    for (int count : {-1, kMaxGeneratedContainers + 1}) {
        PlanOptions options;
        options.containers = count;
        EXPECT_THROW(GeneratePlan(options), std::invalid_argument) << count;
    }
}

// Feeds the generated text through the product's decoder via DecodeFixture.
class GeneratedPlanDecodeTest : public test::DecodeFixture {};

// Every segment the generator writes is one the reader knows, and the counts agree.
TEST_F(GeneratedPlanDecodeTest, DecodesWithoutUnrecognisedSegmentsOrErrorLines) {
    PlanOptions options;
    options.containers = 3000;
    options.seed = 5;
    std::string plan = GeneratePlan(options);
    ReadReport result = Decode(plan);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(Count(), options.containers);
    // Nothing may be reported as unrecognised and no line as an error, while every container still
    // loads.
    EXPECT_EQ(result.unrecognisedCount, 0);
    EXPECT_EQ(result.errorLines, 0);

    std::vector<Record> records = Records(plan);
    ASSERT_EQ(static_cast<int>(records.size()), Count());
    // Decoded containers are numbered from 1 in the records' file order, so number - 1 indexes
    // records.
    for (int number = 1; number <= Count(); ++number) {
        const Record& record = records[static_cast<std::size_t>(number - 1)];
        // Column 2 must hold the LOC+147 cell, and column 13 the NAD+CA carrier.
        EXPECT_EQ(F(number, 2), record.cell);
        EXPECT_EQ(F(number, 13), record.carrier);
        // The second piece of a break-bulk item takes the ports of the first.
        EXPECT_FALSE(F(number, 0).empty());
        EXPECT_NE(F(number, 0), "?");
    }
}

}  // namespace
}  // namespace quaymark
