/*
 * Tests value remapping in the two places a field value lives: the containers of a CargoStore, and
 * the raw bytes of a plan, where a value follows one of the field's segment prefixes.
 * RemapSegments returns the new bytes and a replacement count, and RemapContainers returns how
 * many containers changed. The tests require both to agree for the same mapping. The PortsMapping
 * cases drive the user flow: open a plan, list the distinct values of the chosen field, map, save,
 * then check the port summary, the recent copy, the untouched original and the saved count.
 */
#include "readers/field_remap.h"

#include <gtest/gtest.h>

#include "decode_fixture.h"
#include "platform/settings.h"
#include "session/ports_mapping.h"
#include "statistics/port_summary.h"

namespace quaymark::test {
namespace {

// Index 0 is the Discharge Port field, as the first test asserts, with prefixes LOC+12+ and
// LOC+11+.
const RemappableField& Discharge() { return RemappableFields()[0]; }

TEST(FieldRemap, TheFieldsAndTheirPrefixesInOrder) {
    const auto& fields = RemappableFields();
    EXPECT_EQ(fields[0].name, "Discharge Port");
    EXPECT_EQ(fields[0].field, FieldDischargePort);
    // The list order matters, because PortsMapping's ChooseField takes an index. Below, 0 gives
    // Discharge Port, 1 gives Load Port and 3 gives Carrier.
    EXPECT_EQ(fields[0].prefixes, (std::vector<std::string_view>{"LOC+12+", "LOC+11+"}));
    EXPECT_EQ(fields[1].field, FieldLoadPort);
    EXPECT_EQ(fields[1].prefixes, (std::vector<std::string_view>{"LOC+6+", "LOC+9+"}));
    EXPECT_EQ(fields[2].field, FieldDeliveryPort);
    EXPECT_EQ(fields[2].prefixes, (std::vector<std::string_view>{"LOC+83+"}));
    EXPECT_EQ(fields[3].name, "Carrier");
    EXPECT_EQ(fields[3].prefixes, (std::vector<std::string_view>{"NAD+CA+"}));
}

TEST(FieldRemap, OnlyWholeValuesAfterTheFieldsPrefixesAreReplaced) {
    struct Case {
        const char* name;
        std::string input;
        std::string output;
        std::int64_t replaced;
    };
    // A value is replaced only when a segment end ', a component : or an element + follows it, or
    // the input ends. ANRXX therefore stays, matching is case-sensitive so anr stays, and the
    // other fields' prefixes are never touched.
    const Case cases[] = {
        {"both prefixes", "LOC+12+ANR'LOC+11+ANR'", "LOC+12+BNANR'LOC+11+BNANR'", 2},
        {"a longer code is left alone", "LOC+11+ANRXX'LOC+11+ANR'", "LOC+11+ANRXX'LOC+11+BNANR'",
         1},
        {"before a component or element", "LOC+11+ANR:139:6'LOC+11+ANR+X'",
         "LOC+11+BNANR:139:6'LOC+11+BNANR+X'", 2},
        {"at the end of the file", "LOC+11+ANR", "LOC+11+BNANR", 1},
        {"other fields keep the code", "LOC+6+ANR'LOC+83+ANR'NAD+CA+ANR'",
         "LOC+6+ANR'LOC+83+ANR'NAD+CA+ANR'", 0},
        {"case counts", "LOC+11+anr'", "LOC+11+anr'", 0},
    };
    const std::vector<ValueMapping> mapping = {{"ANR", "BNANR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RemappedBytes remapped = RemapSegments(c.input, Discharge(), mapping);
        EXPECT_EQ(remapped.bytes, c.output);
        EXPECT_EQ(remapped.replaced, c.replaced);
    }
}

// Each case maps the codes AAA, BBB and CCC of one file and of the same
// three containers; the file and the containers must agree.
TEST(FieldRemap, AllMappingsApplyAtOnceToTheOriginalValues) {
    struct Case {
        const char* name;
        std::vector<ValueMapping> mappings;
        std::vector<std::string> ports;
        int changed;
    };
    // Every mapping looks up the original value, before any replacement. In the chain, AAA becomes
    // BBB and is not carried on to CCC, while the old BBB becomes CCC. A repeated old value uses
    // its first mapping. A mapping with an empty new value is skipped, so only BBB to AAA applies
    // in the last case.
    const Case cases[] = {
        {"a swap swaps", {{"AAA", "BBB"}, {"BBB", "AAA"}}, {"BBB", "AAA", "CCC"}, 2},
        {"a chain is not followed", {{"AAA", "BBB"}, {"BBB", "CCC"}}, {"BBB", "CCC", "CCC"}, 2},
        {"a rotation of three",
         {{"AAA", "BBB"}, {"BBB", "CCC"}, {"CCC", "AAA"}},
         {"BBB", "CCC", "AAA"},
         3},
        {"the first mapping of a value counts",
         {{"AAA", "X"}, {"AAA", "Y"}},
         {"X", "BBB", "CCC"},
         1},
        {"an empty new value maps nothing",
         {{"AAA", ""}, {"BBB", "AAA"}},
         {"AAA", "AAA", "CCC"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CargoStore store;
        std::string file;
        std::string expectedFile;
        for (const char* port : {"AAA", "BBB", "CCC"}) {
            // The containers opened here are read back below as numbers 1 to 3.
            store.SetField(store.OpenContainer(), FieldDischargePort, port);
            // The :139:6 components make each match end at a component separator rather than at
            // the segment end.
            file += "LOC+11+" + std::string(port) + ":139:6'";
        }
        for (const std::string& port : c.ports) expectedFile += "LOC+11+" + port + ":139:6'";
        EXPECT_EQ(RemapContainers(store, FieldDischargePort, c.mappings), c.changed);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(store.Field(i, FieldDischargePort), c.ports[static_cast<std::size_t>(i - 1)]);
        const RemappedBytes remapped = RemapSegments(file, Discharge(), c.mappings);
        EXPECT_EQ(remapped.bytes, expectedFile);
        // The file's replacement count must equal the number of containers changed.
        EXPECT_EQ(remapped.replaced, c.changed);
    }
}

TEST(FieldRemap, EmptyValuesMapNothingInTheFileAndOtherFieldsKeepTheirCodes) {
    const std::string file = "LOC+11+AAA'LOC+12+BBB'NAD+CA+MSC'";
    // In the file an empty old value matches nothing, and MSC mapped to an empty value is skipped.
    const RemappedBytes mapped =
        RemapSegments(file, Discharge(), {{"AAA", "C"}, {"BBB", "C"}, {"", "X"}, {"MSC", ""}});
    EXPECT_EQ(mapped.bytes, "LOC+11+C'LOC+12+C'NAD+CA+MSC'");
    // A shorter value leaves the file shorter by the difference per replacement.
    EXPECT_EQ(mapped.bytes.size(), file.size() - 2 * 2);
    // Index 3 is Carrier, so only the value after NAD+CA+ changes and both LOC values keep theirs.
    const RemappedBytes carrier = RemapSegments(file, RemappableFields()[3], {{"MSC", "MAEU"}});
    EXPECT_EQ(carrier.bytes, "LOC+11+AAA'LOC+12+BBB'NAD+CA+MAEU'");
}

TEST(FieldRemap, ContainersWithTheExactValueGetTheNewOne) {
    CargoStore store;
    for (const char* port : {"ANR", "ANRXX", "", "BNANR"})
        store.SetField(store.OpenContainer(), FieldDischargePort, port);
    // Unlike in the file, an empty old value does match in the containers, so empty container 3
    // becomes UNKNO. Container 4 already held BNANR, so the count of 2 covers containers 1 and 3
    // only. ANRXX is left alone because only exact values match.
    EXPECT_EQ(RemapContainers(store, FieldDischargePort, {{"ANR", "BNANR"}, {"", "UNKNO"}}), 2);
    EXPECT_EQ(store.Field(1, FieldDischargePort), "BNANR");
    EXPECT_EQ(store.Field(2, FieldDischargePort), "ANRXX");
    EXPECT_EQ(store.Field(3, FieldDischargePort), "UNKNO");
    EXPECT_EQ(store.Field(4, FieldDischargePort), "BNANR");
}

// Two codes a sender used for Antwerp, and a third that only begins like one.
const std::string kTwoCodesPlan =
    Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "LOC+11+ANR", "LOC+147+0010184",
             "EQD+CN+ABCU2345678+22G1+++5", "LOC+11+BNANR", "LOC+147+0010282",
             "EQD+CN+ABCU3456789+22G1+++5", "LOC+11+ANRXX"});

// Builds on DecodeFixture with helpers that read the port summary and find a mapping entry by its
// old value.
class PortsMappingTest : public DecodeFixture {
  protected:
    // Port column of the summary rows, before the empty row and the totals.
    std::vector<std::string> SummaryPorts() {
        Grid grid;
        SetUpPortSummaryGrid(grid);
        NoProgress progress;
        // FillMainGrid fills the summary from the workspace store and reference, and portRows
        // bounds the loop. Each string joins column 0, the port text, and column 1, the count,
        // with '=' so a whole summary compares as one vector.
        const PortSummaryFacts facts =
            FillMainGrid(workspace.store, workspace.reference, grid, progress);
        std::vector<std::string> ports;
        for (int row = 1; row <= facts.portRows; ++row)
            ports.push_back(grid.TextMatrix(row, 0) + "=" + grid.TextMatrix(row, 1));
        return ports;
    }
    // Returns the index of the entry with this old value, or -1 with a recorded failure, so a
    // missing entry fails the test instead of relying on entry order.
    int EntryOf(const PortsMapping& mapping, std::string_view value) {
        const auto& entries = mapping.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].oldValue == value) return static_cast<int>(i);
        ADD_FAILURE() << "no entry " << value;
        return -1;
    }
};

TEST_F(PortsMappingTest, MergingTwoCodesShowsInThePortSummaryAndTheRecentCopy) {
    const std::string original = folder.Write("antwerp.edi", kTwoCodesPlan).string();
    ASSERT_TRUE(Open(original).Loaded());
    // After the open, the workspace points at the recent copy. Save writes the remapped bytes
    // there and leaves the original file as it was.
    ASSERT_EQ(workspace.currentBapliePath, "Recent0.Bpr");
    SessionUi session = ui.Ui();
    PortsMapping mapping(workspace, session);
    EXPECT_EQ(mapping.FieldName(), "Discharge Port");
    std::vector<std::string> texts;
    for (const auto& entry : mapping.Entries()) texts.push_back(PortsMapping::EntryText(entry));
    // One entry per distinct discharge value, each shown with an empty new value until it is
    // mapped.
    EXPECT_EQ(texts, (std::vector<std::string>{"ANR -> ", "ANRXX -> ", "BNANR -> "}));
    EXPECT_FALSE(mapping.SaveEnabled());

    const int anr = EntryOf(mapping, "ANR");
    EXPECT_EQ(mapping.MapPrompt(anr), "Please enter new value for ANR");
    // An empty new value leaves Save disabled. The lowercase value below is stored uppercased, and
    // only then is Save enabled.
    mapping.Map(anr, "");
    EXPECT_FALSE(mapping.SaveEnabled());
    mapping.Map(anr, "bnanr");
    EXPECT_EQ(PortsMapping::EntryText(mapping.Entries()[anr]), "ANR -> BNANR");
    ASSERT_TRUE(mapping.SaveEnabled());
    mapping.Save();

    EXPECT_TRUE(mapping.Saved());
    EXPECT_FALSE(mapping.SaveEnabled());
    EXPECT_TRUE(ui.Messages().empty());
    // Of the three containers, two now hold BNANR and one holds ANRXX.
    EXPECT_EQ(SummaryPorts(), (std::vector<std::string>{"ANRXX [ANRXX]=1", "BNANR [BNANR]=2"}));
    const std::string copy = folder.Read("Recent0.Bpr");
    EXPECT_NE(copy.find("LOC+11+BNANR'LOC+147+0010184"), std::string::npos);
    // No ANR' remains, while ANRXX' keeps its code because only whole values are replaced.
    EXPECT_EQ(copy.find("LOC+11+ANR'"), std::string::npos);
    EXPECT_NE(copy.find("LOC+11+ANRXX'"), std::string::npos);
    EXPECT_EQ(folder.Read("antwerp.edi"), kTwoCodesPlan);
    EXPECT_EQ(workspace.settings.ReadSetting("Counts", "Mapping", "", 255), "1");
    // The copy decodes to the merged plan.
    ASSERT_TRUE(Open(recent.CopyPath(0).string()).Loaded());
    EXPECT_EQ(SummaryPorts(), (std::vector<std::string>{"ANRXX [ANRXX]=1", "BNANR [BNANR]=2"}));
}

TEST_F(PortsMappingTest, WithoutARecentCopyOnlyTheContainersChange) {
    const std::string china =
        "00:BAPLIE:'50:ABCU1234567:22G1:F:0010182'52:NLRTM::ANR'"
        "50:ABCU2345678:22G1:F:0010184'52:NLRTM::BNANR'";
    // This input is not in the segment form of kTwoCodesPlan, and after opening it no recent copy
    // exists, so Save can change only the containers.
    const std::string path = folder.Write("china.txt", china).string();
    ASSERT_TRUE(Open(path).Loaded());
    SessionUi session = ui.Ui();
    PortsMapping mapping(workspace, session);
    mapping.Map(EntryOf(mapping, "ANR"), "BNANR");
    mapping.Save();
    // Save still remaps the containers, then warns exactly once that the mapping is not kept in a
    // file.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.Messages()[0].text, "Recent file not found, field mapping will not be saved!");
    EXPECT_EQ(SummaryPorts(), (std::vector<std::string>{"BNANR [BNANR]=2"}));
    EXPECT_EQ(folder.Read("china.txt"), china);
    EXPECT_FALSE(std::filesystem::exists(recent.CopyPath(0)));
}

TEST_F(PortsMappingTest, ChoosingAnotherFieldAsksAboutUnsavedMappings) {
    ASSERT_TRUE(Open(folder.Write("antwerp.edi", kTwoCodesPlan).string()).Loaded());
    SessionUi session = ui.Ui();
    PortsMapping mapping(workspace, session);
    struct Case {
        MessageAnswer answer;
        std::string port;
        bool saved;
    };
    // No discards the entries; Yes saves them before the list changes.
    for (const Case& c :
         {Case{MessageAnswer::No, "ANR", false}, Case{MessageAnswer::Yes, "XYZ", true}}) {
        // Each pass reselects field 0 so that ANR is listed again. The second pass still finds ANR
        // because the first pass discarded its change.
        mapping.ChooseField(0);
        mapping.Map(EntryOf(mapping, "ANR"), "XYZ");
        ui.QueueAnswer(c.answer);
        // A pending mapping makes the switch ask first. Whatever the answer, the new field is
        // shown and Save is disabled afterwards.
        mapping.ChooseField(3);
        EXPECT_EQ(ui.Messages().back().text,
                  "Do you want to update BAPLIE file for current changes!");
        EXPECT_EQ(mapping.FieldName(), "Carrier");
        EXPECT_FALSE(mapping.SaveEnabled());
        EXPECT_EQ(F(1, FieldDischargePort), c.port);
        EXPECT_EQ(mapping.Saved(), c.saved);
    }
    // Nothing pending: no question.
    const std::size_t asked = ui.Messages().size();
    mapping.ChooseField(1);
    EXPECT_EQ(ui.Messages().size(), asked);
    EXPECT_EQ(mapping.FieldName(), "Load Port");
}

}  // namespace
}  // namespace quaymark::test
