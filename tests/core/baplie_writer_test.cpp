/*
 * Checks that a store decoded from a bay plan can be written as BAPLIE 3.1 or 2.2 and read back
 * without losing what each grammar carries. SegmentsOf cuts written bytes into segments, and
 * MessageTags takes the tags from UNH to UNT for CheckSegmentOrder against the D.13B or D.95B
 * directory extract. ExpectTrailerCounts checks the UNT and UNZ control counts and references. The
 * fixture writes from workspace.store, and ReadBack decodes the bytes again before the next
 * comparison reads the store. Units, HeaderLines and Blocked take snapshots of the store so that
 * each step can be compared with the first. Tests that need shared files skip when those files are
 * absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "decode_fixture.h"
#include "platform/file_helpers.h"
#include "readers/edi_tokenizer.h"
#include "segment_table.h"
#include "writers/baplie_writer.h"

namespace quaymark::test {
namespace {

// Orders references by the dangerous-goods flag first and then by number, as std::tie compares
// lexicographically. Cargo fields therefore come before DG fields, and a cargo field and a DG
// field with the same number stay distinct in one set.
struct FieldOrder {
    bool operator()(const FieldRef& a, const FieldRef& b) const {
        return std::tie(a.dangerousGoods, a.number) < std::tie(b.dangerousGoods, b.number);
    }
};
using FieldSet = std::set<FieldRef, FieldOrder>;

// Fields a grammar has no place for, left out where two stores are compared.
// The Description is the reader's prose about each grammar's segments.
const FieldSet kNotIn31 = {
    {false, FieldDescription}, {false, FieldLeadingCell}, {true, DgImdgPage}};
// A store that has passed through 2.2 is compared with Both(kNotIn31, kNotIn22) left out.
const FieldSet kNotIn22 = {{false, FieldDescription}, {false, FieldHandlingInstructions}};

// Returns the union of two sets. A field in both, such as {false, FieldDescription}, is kept once.
FieldSet Both(const FieldSet& a, const FieldSet& b) {
    FieldSet both = a;
    both.insert(b.begin(), b.end());
    return both;
}

// Resolves a path under the QUAYMARK_SHARED_DATA root. Callers treat a missing file as a reason to
// skip, not as a failure.
std::filesystem::path Shared(const std::string& relative) {
    return std::filesystem::path(QUAYMARK_SHARED_DATA) / relative;
}

// The segments of an interchange, each cut into elements.
std::vector<std::vector<std::string>> SegmentsOf(std::string_view bytes) {
    // The tokenizer hands out one segment's text per Next() call, and the loop ends at the first
    // empty text it returns.
    EdiTokenizer tokenizer(bytes);
    std::vector<std::vector<std::string>> segments;
    EdiSegment segment;
    for (std::string_view text = tokenizer.Next(); !text.empty(); text = tokenizer.Next()) {
        // Output written with line breaks puts "\r\n" after each terminator. That break arrives at
        // the front of the next segment and is stripped here, so element 0 is the bare tag.
        while (!text.empty() && (text.front() == '\r' || text.front() == '\n'))
            text.remove_prefix(1);
        // A piece made only of line breaks is skipped instead of being split as an empty segment.
        if (text.empty()) continue;
        // Splits using the syntax the tokenizer found, so data written with a UNA advice is cut
        // with that advice's characters.
        segment.Split(text, tokenizer.Syntax());
        // Builds owned strings for each element, so the result does not depend on the reused
        // EdiSegment.
        segments.emplace_back(segment.Elements().begin(), segment.Elements().end());
    }
    return segments;
}

// Collects the tags from the first UNH through the first UNT, inclusive. UNA and UNB before the
// message and UNZ after it are left out. With no UNH the list is empty.
std::vector<std::string> MessageTags(std::string_view bytes) {
    std::vector<std::string> tags;
    bool inMessage = false;
    for (const auto& segment : SegmentsOf(bytes)) {
        // Once UNH has been seen the flag stays set until the loop ends at UNT.
        inMessage = inMessage || segment[0] == "UNH";
        if (inMessage) tags.push_back(segment[0]);
        if (segment[0] == "UNT") break;
    }
    return tags;
}

// An unreadable directory extract yields "". The callers' EXPECT_EQ(..., "") then passes without
// any check. Otherwise the result is CheckSegmentOrder's message, which is empty when the tags fit
// the table.
std::string CheckAgainstDirectory(std::string_view bytes, const char* message) {
    const auto table = ReadSegmentTable(Shared(std::string("baplie3/un-directory/") + message));
    if (!table) return {};
    return CheckSegmentOrder(*table, MessageTags(bytes));
}

// UNT counts UNH to UNT and names UNH's reference; UNZ counts one message
// and names UNB's reference.
void ExpectTrailerCounts(std::string_view bytes) {
    // Each index keeps the last segment with its tag, so the checks assume one message per
    // interchange.
    const auto segments = SegmentsOf(bytes);
    std::size_t unb = 0, unh = 0, unt = 0, unz = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& tag = segments[i][0];
        if (tag == "UNB") unb = i;
        if (tag == "UNH") unh = i;
        if (tag == "UNT") unt = i;
        if (tag == "UNZ") unz = i;
    }
    ASSERT_LT(unh, unt);
    // UNZ must be the final segment.
    ASSERT_EQ(unz + 1, segments.size());
    // The count includes both UNH and UNT. For example, with UNH at index 1 and UNT at index 9,
    // UNT must say "9".
    EXPECT_EQ(segments[unt].at(1), std::to_string(unt - unh + 1));
    EXPECT_EQ(segments[unt].at(2), segments[unh].at(1));
    EXPECT_EQ(segments[unz].at(1), "1");
    // Element 5 of UNB, counting the tag as element 0, is the interchange reference that UNZ
    // repeats.
    EXPECT_EQ(segments[unz].at(2), segments[unb].at(5));
}

// Wraps DecodeFixture so one store can be written, decoded again and compared within a test.
class BaplieWriterTest : public DecodeFixture {
  protected:
    WrittenBaplie Write(BaplieVersion version, bool serviceAdvice = false,
                        bool lineBreaks = false) {
        // The options are {version, serviceAdvice, lineBreaks}. The result carries bytes, units,
        // locations and notCarried, as the tests read them.
        return WriteBaplie(workspace.store, {version, serviceAdvice, lineBreaks});
    }

    // Decodes what was written, which must read as cleanly as it was written.
    void ReadBack(const WrittenBaplie& written) {
        const ReadReport report = Decode(written.bytes, "written.edi");
        EXPECT_EQ(report.outcome, ReadOutcome::Loaded) << report.message;
        EXPECT_EQ(report.unrecognisedCount, 0);
        EXPECT_EQ(report.misplacedCount, 0);
        // A nonzero errorLines here is taken to mean that UNT's segment count disagrees with the
        // message.
        EXPECT_EQ(report.errorLines, 0) << "UNT declares another count";
        // Every unit written must come back as a unit.
        EXPECT_EQ(Count(), written.units);
    }

    // Every unit as one text of the fields compared, in a fixed order: 3.1
    // groups the units of one location, so the order of the store may change.
    std::vector<std::string> Units(const FieldSet& leftOut) const {
        // Units are numbered from 1 to Count(). Each value is followed by '|', so adjacent fields
        // cannot run together.
        std::vector<std::string> units;
        for (int n = 1; n <= Count(); ++n) {
            std::string unit;
            for (int f = 0; f < kFieldCount + kDgFieldCount; ++f) {
                // One index walks the cargo fields and then the DG fields. For example, f =
                // kFieldCount + 2 becomes {true, 2}.
                const FieldRef ref{f >= kFieldCount, f >= kFieldCount ? f - kFieldCount : f};
                if (leftOut.contains(ref)) continue;
                unit += workspace.store.Get(n, ref);
                unit += '|';
            }
            units.push_back(unit);
        }
        // Sorting makes the comparison independent of unit order. GroupsTheUnitsOfOneLocation
        // shows 3.1 reading back units in a different order.
        std::sort(units.begin(), units.end());
        return units;
    }

    // The header lines both grammars carry: not those naming the version
    // (7 to 10), nor the raw preparation date, whose form is the grammar's.
    std::vector<std::string> HeaderLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < kHeaderInfoCount; ++i) {
            if ((i >= 7 && i <= 10) || i == 27) continue;
            lines.push_back(workspace.store.HeaderInfo()[i]);
        }
        return lines;
    }

    // Each blocked slot becomes "slot|reason|blockedBy". The list is not sorted, so comparing two
    // lists also compares their order.
    std::vector<std::string> Blocked() const {
        std::vector<std::string> blocked;
        for (const auto& slot : workspace.store.BlockedSlots())
            blocked.push_back(slot.slot + "|" + slot.reason + "|" + slot.blockedBy);
        return blocked;
    }

    // Returns false only when the file cannot be read, which lets callers skip. A file that reads
    // but fails to load is a test failure.
    bool DecodeShared(const std::filesystem::path& path) {
        const FileRead read = ReadFile(path);
        if (!read.Ok()) return false;
        EXPECT_EQ(Decode(read.bytes, path.filename().string()).outcome, ReadOutcome::Loaded);
        return true;
    }
};

// Real plans: 2.x -> 3.1 -> 2.2, each step reading back what the first held.
class RealPlanRoundTrip : public BaplieWriterTest,
                          public ::testing::WithParamInterface<const char*> {};

// The snapshots come from the first decode, and every later step is compared with them.
TEST_P(RealPlanRoundTrip, ThroughBothGrammarsKeepsEveryCarriedField) {
    if (!DecodeShared(Shared(std::string("baplie/") + GetParam())))
        GTEST_SKIP() << "public data not present";
    const auto original = Units(kNotIn31);
    const auto header = HeaderLines();
    const auto blocked = Blocked();
    // An empty snapshot would make every later comparison pass trivially.
    ASSERT_FALSE(original.empty());

    const WrittenBaplie as31 = Write(BaplieVersion::Version31);
    EXPECT_EQ(CheckAgainstDirectory(as31.bytes, "BAPLIE_D.13B"), "");
    ExpectTrailerCounts(as31.bytes);
    ReadBack(as31);
    EXPECT_EQ(Units(kNotIn31), original);
    EXPECT_EQ(HeaderLines(), header);
    EXPECT_EQ(Blocked(), blocked);

    // The 2.2 bytes are written from the store as read back from 3.1, so this step tests the whole
    // chain.
    const WrittenBaplie as22 = Write(BaplieVersion::Version22);
    EXPECT_EQ(CheckAgainstDirectory(as22.bytes, "BAPLIE_D.95B"), "");
    ExpectTrailerCounts(as22.bytes);
    ReadBack(as22);
    // Still only kNotIn31 is left out: a 2.x source has nothing in the fields 2.2 lacks. Blocked
    // locations are not compared after 2.2.
    EXPECT_EQ(Units(kNotIn31), original);
    EXPECT_EQ(HeaderLines(), header);
}

// Each value is a file name under the shared baplie directory.
INSTANTIATE_TEST_SUITE_P(
    PublicFiles, RealPlanRoundTrip,
    ::testing::Values("php-edifact__edifact__D95BBAPLIE_oneline.edi",
                      "php-edifact__edifact__D95BBAPLIE_lf.edi",
                      "OpenShipping__edi-convert__job_43005_input_Release_data.edi",
                      "OpenShipping__edi-convert__HKG_to_TAG_EDI.edi",
                      "EdiFabric__EDIFACT.NET__Bayplan.edi", "xlate__staedi__baplie-test.edi"));

// The team's 3.1 samples (and the 2.2 one): -> 3.1 keeps units and blocked
// locations; -> 2.2 -> 3.1 keeps what 2.2 carries. A plan without voyage
// times lacks the times D.95B asks for in its transport group: the writer
// invents none.
struct Sample {
    const char* file;
    // An empty text means the 2.2 output must pass the D.95B check. Otherwise the check's message
    // must contain this text.
    const char* gapIn22;  // what the D.95B check finds missing, or ""
};

class SampleRoundTrip : public BaplieWriterTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(SampleRoundTrip, ThroughTwoTwoAndBackKeepsWhatTwoTwoCarries) {
    if (!DecodeShared(Shared(std::string("baplie3/samples/") + GetParam().file)))
        GTEST_SKIP() << "samples not present";
    // Comparisons after 2.2 leave out both grammars' missing fields. A direct 3.1 round trip only
    // leaves out kNotIn31.
    const auto leftOut = Both(kNotIn31, kNotIn22);
    const auto original = Units(leftOut);
    const auto original31 = Units(kNotIn31);
    const auto header = HeaderLines();
    const auto blocked = Blocked();

    const WrittenBaplie as31 = Write(BaplieVersion::Version31);
    EXPECT_EQ(CheckAgainstDirectory(as31.bytes, "BAPLIE_D.13B"), "");
    ReadBack(as31);
    EXPECT_EQ(Units(kNotIn31), original31);
    EXPECT_EQ(Blocked(), blocked);

    const WrittenBaplie as22 = Write(BaplieVersion::Version22);
    const std::string check22 = CheckAgainstDirectory(as22.bytes, "BAPLIE_D.95B");
    // The test compares the first character with '\0' instead of comparing strings, which tests
    // for the empty text.
    if (*GetParam().gapIn22 == '\0') {
        EXPECT_EQ(check22, "");
    } else {
        EXPECT_NE(check22.find(GetParam().gapIn22), std::string::npos) << check22;
    }
    ExpectTrailerCounts(as22.bytes);
    ReadBack(as22);
    EXPECT_EQ(Units(leftOut), original);
    // 2.2 has no blocked locations, so reading 2.2 back leaves none in the store.
    EXPECT_TRUE(workspace.store.BlockedSlots().empty());

    // Writes 3.1 again from the 2.2 read-back. Fields 2.2 dropped stay lost, hence the comparison
    // with leftOut.
    const WrittenBaplie again31 = Write(BaplieVersion::Version31);
    EXPECT_EQ(CheckAgainstDirectory(again31.bytes, "BAPLIE_D.13B"), "");
    ExpectTrailerCounts(again31.bytes);
    ReadBack(again31);
    EXPECT_EQ(Units(leftOut), original);
    EXPECT_EQ(HeaderLines(), header);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleRoundTrip,
    ::testing::Values(Sample{"s1_full_empty_reefer_45.edi", ""},
                      Sample{"s2_dg_oog_bb_blocked.edi", ""},
                      Sample{"s3_una_custom_separators.edi", "mandatory DTM missing"},
                      Sample{"s4_oneline_bundle_tbn_soc.edi", "mandatory DTM missing"},
                      Sample{"s5_baplie22_vgm_only.edi", ""}));

// Data holding the service characters goes out released and comes back as
// it was, whatever the envelope's options.
TEST_F(BaplieWriterTest, ReleasesServiceCharactersInData) {
    Decode(Message({"LOC+147+0010182::5", "FTX+AAA+++PARTS ?'A?+B?:C?? D", "FTX+AAI+++X?:Y",
                    "MEA+WT++KGM:1000", "LOC+11+NLRTM", "RFF+BM:1", "EQD+CN+ABCU1234560+22G1+++5",
                    "NAD+CA+Q?+M:172:20"}));
    ASSERT_EQ(F(1, FieldCommodity), "PARTS 'A+B:C? D");
    struct Case {
        BaplieVersion version;
        bool serviceAdvice;
        bool lineBreaks;
    };
    // Covers each version with the UNA advice on and off, and line breaks on and off.
    const Case cases[] = {{BaplieVersion::Version31, false, false},
                          {BaplieVersion::Version31, true, true},
                          {BaplieVersion::Version22, true, false},
                          {BaplieVersion::Version22, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VersionName(c.version)) + (c.serviceAdvice ? " UNA" : "") +
                     (c.lineBreaks ? " lines" : ""));
        // Decodes the message afresh in each case, so every write starts from the same store and
        // not from the previous case's read-back.
        Decode(Message({"LOC+147+0010182::5", "FTX+AAA+++PARTS ?'A?+B?:C?? D", "FTX+AAI+++X?:Y",
                        "MEA+WT++KGM:1000", "LOC+11+NLRTM", "RFF+BM:1",
                        "EQD+CN+ABCU1234560+22G1+++5", "NAD+CA+Q?+M:172:20"}));
        const WrittenBaplie written = Write(c.version, c.serviceAdvice, c.lineBreaks);
        // The UNA advice lists the component, element, decimal, release, reserved and terminator
        // characters that the data then uses.
        EXPECT_EQ(written.bytes.starts_with("UNA:+.? '"), c.serviceAdvice);
        // The released form must appear exactly as it was in the input.
        EXPECT_NE(written.bytes.find("PARTS ?'A?+B?:C?? D"), std::string::npos);
        EXPECT_EQ(written.bytes.find("'\r\n") != std::string::npos, c.lineBreaks);
        ExpectTrailerCounts(written.bytes);
        ReadBack(written);
        EXPECT_EQ(F(1, FieldCommodity), "PARTS 'A+B:C? D");
        EXPECT_EQ(F(1, FieldSpecialInformation), "X:Y");
        // "Q?+M" in NAD+CA reads back with its plus unescaped.
        EXPECT_EQ(F(1, FieldCarrier), "Q+M");
    }
}

// A verified gross mass stays verified, and a declared weight never becomes one.
TEST_F(BaplieWriterTest, WritesVerifiedMassOnlyWhereThePlanHasOne) {
    struct Case {
        const char* name;
        bool version3;
        std::string weight;
        BaplieVersion target;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"2.x WT to 3.1",
         false,
         "MEA+WT++KGM:24000",
         BaplieVersion::Version31,
         {"MEA+AAE+AET+KGM:24000'"},
         {"VGM"}},
        {"2.x VGM to 3.1",
         false,
         "MEA+VGM++KGM:20150",
         BaplieVersion::Version31,
         {"MEA+AAE+VGM+KGM:20150'"},
         {"AET"}},
        {"2.x VGM to 2.2",
         false,
         "MEA+VGM++KGM:20150",
         BaplieVersion::Version22,
         {"MEA+WT++KGM:20150'", "MEA+VGM++KGM:20150'"},
         {}},
        {"3.x AET to 2.2",
         true,
         "MEA+AAE+AET+KGM:21400",
         BaplieVersion::Version22,
         {"MEA+WT++KGM:21400'"},
         {"VGM"}},
        {"3.x VGM to 2.2",
         true,
         "MEA+AAE+VGM+KGM:26340",
         BaplieVersion::Version22,
         {"MEA+WT++KGM:26340'", "MEA+VGM++KGM:26340'"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 3.x input uses code-list qualifiers on LOC and EQD and ends its location group with
        // CNT+8:1.
        if (c.version3) {
            Decode(Message3({"LOC+147+0010182:9711:5", "EQD+CN+ABCU1234560:6346:5+22G1+++5",
                             c.weight, "CNT+8:1"}));
        } else {
            Decode(Message(
                {"LOC+147+0010182::5", c.weight, "RFF+BM:1", "EQD+CN+ABCU1234560+22G1+++5"}));
        }
        const std::string written = Write(c.target).bytes;
        // The expected texts end in the terminator, so a match must be a whole segment. The absent
        // texts may match anywhere in the bytes.
        for (const auto& text : c.present) EXPECT_NE(written.find(text), std::string::npos) << text;
        for (const auto& text : c.absent) EXPECT_EQ(written.find(text), std::string::npos) << text;
    }
}

// What the target cannot carry is counted, never dropped in silence.
TEST_F(BaplieWriterTest, ListsWhatTheTargetCannotCarry) {
    struct Case {
        const char* sample;
        BaplieVersion target;
        std::string line;
    };
    const Case cases[] = {
        {"s2_dg_oog_bb_blocked.edi", BaplieVersion::Version22,
         "Blocked locations (2.x lists occupied locations only): 4 locations"},
        {"s2_dg_oog_bb_blocked.edi", BaplieVersion::Version22,
         "Handling instruction in free text (2.x carries handling codes only): 2 units"},
        {"s2_dg_oog_bb_blocked.edi", BaplieVersion::Version22,
         "Further locations a unit occupies (RFF+AWN): 1 unit"},
        {"s2_dg_oog_bb_blocked.edi", BaplieVersion::Version31,
         "Dangerous goods entries before the last of a unit: 1 unit"},
        {"s5_baplie22_vgm_only.edi", BaplieVersion::Version31,
         "IMDG page number (2.x DGS): 1 unit"},
        {"s4_oneline_bundle_tbn_soc.edi", BaplieVersion::Version31,
         "Equipment dimensions (DIM 17 to 23): 1 unit"},
        {"s1_full_empty_reefer_45.edi", BaplieVersion::Version22,
         "Booking numbers (RFF+BN in the equipment group): 2 units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " to " + std::string(VersionName(c.target)));
        // GTEST_SKIP ends the whole test at the first missing sample, not just the current case.
        if (!DecodeShared(Shared(std::string("baplie3/samples/") + c.sample))) GTEST_SKIP();
        const auto lines = Write(c.target).notCarried;
        // Each expected line must match one notCarried entry exactly, count included.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << ::testing::PrintToString(lines);
    }
}

TEST_F(BaplieWriterTest, LeadingCellOfBreakBulkIsListedFor31AndKeptIn22) {
    // The message holds two break-bulk units with the same identifier, each pointing by RFF+ET to
    // 0140486 as its leading cell.
    Decode(Message({"LOC+147+0140286::5", "MEA+WT++KGM:42000", "RFF+ET:0140486",
                    "EQD+BB+BEANR00001", "LOC+147+0140486::5", "MEA+WT++KGM:42000",
                    "RFF+ET:0140486", "EQD+BB+BEANR00001"}));
    const auto lines = Write(BaplieVersion::Version31).notCarried;
    // For 3.1 the RFF+ET line is the only one listed, and it counts both units.
    EXPECT_EQ(lines, std::vector<std::string>{"Leading cell of break bulk (2.x RFF+ET): 2 units"});
    const WrittenBaplie as22 = Write(BaplieVersion::Version22);
    // 2.2 carries the leading cell, so nothing is listed.
    EXPECT_TRUE(as22.notCarried.empty()) << ::testing::PrintToString(as22.notCarried);
    ReadBack(as22);
    EXPECT_EQ(F(2, FieldLeadingCell), "0140486");
    EXPECT_EQ(F(2, FieldContainerId), "BB BEANR00001");
}

// 3.1 puts the units of one location under one LOC+147, counted by its CNT.
TEST_F(BaplieWriterTest, GroupsTheUnitsOfOneLocation) {
    // The message holds three units. The first and third share 0020282, and the second is at
    // 0010182.
    Decode(Message({"LOC+147+0020282::5", "MEA+WT++KGM:2000", "RFF+BM:1",
                    "EQD+CN+ABCU1234560+22P1+++4", "LOC+147+0010182::5", "MEA+WT++KGM:1000",
                    "RFF+BM:1", "EQD+CN+ABCU2234565+22G1+++5", "LOC+147+0020282::5",
                    "MEA+WT++KGM:2000", "RFF+BM:1", "EQD+CN+ABCU3234560+22P1+++4"}));
    const WrittenBaplie written = Write(BaplieVersion::Version31);
    EXPECT_EQ(written.locations, 2);
    const std::string bytes = written.bytes;
    // 3.1 writes the location with code-list qualifiers ":9711:5".
    const auto first = bytes.find("LOC+147+0020282:9711:5'");
    ASSERT_NE(first, std::string::npos);
    // No second LOC+147 for 0020282 may follow the first.
    EXPECT_EQ(bytes.find("LOC+147+0020282", first + 1), std::string::npos);
    // The second unit at 0020282 is followed by its weight and then by the group's CNT+8:2, which
    // counts the two units under that LOC.
    EXPECT_NE(bytes.find("EQD+CN+ABCU3234560:6346:5+22P1:6346:5+++4'MEA+AAE+AET+KGM:2000'CNT+8:2'"),
              std::string::npos);
    EXPECT_EQ(CheckAgainstDirectory(bytes, "BAPLIE_D.13B"), "");
    ReadBack(written);
    // The read-back order follows the groups: both 0020282 units in their store order, then the
    // unit at 0010182.
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234560");
    EXPECT_EQ(F(2, FieldContainerId), "ABCU3234560");
    EXPECT_EQ(F(3, FieldContainerId), "ABCU2234565");
}

// Each bad list must produce a nonzero message: one lacks TDT, one lacks CNT, and one puts MEA
// before EQD.
TEST(SegmentTableCheck, RefusesMissingMandatoryAndOutOfOrderSegments) {
    const auto table = ReadSegmentTable(Shared("baplie3/un-directory/BAPLIE_D.13B"));
    if (!table) GTEST_SKIP() << "directory extract not present";
    const std::vector<std::string> good = {"UNH", "BGM", "TDT", "UNS", "LOC", "EQD", "CNT", "UNT"};
    EXPECT_EQ(CheckSegmentOrder(*table, good), "");
    const std::vector<std::vector<std::string>> bad = {
        {"UNH", "BGM", "UNS", "LOC", "EQD", "CNT", "UNT"},                // no TDT group
        {"UNH", "BGM", "TDT", "UNS", "LOC", "EQD", "UNT"},                // no CNT
        {"UNH", "BGM", "TDT", "UNS", "LOC", "MEA", "EQD", "CNT", "UNT"},  // MEA before EQD
    };
    for (const auto& tags : bad) EXPECT_NE(CheckSegmentOrder(*table, tags), "");
}

}  // namespace
}  // namespace quaymark::test
