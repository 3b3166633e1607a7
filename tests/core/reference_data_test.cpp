/*
 * Tests ReferenceData's two tables: the port list, read from text lines of the form code=name, and
 * the ISO size and type tables, read from a binary file that starts with "MDBv1". The tests also
 * cover WriteIsoTypesFile and ReadIsoTypesFile, the text-table parser ParseIsoTypesTable, and the
 * lookups DescribeIsoCode, SizeText, HeightText and GroupText. Every load replaces what the
 * instance held before, and a refused ISO file leaves the instance with no tables.
 * RefusedAsFormat, SmallTables and PutInt32 build the inputs and checks that the ISO cases share.
 */
#include "store/reference_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/file_helpers.h"
#include "store/iso_types_file.h"
#include "store/iso_types_table.h"

namespace quaymark {
namespace {

// Folder of the test's data files, supplied by the build as a macro.
const std::string kTestData = QUAYMARK_TEST_DATA;
// Every refusal of a damaged ISO file must begin with this exact text.
const std::string kIsoFormatError =
    "ISOTypes.Dat file containing containers descriptions is incorrect format.";

// The format message, then what in the file was wrong.
::testing::AssertionResult RefusedAsFormat(const ReferenceLoadResult& result,
                                           std::string_view what = "") {
    // Passes only when the load failed, the reason starts with the format message, `what` appears
    // after that message, and more than four further characters follow it. That last check means a
    // bare message with no detail counts as a failure. An empty `what` is always found, so only
    // the other checks apply.
    const std::string& reason = result.Reason();
    if (result.Ok() || reason.rfind(kIsoFormatError, 0) != 0 ||
        reason.find(what, kIsoFormatError.size()) == std::string::npos ||
        reason.size() <= kIsoFormatError.size() + 4)
        return ::testing::AssertionFailure() << "reason: " << reason;
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- ports

TEST(PortTableTest, UnsortedFileIsSortedByCode) {
    // Port entries are numbered from 1, and Port(i) walks them in code order whatever order the
    // file had.
    ReferenceData reference;
    ReferenceLoadResult result = reference.LoadPorts(kTestData + "/ports_unsorted.dat");
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.Ok()) << result.Reason();
    ASSERT_EQ(reference.PortCount(), 4);
    EXPECT_EQ(reference.Port(1).code, "BEANR");
    EXPECT_EQ(reference.Port(2).code, "CNSHA");
    EXPECT_EQ(reference.Port(3).code, "DEHAM");
    EXPECT_EQ(reference.Port(4).code, "NLRTM");
    for (const char* code : {"BEANR", "CNSHA", "DEHAM", "NLRTM"}) {
        int entry = reference.FindPort(code);
        ASSERT_GT(entry, 0) << code;
        EXPECT_EQ(reference.Port(entry).code, code);
    }
    EXPECT_EQ(reference.Port(reference.FindPort("DEHAM")).name, "Hamburg");
}

TEST(PortTableTest, CodeIsTextBeforeFirstEqualsAndNothingIsTrimmed) {
    ReferenceData reference;
    // Only the first "=" splits a line, spaces around the code and name are kept, "\r\n" ends a
    // line, and a last line with no line break still loads, here with an empty name.
    ReferenceLoadResult result =
        reference.LoadPortsFromBytes("NLRTM=Rotterdam=Europoort\n XXAAA = Blank \r\nYYBBB=");
    EXPECT_TRUE(result.Ok()) << result.Reason();
    ASSERT_EQ(reference.PortCount(), 3);
    EXPECT_EQ(reference.Port(reference.FindPort("NLRTM")).name, "Rotterdam=Europoort");
    EXPECT_EQ(reference.Port(reference.FindPort(" XXAAA ")).name, " Blank ");
    // The stored code is " XXAAA " with its spaces, so the bare code is not found.
    EXPECT_EQ(reference.FindPort("XXAAA"), 0);
    int empty = reference.FindPort("YYBBB");
    ASSERT_GT(empty, 0);
    EXPECT_EQ(reference.Port(empty).name, "");
}

TEST(PortTableTest, LineWithoutEqualsStopsLoadingAndKeepsEarlierPorts) {
    ReferenceData reference;
    // The file's third line has no "=": loading stops there, and the reason names the file, the
    // line and the missing "=".
    ReferenceLoadResult result = reference.LoadPorts(kTestData + "/ports_line_without_equals.dat");
    EXPECT_NE(result.Reason().find("ports_line_without_equals.dat"), std::string::npos)
        << result.Reason();
    EXPECT_NE(result.Reason().find("line 3"), std::string::npos) << result.Reason();
    EXPECT_NE(result.Reason().find("\"=\""), std::string::npos) << result.Reason();
    // Only the two ports read before the bad line remain; CNSHA, which comes later in the file, is
    // never loaded.
    ASSERT_EQ(reference.PortCount(), 2);
    // Still sorted, so still found.
    EXPECT_EQ(reference.Port(1).code, "BEANR");
    EXPECT_GT(reference.FindPort("NLRTM"), 0);
    EXPECT_EQ(reference.FindPort("CNSHA"), 0);
}

TEST(PortTableTest, AtMostMaxPorts) {
    const int limit = ReferenceData::kMaxPorts;
    // Every UN/LOCODE location fits, with room to grow.
    EXPECT_GE(limit, 150000);
    std::string bytes;
    // Writes limit+1 lines in falling code order, so the loader must both sort and refuse line
    // limit+1, which holds port 1.
    for (int i = limit + 1; i >= 1; --i) {
        bytes += "P" + std::to_string(1000000 + i) + "=Port " + std::to_string(i) + "\r\n";
    }
    ReferenceData reference;
    ReferenceLoadResult result = reference.LoadPortsFromBytes(bytes);
    // The reason names the refused line and the limit, here given as a number of ports.
    EXPECT_NE(result.Reason().find("line " + std::to_string(limit + 1)), std::string::npos)
        << result.Reason();
    EXPECT_NE(result.Reason().find(std::to_string(limit) + " ports"), std::string::npos)
        << result.Reason();
    ASSERT_EQ(reference.PortCount(), limit);
    // The last line (port 1) was the one refused; the others are all there.
    EXPECT_EQ(reference.FindPort("P1000001"), 0);
    // With P1000001 refused, the lowest remaining code P1000002 sorts first.
    EXPECT_EQ(reference.Port(1).code, "P1000002");
    const std::string top = std::to_string(limit + 1);
    EXPECT_EQ(reference.Port(reference.FindPort("P" + std::to_string(1000000 + limit + 1))).name,
              "Port " + top);

    // Exactly the limit loads without complaint.
    bytes.resize(bytes.rfind("P1000001"));
    result = reference.LoadPortsFromBytes(bytes);
    EXPECT_TRUE(result.Ok()) << result.Reason();
    EXPECT_EQ(reference.PortCount(), limit);
}

// Entry 0 is never a loaded port. Each failed lookup writes the asked code there as the name, so
// Port(FindPort(code)).name gives the code itself when it is unknown.
TEST(PortTableTest, UnknownCodeNamesItselfInEntryZero) {
    ReferenceData reference;
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\n");
    EXPECT_EQ(reference.FindPort("XXAAA"), 0);
    EXPECT_EQ(reference.Port(0).name, "XXAAA");
    EXPECT_EQ(reference.FindPort("YYBBB"), 0);
    EXPECT_EQ(reference.Port(0).name, "YYBBB");
    EXPECT_EQ(reference.FindPort(""), 0);
    EXPECT_EQ(reference.Port(0).name, "");
    // A found code leaves entry 0 alone.
    reference.FindPort("ZZCCC");
    // Found codes come back as their entry number (here 1), and entry 0 keeps the last miss,
    // ZZCCC.
    EXPECT_EQ(reference.FindPort("NLRTM"), 1);
    EXPECT_EQ(reference.Port(0).name, "ZZCCC");

    // PortName uses the same fallback: the name when the code is found, otherwise the code
    // unchanged.
    EXPECT_EQ(reference.PortName("NLRTM"), "Rotterdam");
    EXPECT_EQ(reference.PortName("nlrtm"), "nlrtm");  // codes are compared as bytes
    EXPECT_EQ(reference.PortName("XXAAA"), "XXAAA");
}

TEST(PortTableTest, MissingFileLeavesOnlyEntryZero) {
    ReferenceData reference;
    reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\n");
    // A missing file is not an error (found is false, Ok is true), but it still clears the ports
    // loaded before.
    ReferenceLoadResult result = reference.LoadPorts(kTestData + "/no_such_ports_file.dat");
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(result.Ok()) << result.Reason();
    EXPECT_EQ(reference.PortCount(), 0);
    EXPECT_EQ(reference.PortName("NLRTM"), "NLRTM");
}

TEST(ReferenceFilesTest, AFileThatIsThereButUnreadableGivesItsNameAndTheReason) {
    // A folder in the file's place cannot be read, whoever runs the test.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quaymark-reference-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "ISOPorts.dat");
    std::filesystem::create_directories(folder / "ISOTypes.Dat");
    ReferenceData reference;
    for (const ReferenceLoadResult& result : {reference.LoadPorts(folder / "ISOPorts.dat"),
                                              reference.LoadIsoTypes(folder / "ISOTypes.Dat")}) {
        // Such a file counts as found but failed, and the reason gives the path and says that it
        // is a folder.
        EXPECT_TRUE(result.found);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Reason().find("Cannot read " + folder.string()), std::string::npos)
            << result.Reason();
        EXPECT_NE(result.Reason().find("folder"), std::string::npos) << result.Reason();
    }
    std::filesystem::remove_all(folder);
}

// A file of gigabytes in a table's place is refused before it is read.
TEST(ReferenceFilesTest, AFileFarLargerThanAnyTableIsRefusedUnread) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quaymark-huge-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"ISOPorts.dat", "ISOTypes.Dat"}) {
        std::ofstream(folder / name) << "A=B\r\n";
        // The file is grown to 2 GiB without writing its data; the loader must refuse it on its
        // size alone.
        std::filesystem::resize_file(folder / name, 2ull * 1024 * 1024 * 1024);  // sparse
    }
    ReferenceData reference;
    for (const ReferenceLoadResult& result : {reference.LoadPorts(folder / "ISOPorts.dat"),
                                              reference.LoadIsoTypes(folder / "ISOTypes.Dat")}) {
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Reason().find("too large"), std::string::npos) << result.Reason();
    }
    // No port from the huge file's first line was kept.
    EXPECT_EQ(reference.PortCount(), 0);
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- ISO tables

IsoTables SmallTables() {
    // Three length entries, three height entries and four type entries. A length holds its code
    // letter, millimetres and feet; a height also holds a width in millimetres; a type holds its
    // type code, group and description.
    IsoTables t;
    t.lengths = {{'2', "6058", "20"}, {'4', "12192", "40"}, {'L', "13716", "45"}};
    t.heights = {
        {'0', "2438", "8", "2438"}, {'2', "2591", "8'6", "2438"}, {'5', "2895", "9'6", "2438"}};
    // Deliberately out of order and in mixed case: the loader must sort.
    t.types = {{"R1", "RF", "Mechanically refrigerated and heated"},
               {"g1", "GP", "General purpose, passive vents"},
               {"32", "RF", "Mechanically refrigerated and heated"},
               {"U1", "UT", "Open top"}};
    return t;
}

// Writes the four bytes of the value in host order at the offset, to damage one header field of a
// written file.
void PutInt32(std::string& file, std::size_t offset, std::int32_t value) {
    std::memcpy(file.data() + offset, &value, 4);  // the test machine is little-endian
}

TEST(IsoTypesFileTest, WriterAndLoaderRoundTrip) {
    std::string file = WriteIsoTypesFile(SmallTables());
    // The written file starts with the five-byte magic that the loader checks.
    ASSERT_EQ(file.substr(0, 5), "MDBv1");
    // Records follow the header without padding: fixed bytes plus text bytes.
    ASSERT_EQ(file.size(), kIsoTypesHeaderSize + (3 * 5 + 20) + (3 * 7 + 31) + (4 * 6 + 110));

    ReferenceData reference;
    ReferenceLoadResult result = reference.LoadIsoTypesFromBytes(file);
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.Ok()) << result.Reason();
    // Upper bounds are last indexes: three lengths give 2, four types give 3.
    ASSERT_EQ(reference.LengthUpperBound(), 2);
    ASSERT_EQ(reference.HeightUpperBound(), 2);
    ASSERT_EQ(reference.TypeUpperBound(), 3);
    EXPECT_EQ(reference.Length(2).code, 'L');
    EXPECT_EQ(reference.Length(2).lengthMm, "13716");
    EXPECT_EQ(reference.Height(1).heightFeet, "8'6");
    EXPECT_EQ(reference.Height(1).widthMm, "2438");
    // Type codes are sorted without regard to case and with digits before letters, so "g1" sits
    // between "32" and "R1".
    const char* order[] = {"32", "g1", "R1", "U1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reference.Type(i).typeCode, order[i]);
    EXPECT_EQ(reference.Type(1).groupCode, "GP");
    EXPECT_EQ(reference.Type(1).description, "General purpose, passive vents");
}

TEST(IsoTypesFileTest, WrongMagicLoadsNothing) {
    ReferenceData reference;
    // Loads good tables first, so the checks below show that a refused file throws them away.
    reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(SmallTables()));
    ReferenceLoadResult result = reference.LoadIsoTypes(kTestData + "/isotypes_wrong_magic.dat");
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(RefusedAsFormat(result, "MDBv1 header"));
    // With nothing loaded, lengths and heights report -1 but types report 0, and a type lookup
    // misses with -1.
    EXPECT_EQ(reference.LengthUpperBound(), -1);
    EXPECT_EQ(reference.HeightUpperBound(), -1);
    EXPECT_EQ(reference.TypeUpperBound(), 0);
    EXPECT_EQ(reference.FindISOTypes("G1"), -1);
}

TEST(IsoTypesFileTest, DamagedFilesGiveTheMessageAndLoadNothing) {
    struct Case {
        const char* name;
        std::string_view what;
    };
    // Each damaged file must be refused with a detail naming the part that failed.
    const Case cases[] = {{"isotypes_truncated_header.dat", "MDBv1 header"},
                          {"isotypes_huge_type_count.dat", "type table"},
                          {"isotypes_height_offset_beyond_end.dat", "height table"},
                          {"isotypes_text_length_beyond_end.dat", "past the end"}};
    for (const auto& [name, what] : cases) {
        ReferenceData reference;
        ReferenceLoadResult result = reference.LoadIsoTypes(kTestData + "/" + name);
        EXPECT_TRUE(RefusedAsFormat(result, what)) << name;
        EXPECT_EQ(reference.LengthUpperBound(), -1) << name;
        EXPECT_EQ(reference.HeightUpperBound(), -1) << name;
        EXPECT_EQ(reference.TypeUpperBound(), 0) << name;
    }
}

TEST(IsoTypesFileTest, EveryTruncationIsRefused) {
    const std::string file = WriteIsoTypesFile(SmallTables());
    // Every prefix shorter than the whole file is refused, from zero bytes up to one byte short.
    for (std::size_t size = 0; size < file.size(); ++size) {
        ReferenceData reference;
        EXPECT_TRUE(RefusedAsFormat(reference.LoadIsoTypesFromBytes(file.substr(0, size))))
            << "cut at " << size;
        EXPECT_EQ(reference.TypeUpperBound(), 0);
    }
}

TEST(IsoTypesFileTest, HeaderNumbersAreCheckedAgainstTheFile) {
    const std::string good = WriteIsoTypesFile(SmallTables());
    const auto size = static_cast<std::int32_t>(good.size());
    struct Damage {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    // From these names, the header holds each table's upper bound at offsets 19, 27 and 35 and its
    // position at 23, 31 and 39. Counts too large for the file, bounds below -1, a position of 0,
    // negative positions and positions past the end are all refused.
    const Damage damages[] = {
        {"length count beyond the file", 19, 1000},
        {"height count of two billion", 27, 0x7FFFFFFF},
        {"type count of two billion", 35, 0x7FFFFFFF},
        {"negative upper bound", 19, -2},
        {"most negative upper bound", 35, INT32_MIN},
        {"length position 0", 23, 0},
        {"negative type position", 39, -40},
        {"type position past the end", 39, size + 1},
        {"height position far past the end", 31, 0x7FFFFFF0},
    };
    for (const Damage& d : damages) {
        std::string file = good;
        PutInt32(file, d.offset, d.value);
        ReferenceData reference;
        EXPECT_TRUE(RefusedAsFormat(reference.LoadIsoTypesFromBytes(file))) << d.what;
        EXPECT_EQ(reference.TypeUpperBound(), 0) << d.what;
    }

    // An empty table needs no position.
    std::string moved = good;
    // An upper bound of -1 marks an empty type table, so its nonsense position is not checked and
    // the other tables still load.
    PutInt32(moved, 35, -1);
    PutInt32(moved, 39, 0x7FFFFFFF);
    ReferenceData reference;
    EXPECT_TRUE(reference.LoadIsoTypesFromBytes(moved).Ok());
    EXPECT_EQ(reference.LengthUpperBound(), 2);
    // An empty type table reports 0, the same as when no tables are loaded.
    EXPECT_EQ(reference.TypeUpperBound(), 0);
}

class IsoLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each lookup test starts from the small tables, written out and loaded again.
        ASSERT_TRUE(m_reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(SmallTables())).Ok());
    }
    ReferenceData m_reference;
};

TEST_F(IsoLookupTest, LettersMatchWithoutRegardToCase) {
    // Length and height codes are single characters matched without regard to case; a miss gives
    // -1.
    EXPECT_EQ(m_reference.FindISOLenght('l'), 2);
    EXPECT_EQ(m_reference.FindISOLenght('L'), 2);
    EXPECT_EQ(m_reference.FindISOLenght('9'), -1);
    EXPECT_EQ(m_reference.FindISOHeight('5'), 2);
    EXPECT_EQ(m_reference.FindISOHeight('x'), -1);
    // A type code matches only when it is exactly two characters, without regard to case. The
    // result is an index into the sorted order (32, g1, R1, U1), counted from 0.
    EXPECT_EQ(m_reference.FindISOTypes(""), -1);
    EXPECT_EQ(m_reference.FindISOTypes("G1"), 1);
    EXPECT_EQ(m_reference.FindISOTypes("r1"), 2);
    EXPECT_EQ(m_reference.FindISOTypes("u1"), 3);
    EXPECT_EQ(m_reference.FindISOTypes("32"), 0);
    EXPECT_EQ(m_reference.FindISOTypes("G"), -1);
    EXPECT_EQ(m_reference.FindISOTypes("G1X"), -1);
    EXPECT_EQ(m_reference.FindISOTypes("Z9"), -1);
}

TEST_F(IsoLookupTest, DescribeIsoCodeStopsAtShortCodes) {
    struct Case {
        const char* code;
        IsoCodeDescription expected;
    };
    // Character 1 picks the length, character 2 picks the height (and with it the width), and
    // characters 3 and 4 pick the group and description. Parts beyond a short code stay "?", while
    // parts whose code is not found read "Unknown". "22G" is too short for a type, so it keeps
    // "?". Texts are laid out as "<mm> mm,   <feet> FT".
    const Case cases[] = {
        {"", {"Unknown", "?", "?", "?", "?"}},
        {"4", {"12192 mm,   40 FT", "?", "?", "?", "?"}},
        {"L5", {"13716 mm,   45 FT", "2895 mm,   9'6 FT", "2438 mm", "?", "?"}},
        {"22G", {"6058 mm,   20 FT", "2591 mm,   8'6 FT", "2438 mm", "?", "?"}},
        {"22G1",
         {"6058 mm,   20 FT", "2591 mm,   8'6 FT", "2438 mm", "GP",
          "General purpose, passive vents"}},
        {"4532",
         {"12192 mm,   40 FT", "2895 mm,   9'6 FT", "2438 mm", "RF",
          "Mechanically refrigerated and heated"}},
        {"Z9ZZ", {"Unknown", "Unknown", "Unknown", "Unknown", "Unknown"}},
    };
    for (const Case& c : cases) {
        IsoCodeDescription d = m_reference.DescribeIsoCode(c.code);
        EXPECT_EQ(d.length, c.expected.length) << c.code;
        EXPECT_EQ(d.height, c.expected.height) << c.code;
        EXPECT_EQ(d.width, c.expected.width) << c.code;
        EXPECT_EQ(d.group, c.expected.group) << c.code;
        EXPECT_EQ(d.description, c.expected.description) << c.code;
    }
}

TEST_F(IsoLookupTest, GridTextsFallBackToTheCode) {
    // Each text is the table's feet or group string, or, when the code is not found or nothing is
    // loaded, the code itself.
    EXPECT_EQ(m_reference.SizeText("4"), "40");
    EXPECT_EQ(m_reference.SizeText("9"), "9");
    EXPECT_EQ(m_reference.SizeText(""), "");
    EXPECT_EQ(m_reference.HeightText("2"), "8'6");
    EXPECT_EQ(m_reference.HeightText("X"), "X");
    EXPECT_EQ(m_reference.GroupText("r1"), "RF");
    EXPECT_EQ(m_reference.GroupText("ZZ"), "ZZ");
    // A one-letter type code never matches, so it comes back as given.
    EXPECT_EQ(m_reference.GroupText("G"), "G");

    ReferenceData empty;
    EXPECT_EQ(empty.SizeText("2"), "2");
    EXPECT_EQ(empty.GroupText("G1"), "G1");
    EXPECT_EQ(empty.DescribeIsoCode("22G1").description, "Unknown");
}

// ---------------------------------------------------------------- the shipped table

class ShippedIsoTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shipped text table, reached from the test data folder; it is parsed, sorted, written
        // and loaded as the program's own file would be.
        const FileRead text = ReadFile(kTestData + "/../../resources/iso_types.txt");
        ASSERT_TRUE(text.Ok()) << text.error;
        IsoTableParseResult parsed = ParseIsoTypesTable(text.bytes);
        // An empty error string means the table parsed cleanly.
        ASSERT_EQ(parsed.error, "");
        // The same steps as quaymark-isotypes, then the program's own loader.
        SortIsoTypes(parsed.tables.types);
        m_written = WriteIsoTypesFile(parsed.tables);
        ASSERT_TRUE(m_reference.LoadIsoTypesFromBytes(m_written).Ok());
    }
    std::string m_written;
    ReferenceData m_reference;
};

TEST_F(ShippedIsoTableTest, FeetTextsAreTheShortForms) {
    const std::pair<const char*, const char*> sizes[] = {
        {"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"B", "24"}, {"C", "24'6"},
        {"G", "41"}, {"H", "43"}, {"L", "45"}, {"M", "48"}, {"N", "49"}};
    // Length letters map to their short feet texts, including the fractional "24'6".
    for (auto [code, feet] : sizes) EXPECT_EQ(m_reference.SizeText(code), feet) << code;
    const std::pair<const char*, const char*> heights[] = {
        {"0", "8"}, {"2", "8'6"}, {"4", "9"}, {"5", "9'6"}, {"E", "9'6"}, {"N", "9'6"}};
    for (auto [code, feet] : heights) EXPECT_EQ(m_reference.HeightText(code), feet) << code;
    EXPECT_EQ(m_reference.DescribeIsoCode("2").length, "6058 mm,   20 FT");
}

TEST_F(ShippedIsoTableTest, GroupsAreTheProgramsSet) {
    const std::pair<const char*, const char*> groups[] = {
        {"G1", "GP"}, {"00", "GP"}, {"10", "GP"}, {"V2", "VH"}, {"R0", "RF"}, {"R1", "RF"},
        {"R3", "RF"}, {"RT", "RF"}, {"30", "RF"}, {"31", "RF"}, {"32", "RF"}, {"U1", "UT"},
        {"51", "UT"}, {"P0", "PL"}, {"60", "PL"}, {"P1", "FL"}, {"P5", "FL"}, {"63", "FL"},
        {"T6", "TK"}, {"77", "TK"}, {"B1", "BK"}, {"81", "BU"}, {"S1", "SN"}, {"90", "SN"},
        {"H5", "HR"}, {"20", "HR"}, {"42", "HR"}, {"GP", "GP"}};
    // The last pair shows that a code equal to a group name is looked up as a type code like any
    // other.
    for (auto [code, group] : groups) EXPECT_EQ(m_reference.GroupText(code), group) << code;

    // Every type in the shipped table must belong to one of these eleven groups.
    const std::set<std::string> allowed = {"GP", "VH", "BK", "BU", "RF", "UT",
                                           "FL", "PL", "TK", "SN", "HR"};
    for (const IsoTypeEntry& type : m_reference.Types()) {
        EXPECT_TRUE(allowed.count(type.groupCode)) << type.typeCode << " " << type.groupCode;
    }
}

TEST_F(ShippedIsoTableTest, WrittenFileIsAlreadyInLookupOrder) {
    const Result<IsoTables> tables = ReadIsoTypesFile(m_written);
    ASSERT_TRUE(tables.Ok()) << tables.Reason();
    // Each code must compare strictly below the next one, so the written table has neither
    // duplicates nor out-of-order entries for lookups.
    for (std::size_t i = 1; i < tables->types.size(); ++i) {
        EXPECT_LT(CompareTypeCodes(tables->types[i - 1].typeCode, tables->types[i].typeCode), 0)
            << tables->types[i].typeCode;
    }
}

TEST(IsoTypesTableTest, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 | 2991 | 10\n", "line 1: record before the first section"},
        {"[lengths]\n1 | 2991\n", "line 2: expected 3 fields separated by \"|\", found 2"},
        {"[heights]\n# c\n0 | 2438 | 8\n", "line 3: expected 4 fields separated by \"|\", found 3"},
        {"[types]\nG | GP | x\n", "line 2: the code must be 2 characters"},
        {"[types]\nG1 | G | x\n", "line 2: the group code must be 2 characters"},
        {"[types]\nG1 | GP | x\r\ng1 | GP | y\r\n",
         "line 3: code g1 appears twice in this section"},
        {"[sizes]\n", "line 1: unknown section [sizes]"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIsoTypesTable(c.text).error, c.error) << c.text;

    // Blanks around the "|" separators are trimmed, "\r\n" and "\n" line ends may be mixed, and
    // commas inside a description are kept.
    IsoTableParseResult ok =
        ParseIsoTypesTable("[lengths]\r\n  L |13716|  45 \r\n[types]\nG1|GP|General, vented\n");
    EXPECT_EQ(ok.error, "");
    ASSERT_EQ(ok.tables.lengths.size(), 1u);
    EXPECT_EQ(ok.tables.lengths[0].lengthFeet, "45");
    ASSERT_EQ(ok.tables.types.size(), 1u);
    EXPECT_EQ(ok.tables.types[0].description, "General, vented");
}

}  // namespace
}  // namespace quaymark
