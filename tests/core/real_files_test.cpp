/*
 * Decodes public BAPLIE files from a shared data folder through OpenPlan. Each file goes into a
 * fresh Workspace in a temporary folder, with a recording UI. A parameterised test checks each
 * file's container count, and a pair test compares a one-line copy with a line-fed copy through
 * their JSON dumps. Two tests check header lines, unit fields, a blocked slot and the read report
 * of one small example. Each test skips when its file is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "decode_fixture.h"
#include "export/plan_dump.h"
#include "platform/file_helpers.h"
#include "recording_ui.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

// Public BAPLIE files kept beside the project; the tests skip without them.
std::filesystem::path SharedPlan(const char* name) {
    // QUAYMARK_SHARED_DATA names the data root, and the files sit in its baplie subfolder.
    return std::filesystem::path(QUAYMARK_SHARED_DATA) / "baplie" / name;
}

// Pairs a file name with the number of containers it must decode to.
struct KnownPlan {
    const char* name;
    int containers;
};

class RealFiles : public ::testing::TestWithParam<KnownPlan> {};

TEST_P(RealFiles, DecodeWithTheKnownContainerCount) {
    const auto path = SharedPlan(GetParam().name);
    // GTEST_SKIP reports the test as skipped rather than failed.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
    TempFolder folder;
    Workspace workspace(folder.Path());
    RecordingUi ui;
    SessionUi session = ui.Ui();
    // Passes nullptr for the recent-files list, and only the report is kept.
    auto result = OpenPlan(workspace, session, path.string(), nullptr).report;
    EXPECT_EQ(workspace.store.ContainerCount(), GetParam().containers);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
}

INSTANTIATE_TEST_SUITE_P(
    PublicFiles, RealFiles,
    ::testing::Values(KnownPlan{"php-edifact__edifact__D95BBAPLIE_oneline.edi", 2799},
                      KnownPlan{"php-edifact__edifact__D95BBAPLIE_lf.edi", 2799},
                      KnownPlan{"OpenShipping__edi-convert__job_43005_input_Release_data.edi",
                                5609},
                      KnownPlan{"OpenShipping__edi-convert__HKG_to_TAG_EDI.edi", 1119},
                      KnownPlan{"EdiFabric__EDIFACT.NET__Bayplan.edi", 1},
                      KnownPlan{"xlate__staedi__baplie-test.edi", 1}));

TEST(RealFilePair, OneLineAndLineFedCopiesDecodeToTheSameContainers) {
    const auto oneLine = SharedPlan("php-edifact__edifact__D95BBAPLIE_oneline.edi");
    const auto lineFed = SharedPlan("php-edifact__edifact__D95BBAPLIE_lf.edi");
    if (!std::filesystem::exists(oneLine) || !std::filesystem::exists(lineFed)) GTEST_SKIP();
    TempFolder folder;
    Workspace workspace(folder.Path());
    RecordingUi ui;
    SessionUi session = ui.Ui();
    OpenPlan(workspace, session, oneLine.string(), nullptr);
    // The second open reuses the same workspace, so the dumps are equal only if it replaces the
    // first plan's containers rather than adding to them.
    const std::string first = DumpJson(workspace.store, "");
    OpenPlan(workspace, session, lineFed.string(), nullptr);
    EXPECT_EQ(DumpJson(workspace.store, ""), first);
}

TEST(RealFileHeader, CenturyDatesAndCarrierOfTheBaplieThreeExample) {
    const auto path = SharedPlan("EdiFabric__EDIFACT.NET__Bayplan.edi");
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
    TempFolder folder;
    Workspace workspace(folder.Path());
    RecordingUi ui;
    SessionUi session = ui.Ui();
    OpenPlan(workspace, session, path.string(), nullptr);
    const auto& header = workspace.store.HeaderInfo();
    // HeaderInfo lines are read at fixed positions, each pairing a label with its value; the dates
    // are built with DateAndTime from full years.
    EXPECT_EQ(header[2], "Time of preparation : " + DateAndTime(2013, 4, 30, 11, 59));
    EXPECT_EQ(header[13], "Message compilation time : " + DateAndTime(2013, 4, 13, 9, 59));
    EXPECT_EQ(header[20], "Departure time : " + DateAndTime(2013, 4, 30, 10, 48));
    EXPECT_EQ(header[22], "Carrier code : HLC");
}

// The SMDG 3.1 example: one unit, and a location lost to its over-height.
TEST(RealFileUnits, TheBaplieThreeExampleHasOneUnitAndOneBlockedSlot) {
    const auto path = SharedPlan("EdiFabric__EDIFACT.NET__Bayplan.edi");
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
    TempFolder folder;
    Workspace workspace(folder.Path());
    RecordingUi ui;
    SessionUi session = ui.Ui();
    const ReadReport report = OpenPlan(workspace, session, path.string(), nullptr).report;
    const CargoStore& store = workspace.store;
    ASSERT_EQ(store.ContainerCount(), 1);
    EXPECT_EQ(store.Field(1, FieldSlot), "0200688");
    EXPECT_EQ(store.Field(1, FieldContainerId), "SUDU1234569");
    EXPECT_EQ(store.Field(1, FieldType), "42U0");
    EXPECT_EQ(store.Field(1, FieldWeight), "22600");
    EXPECT_EQ(store.Field(1, FieldCarrier), "HSD");
    EXPECT_EQ(store.Field(1, FieldOverHeight), "92CMT");
    EXPECT_EQ(store.Field(1, FieldHeight), "OOG");
    // Exactly one location is recorded as blocked, with reason LOST.
    ASSERT_EQ(store.BlockedSlots().size(), 1u);
    EXPECT_EQ(store.BlockedSlots()[0].slot, "0200690");
    EXPECT_EQ(store.BlockedSlots()[0].reason, "LOST");
    EXPECT_EQ(store.BlockedSlots()[0].blockedBy, "SUDU123459");
    EXPECT_EQ(store.HeaderInfo()[23], "Id of transport: 9354351");
    EXPECT_EQ(store.HeaderInfo()[25], "Vessel name : ANINA");
    EXPECT_EQ(report.version, "BAPLIE 3.1 (D.13B)");
    // No weight in this file is taken from a VGM.
    EXPECT_EQ(report.weightsFromVgm, 0);
    // Its UNT declares one segment fewer than it holds.
    EXPECT_EQ(report.errorLines, 1);
}

}  // namespace
}  // namespace quaymark::test
