/*
 * Checks the Grasp and Easeacon exports byte for byte. Rows are added to a CargoStore with
 * AddCargo, then either turned into text by GraspText or BuildEaseacon, or written into a
 * TempFolder by the Export functions. The output is compared with hand-built expected strings. The
 * fixture sets header slots and two cargo rows that most Easeacon tests share. Exports that are
 * refused or hit a full disk must leave earlier files as they were.
 */
#include <gtest/gtest.h>

#include "cargo_list_fixture.h"
#include "export/easeacon_export.h"
#include "export/grasp_export.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

using test::AddCargo;

// Ids are cut or padded with '0' to 11 characters. Ten characters gain one zero and twelve lose
// the last. Dashes are dropped but a space is kept, an empty id gets a fixed placeholder, and high
// bytes pass through unchanged.
TEST(GraspExport, NormalizeContainerId) {
    struct Case {
        const char* id;
        const char* normal;
    };
    const Case cases[] = {
        {"ABCU1234560", "ABCU1234560"},
        {"ABCU123456", "ABCU1234560"},
        {"AB 12", "AB 12000000"},
        {"", "XXXX0000000"},
        {"MSKU12345678", "MSKU1234567"},
        {"MSKU-123-456-7", "MSKU1234567"},
        {"\xC4\x42\x43U1234567", "\xC4\x42\x43U1234567"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeContainerId(c.id), c.normal) << c.id;
}

// Only three of the six rows are written, sorted by normalized id, so "AB 12000000" comes first
// because a space sorts below letters. The rows left out are the "Dry reefer" setting, the one
// loaded "MT" and the "GP" group. An empty setting still counts as running.
TEST(GraspExport, RunningReefersInIdOrderByteForByte) {
    CargoStore store;
    const auto reefer = [&](const char* id, const char* slot, const char* weight,
                            const char* height, const char* size, const char* setting,
                            const char* loaded, const char* group = "RF") {
        AddCargo(store, {{FieldContainerId, id},
                         {FieldSlot, slot},
                         {FieldWeight, weight},
                         {FieldHeight, height},
                         {FieldSize, size},
                         {FieldLoadPort, "SGSIN"},
                         {FieldDischargePort, "NLRTM"},
                         {FieldGroupType, group},
                         {FieldSetting, setting},
                         {FieldLoaded, loaded}});
    };
    reefer("MSKU12345678", "0160282", "12000", "8'6", "40", "", "Full");
    reefer("ABCU123456", "0120682", "27840", "9'6", "40", "-18:CEL", "Full");
    reefer("ABCU7777777", "0120684", "20000", "9'6", "40", "Dry reefer", "Full");
    reefer("ABCU8888888", "0120686", "3000", "9'6", "40", "-20:CEL", "MT");
    reefer("ABCU9999999", "0120688", "15000", "8'6", "20", "", "Full", "GP");
    reefer("AB 12", "0140084", "27860", "8'6", "20", "05:CEL", "Full");
    int lines = -1;
    // Weight is in hundreds of kilograms rounded to nearest: 27860 gives 279 and 27840 gives 278.
    // 8'6 becomes 8.6. The setting gets a sign, three digits, one decimal and a unit letter, so
    // "05:CEL" gives +005.0C and an empty setting gives -000.0F.
    EXPECT_EQ(GraspText(store, &lines),
              "AB 12000000,0140084,279,8.6,20,SGSIN,NLRTM,REEF,+005.0C\r\n"
              "ABCU1234560,0120682,278,9.6,40,SGSIN,NLRTM,REEF,-018.0C\r\n"
              "MSKU1234567,0160282,120,8.6,40,SGSIN,NLRTM,REEF,-000.0F\r\n");
    EXPECT_EQ(lines, 3);

    test::TempFolder folder;
    const ExportResult result = ExportGrasp(store, folder.File("loadmstr.csv"));
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(folder.Read("loadmstr.csv"), GraspText(store));
    EXPECT_EQ(GraspDoneText(result), "3 reefer containers saved to Garsp csv file\r\n" +
                                         folder.File("loadmstr.csv").string());
}

// A store with no running reefer still succeeds, and the stale text written beforehand must be
// replaced by an empty file.
TEST(GraspExport, NoRunningReeferGivesAnEmptyFile) {
    CargoStore store;
    AddCargo(store, {{FieldContainerId, "ABCU1234560"}, {FieldGroupType, "GP"}});
    test::TempFolder folder;
    folder.Write("loadmstr.csv", "old lines");
    const ExportResult result = ExportGrasp(store, folder.File("loadmstr.csv"));
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.lines, 0);
    EXPECT_EQ(folder.Read("loadmstr.csv"), "");
}

// Header slots hold 'label : value' texts. The two rows are a 22R1 box loaded MT with an
// 18-character id, and a full 45G1 box with over-height, a delivery port and dangerous-goods data.
class EaseaconExport : public ::testing::Test {
  protected:
    EaseaconExport() {
        auto& header = m_store.HeaderInfo();
        header[0] = "Sender : ABCDEFGHIJKLMNOP";
        header[1] = "Recipient : RCV";
        header[7] = "Version : D95B";
        header[15] = "Voyage : 012E";
        header[22] = "Carrier : MSK";
        header[23] = "Call sign : 9VAB";
        header[24] = "Nationality : SG";
        header[26] = "Loading voyage : 013W";
        AddCargo(m_store, {{FieldSlot, "0140084"},
                           {FieldContainerId, "MSKU12345678901234"},
                           {FieldType, "22R1"},
                           {FieldWeight, "22230.0"},
                           {FieldDischargePort, "DEHAM"},
                           {FieldLoadPort, "SGSIN"},
                           {FieldCarrier, "ONE"},
                           {FieldLoaded, "MT"},
                           {FieldSetting, "5:CEL"},
                           {FieldCommodity, "K\xC4SE"}});
        AddCargo(m_store,
                 {{FieldSlot, "0120682"},
                  {FieldContainerId, "ABCU1234560"},
                  {FieldType, "45G1"},
                  {FieldWeight, "9800"},
                  {FieldDischargePort, "NLRTM"},
                  {FieldDeliveryPort, "DEBRV"},
                  {FieldLoadPort, "SGSIN"},
                  {FieldCarrier, "MSKX"},
                  {FieldLoaded, "Full"},
                  {FieldOverHeight, "12"},
                  {FieldSetting, "-25.5:CEL"},
                  {FieldCommodity, "MACHINERY PARTS AND SPARES"},
                  {FieldClass, "3"}},
                 {{DgHazardCode, "3.1"},
                  {DgUnNumber, "1090"},
                  {DgEmsNumber, "F-E,S-D"},
                  {DgMfagNumber, "310"},
                  {DgLabel1, "3"},
                  {DgFlashPoint, "-20"}});
    }

    static std::string Spaces(int count) {
        return std::string(static_cast<std::size_t>(count), ' ');
    }

    // Each value is taken from after the ' : ' of its header slot and placed at a fixed column.
    // The sender is cut to 14 characters, so RECEIVER follows at once. Both lines must be exactly
    // 111 characters.
    std::string Headers() const {
        const std::string line1 = "***BAYPLAN   SENDER= ABCDEFGHIJKLMNRECEIVER= RCV" + Spaces(13) +
                                  "MF=" + Spaces(7) + "AVOY= 012E  POL=" + Spaces(7) +
                                  "ETD=YYMMDDHHMM***";
        const std::string line2 = "***VSL CODE= 9VAB CALLS= MSK    CC= SG  DTM=" + Spaces(17) +
                                  "MN= D95B  DVOY= 013W NPOL=" + Spaces(7) + "ETA=YYMMDDHHMM***";
        EXPECT_EQ(line1.size(), 111u);
        EXPECT_EQ(line2.size(), 111u);
        return line1 + "\r\n" + line2 + "\r\n";
    }

    CargoStore m_store;
    test::TempFolder m_folder;
};

// Records come out in slot order and are 106 characters each. Each holds the slot without its
// first digit, 7 blanks, the id fitted to 14, the type and the weight from offset 31, then the
// ports and the carrier cut to 3. Next come F for Full or E for MT, a 21-column block starting
// with the over-height, the temperature at 76, the commodity cut to 15 in 24 columns, and the
// class.
TEST_F(EaseaconExport, ConditionAndHazardousFilesByteForByte) {
    const std::string first = "120682" + Spaces(7) +
                              "ABCU1234560   45G109800NLRTMDEBRVSGSINMSKF 12  " + Spaces(16) +
                              "-25MACHINERY PARTS" + Spaces(9) + "3  ";
    const std::string second = "140084" + Spaces(7) +
                               "MSKU123456789022R122230DEHAM     SGSINONEE " + Spaces(20) +
                               " 5 K\xC4SE" + Spaces(11) + Spaces(9) + Spaces(3);
    ASSERT_EQ(first.size(), 106u);
    ASSERT_EQ(second.size(), 106u);
    // Only the class 3 row yields a hazardous record: 101 characters built from its slot, class
    // and dangerous-goods values, with the same zero-filled weight at offset 56.
    const std::string hazardous = std::string(6, '\0') + "1206823  3.11090" +
                                  "1   F-E,S-D310    3   " + Spaces(4) + "-20" + Spaces(5) +
                                  "09800" + Spaces(5 + 20 + 15);
    ASSERT_EQ(hazardous.size(), 101u);
    const std::string tail = Spaces(51) + "MADE BY EASEALINK***";

    const EaseaconResult result = ExportEaseacon(m_store, m_folder.File("Voy12.Tst"));
    ASSERT_TRUE(result.Ok()) << result.failure.description;
    EXPECT_EQ(m_folder.Read("Voy12.Tst"), Headers() + first + "\r\n" + second + "\r\n" +
                                              "***END OF FILE       DATA RECORDS =    2" + tail);
    EXPECT_EQ(m_folder.Read("Voy12.Haz"),
              Headers() + hazardous + "\r\n" + "***END OF HAZ-FILE   DATA RECORDS =    1" + tail);
    EXPECT_EQ(EaseaconDoneText(result),
              "File to be load in Easeacon program :  \r\n" + m_folder.File("Voy12.Tst").string() +
                  "\r\nHazardous file saved in :  \r\n" + m_folder.File("Voy12.Haz").string());
}

// The 37 rows without a class are counted right-aligned in the condition trailer, and the
// hazardous trailer counts 0. Taking the text after the last CR LF works because the 111-character
// trailer has no line end of its own.
TEST_F(EaseaconExport, TrailerCountsAlignRight) {
    CargoStore store;
    for (int i = 0; i < 37; ++i) AddCargo(store, {{FieldSlot, "0010082"}});
    const EaseaconFiles files = BuildEaseacon(store);
    const std::string condition = files.condition.substr(files.condition.rfind("\r\n") + 2);
    const std::string hazardous = files.hazardous.substr(files.hazardous.rfind("\r\n") + 2);
    EXPECT_EQ(condition.substr(0, 40), "***END OF FILE       DATA RECORDS =   37");
    EXPECT_EQ(hazardous.substr(0, 40), "***END OF HAZ-FILE   DATA RECORDS =    0");
    EXPECT_EQ(condition.size(), 111u);
    EXPECT_EQ(hazardous.size(), 111u);
    EXPECT_EQ(files.hazardousRecords, 0);
}

// The three columns from offset 76 hold a sign column (blank unless negative), then the number
// without a zero before the point, cut or padded to three. So -25.5 gives -25, 7.5 gives ' 7.',
// 0.5 gives ' .5' and empty gives ' 0 '. FAH is not converted.
TEST_F(EaseaconExport, TemperatureField) {
    struct Case {
        const char* setting;
        const char* field;
    };
    const Case cases[] = {{"-18:CEL", "-18"},   {"05:CEL", " 5 "},  {"", " 0 "},
                          {"-25.5:CEL", "-25"}, {"7.5:FAH", " 7."}, {"0.5", " .5"}};
    for (const Case& c : cases) {
        CargoStore store;
        AddCargo(store, {{FieldSetting, c.setting}});
        // After the two header lines of 111 characters and their line ends.
        EXPECT_EQ(BuildEaseacon(store).condition.substr(2 * 113 + 76, 3), c.field) << c.setting;
    }
}

TEST_F(EaseaconExport, WeightInWholeKilogramsZeroFilled) {
    struct Case {
        const char* weight;
        const char* field;
    };
    const Case cases[] = {{"9800", "09800"},    {"22230.0", "22230"}, {"22230.4", "22230"},
                          {"22230.5", "22231"}, {"99999.4", "99999"}, {"", "00000"},
                          {"0.4", "00000"},     {"  750KG", "00750"}, {"030000", "30000"}};
    for (const Case& c : cases) {
        CargoStore store;
        AddCargo(store, {{FieldWeight, c.weight}, {FieldClass, "3"}});
        const EaseaconFiles files = BuildEaseacon(store);
        EXPECT_EQ(files.problem, "") << c.weight;
        // After the two header lines of 111 characters and their line ends.
        EXPECT_EQ(files.condition.substr(2 * 113 + 31, 5), c.field) << c.weight;
        EXPECT_EQ(files.hazardous.substr(2 * 113 + 56, 5), c.field) << c.weight;
    }
}

// Any rounded weight outside 0 to 99999 stops the export. 99999.5 rounds to 100000 and is listed
// with 100000 and -12, in slot order and as typed. Neither file is written.
TEST_F(EaseaconExport, AWeightAboveFiveDigitsNamesItsContainerAndWritesNothing) {
    AddCargo(m_store,
             {{FieldSlot, "0200082"}, {FieldContainerId, "HEAVY000001"}, {FieldWeight, "100000"}});
    AddCargo(m_store,
             {{FieldSlot, "0180082"}, {FieldContainerId, "HEAVY000002"}, {FieldWeight, "99999.5"}});
    AddCargo(m_store,
             {{FieldSlot, "0220082"}, {FieldContainerId, "LIGHT000003"}, {FieldWeight, "-12"}});
    m_folder.Write("Voy12.Tst", "old condition");
    const EaseaconResult result = ExportEaseacon(m_store, m_folder.File("Voy12.Tst"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(EaseaconErrorText(result),
              "The condition file holds weights of 0 to 99999 kg; the weight of these containers "
              "does not fit:\r\nHEAVY000002 at 0180082: 99999.5 kg\r\n"
              "HEAVY000001 at 0200082: 100000 kg\r\nLIGHT000003 at 0220082: -12 kg");
    EXPECT_EQ(m_folder.Read("Voy12.Tst"), "old condition");
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("Voy12.Haz")));
}

// The file name is cut at its first dot and .Haz is added, so a.b.Tst gives a.Haz. A dot in a
// folder name is ignored.
TEST(EaseaconPaths, HazardousFileBesideTheConditionFile) {
    struct Case {
        const char* condition;
        const char* hazardous;
    };
    const Case cases[] = {{"/plans/Voy12.Tst", "/plans/Voy12.Haz"},
                          {"/plans/a.b.Tst", "/plans/a.Haz"},
                          {"/pl.ans/Default", "/pl.ans/Default.Haz"}};
    for (const Case& c : cases) EXPECT_EQ(HazardousPathFor(c.condition).string(), c.hazardous);
}

// All 2000 rows have a class, so both files need far more than the 16 KiB limit held around the
// export call. The export must report a full disk, and both old files must keep their contents.
TEST_F(EaseaconExport, FullDiskKeepsBothEarlierFilesAndSaysSo) {
    for (int i = 0; i < 2000; ++i) AddCargo(m_store, {{FieldSlot, "0010082"}, {FieldClass, "9"}});
    m_folder.Write("Voy12.Tst", "old condition");
    m_folder.Write("Voy12.Haz", "old hazardous");
    EaseaconResult result;
    {
        FileSizeLimit limit(16 * 1024);
        result = ExportEaseacon(m_store, m_folder.File("Voy12.Tst"));
    }
    EXPECT_TRUE(result.failure.DiskFull());
    EXPECT_EQ(EaseaconErrorText(result), "File :" + m_folder.File("Voy12.Tst").string() +
                                             "  Could not be saved, disk is full.\r\n"
                                             "Replace disk and convert again ");
    EXPECT_EQ(m_folder.Read("Voy12.Tst"), "old condition");
    EXPECT_EQ(m_folder.Read("Voy12.Haz"), "old hazardous");
}

}  // namespace
}  // namespace quaymark
