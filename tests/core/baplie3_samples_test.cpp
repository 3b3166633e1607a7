/*
 * Runs each team BAPLIE sample through the full open path and compares the store, the blocked
 * slots, the header lines and the summary with the sample's JSON of expected values. Each test is
 * parameterised by a sample name, the version text the summary must show, and whether the sample
 * is 3.x. Only 3.x samples get the description checks for every dangerous-goods entry. Each test
 * first checks that the sample's .edi file exists and skips when it is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "decode_fixture.h"
#include "json_value.h"
#include "platform/file_helpers.h"
#include "platform/numbers.h"

namespace quaymark::test {
namespace {

// The team's BAPLIE samples, each with the JSON of what a correct reader
// extracts; the tests skip without them.
std::filesystem::path Sample(const std::string& name) {
    // Samples live under the shared data root in baplie3/samples, as name.edi with a matching
    // name.json.
    return std::filesystem::path(QUAYMARK_SHARED_DATA) / "baplie3" / "samples" / name;
}

// One sample under test, with the version string checked against the report and the summary pane.
struct SampleCase {
    const char* name;
    const char* version;  // as the decode summary names it
    bool version3;
};

// Decode fixture for opening and reading fields, parameterised by the sample case.
class Baplie3Samples : public DecodeFixture, public ::testing::WithParamInterface<SampleCase> {
  protected:
    JsonValue Expected() {
        const auto path = Sample(std::string(GetParam().name) + ".json");
        return JsonValue::Parse(ReadFile(path.string(), 1 << 20).bytes);
    }
    // Only the .edi file is checked, so a sample with an .edi and no .json would fail rather than
    // skip.
    bool Present() const {
        return std::filesystem::exists(Sample(std::string(GetParam().name) + ".edi"));
    }
    OpenPlanResult OpenSample() {
        return Open(Sample(std::string(GetParam().name) + ".edi").string());
    }
};

// A stored number ("24500.5", "30CMT") against the expected value.
void ExpectNumber(std::string_view field, const JsonValue& expected, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(field.empty());
    // Only the number at the start is compared, so "30CMT" against 30 passes whatever unit
    // follows.
    EXPECT_DOUBLE_EQ(LeadingNumber(field), expected.Number());
}

bool DescriptionHas(std::string_view description, const std::string& text) {
    return description.find(text) != std::string_view::npos;
}

TEST_P(Baplie3Samples, EveryUnitHasTheExpectedFields) {
    if (!Present()) GTEST_SKIP() << "samples not present";
    const JsonValue expected = Expected();
    ASSERT_EQ(OpenSample().report.outcome, ReadOutcome::Loaded);
    const JsonValue& units = expected["equipment"];
    ASSERT_EQ(Count(), static_cast<int>(units.size()));
    for (std::size_t i = 0; i < units.size(); ++i) {
        const JsonValue& unit = units[i];
        const int n = static_cast<int>(i) + 1;
        SCOPED_TRACE("unit " + unit["id"].Text());
        EXPECT_EQ(F(n, FieldSlot), unit["slot"].Text());
        EXPECT_EQ(F(n, FieldBay), unit["bay"].Text());
        EXPECT_EQ(F(n, FieldRow), unit["row"].Text());
        EXPECT_EQ(F(n, FieldTier), unit["tier"].Text());
        const bool breakBulk = unit["kind"].Text() == "BB";
        // Break bulk ids are stored with a "BB " prefix before the JSON id.
        EXPECT_EQ(F(n, FieldContainerId), (breakBulk ? "BB " : "") + unit["id"].Text());
        EXPECT_EQ(F(n, FieldType), unit["iso"].IsNull() ? "" : unit["iso"].Text());
        const std::string& fullEmpty = unit["full_empty"].Text();
        // JSON "full" maps to "Full" and "empty" to "MT"; any other value expects an empty field.
        EXPECT_EQ(F(n, FieldLoaded), fullEmpty == "full"    ? "Full"
                                     : fullEmpty == "empty" ? "MT"
                                                            : "");
        EXPECT_EQ(F(n, FieldCarrier), unit["operator"].Text());
        EXPECT_EQ(F(n, FieldLoadPort), unit["pol"].Text());
        EXPECT_EQ(F(n, FieldDischargePort), unit["pod"].Text());
        // Delivery port and goods are optional in the JSON and are only checked when present.
        if (unit.Has("delivery")) {
            EXPECT_EQ(F(n, FieldDeliveryPort), unit["delivery"].Text());
        }
        if (unit.Has("goods")) {
            EXPECT_EQ(F(n, FieldCommodity), unit["goods"].Text());
        }

        ExpectNumber(F(n, FieldWeight), unit["weight_kg"], "weight");
        const std::string& source = unit["weight_source"].Text();
        // A weight from any source other than WT must be named in parentheses in the description,
        // for example "(VGM)".
        if (source != "WT") {
            EXPECT_TRUE(DescriptionHas(F(n, FieldDescription), "(" + source + ")"));
        }

        if (unit["temperature"].IsNull()) {
            // A unit without a temperature must have an empty setting, not a zero.
            EXPECT_EQ(F(n, FieldSetting), "");
        }
        if (!unit["temperature"].IsNull()) {
            ExpectNumber(F(n, FieldSetting), unit["temperature"]["value"], "setting");
            // The setting is stored as the number, a colon and the unit, for example "-18:CEL".
            EXPECT_TRUE(F(n, FieldSetting).ends_with(":" + unit["temperature"]["unit"].Text()));
        }
        if (unit.Has("temperature_range")) {
            const JsonValue& range = unit["temperature_range"];
            EXPECT_EQ(Dg(n, DgTempUnit), range["unit"].Text());
            ExpectNumber(Dg(n, DgTempMinimum), range["min"], "minimum");
            ExpectNumber(Dg(n, DgTempMaximum), range["max"], "maximum");
        }
        if (unit.Has("oog")) {
            const JsonValue& oog = unit["oog"];
            // JSON side names map to their stored fields; each side given must hold its number
            // followed by the OOG unit, and any OOG unit has "OOG" as its height.
            const std::pair<const char*, int> sides[] = {{"front", FieldOverSizeFront},
                                                         {"back", FieldOverSizeAft},
                                                         {"right", FieldOverSizeRight},
                                                         {"left", FieldOverSizeLeft},
                                                         {"height", FieldOverHeight}};
            for (const auto& [side, field] : sides) {
                if (!oog.Has(side)) continue;
                ExpectNumber(F(n, field), oog[side], side);
                EXPECT_TRUE(F(n, field).ends_with(oog["unit"].Text()));
            }
            EXPECT_EQ(F(n, FieldHeight), "OOG");
        }
        if (unit.Has("handling")) {
            // Only the last handling entry is compared; a ZZZ code carries no code to check, only
            // its text.
            const JsonValue& last = unit["handling"][unit["handling"].size() - 1];
            if (last["code"].Text() != "ZZZ") {
                EXPECT_TRUE(F(n, FieldHandlingCodes).ends_with(last["code"].Text()));
            }
            if (!last["text"].IsNull()) {
                EXPECT_EQ(F(n, FieldHandlingInstructions), last["text"].Text());
            }
        }
        if (!unit.Has("dg")) {
            EXPECT_EQ(F(n, FieldClass), "");
            // Without dangerous goods there is nothing more to check for this unit.
            continue;
        }
        // The fields keep the last entry; a 3.x description keeps every one.
        const JsonValue& entries = unit["dg"];
        const JsonValue& last = entries[entries.size() - 1];
        EXPECT_EQ(F(n, FieldClass), last["class"].Text());
        EXPECT_EQ(Dg(n, DgUnNumber), last["un"].Text());
        EXPECT_EQ(Dg(n, DgEmsNumber), last["ems"].Text());
        if (!last["flashpoint"].IsNull()) {
            ExpectNumber(Dg(n, DgFlashPoint), last["flashpoint"]["value"], "flash point");
            EXPECT_EQ(Dg(n, DgFlashPointUnit), last["flashpoint"]["unit"].Text());
        }
        // The 2.2 sample stops here: only the last entry's class, UN, EMS and flash point are
        // stored for it.
        if (!GetParam().version3) continue;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const JsonValue& entry = entries[e];
            // Each entry must appear in the description as "class C  UN N", with two blanks before
            // UN.
            EXPECT_TRUE(DescriptionHas(F(n, FieldDescription), "class " + entry["class"].Text() +
                                                                   "  UN " + entry["un"].Text()));
            if (entry.Has("psn")) {
                EXPECT_TRUE(DescriptionHas(F(n, FieldDescription), entry["psn"].Text()));
            }
        }
        if (last.Has("net_weight_kg"))
            ExpectNumber(Dg(n, DgNetWeight), last["net_weight_kg"], "net");
        const std::string& name =
            last.Has("technical_name") ? last["technical_name"].Text() : last["psn"].Text();
        EXPECT_EQ(Dg(n, DgTechnicalName), name);
        if (last.Has("labels")) {
            // Only the first two labels have fields of their own.
            EXPECT_EQ(Dg(n, DgLabel1), last["labels"][0].Text());
            EXPECT_EQ(Dg(n, DgLabel2), last["labels"][1].Text());
        }
    }
}

TEST_P(Baplie3Samples, BlockedLocationsAreKeptApartFromTheContainers) {
    if (!Present()) GTEST_SKIP() << "samples not present";
    const JsonValue expected = Expected();
    OpenSample();
    const JsonValue& blocked = expected["blocked_locations"];
    const auto& kept = workspace.store.BlockedSlots();
    ASSERT_EQ(kept.size(), blocked.size());
    for (std::size_t i = 0; i < blocked.size(); ++i) {
        SCOPED_TRACE(blocked[i]["slot"].Text());
        EXPECT_EQ(kept[i].slot, blocked[i]["slot"].Text());
        // Bay, row and tier of a blocked slot, joined, must rebuild the whole slot text.
        EXPECT_EQ(
            std::string(kept[i].Bay()) + std::string(kept[i].Row()) + std::string(kept[i].Tier()),
            blocked[i]["slot"].Text());
        EXPECT_EQ(kept[i].reason, blocked[i]["reason"].Text());
        EXPECT_EQ(kept[i].blockedBy,
                  blocked[i]["caused_by"].IsNull() ? "" : blocked[i]["caused_by"].Text());
    }
    // A "?" discharge port would be a record with no LOC+11, so blocked locations must not have
    // created container records.
    for (int n = 1; n <= Count(); ++n) EXPECT_NE(F(n, FieldDischargePort), "?");
}

TEST_P(Baplie3Samples, TheHeaderAndSummaryNameWhatWasRead) {
    if (!Present()) GTEST_SKIP() << "samples not present";
    const JsonValue expected = Expected();
    const ReadReport report = OpenSample().report;
    const JsonValue& header = expected["header"];
    const auto& lines = workspace.store.HeaderInfo();
    // Header lines sit at fixed indices of the header info, each as a label, " : " and the value.
    EXPECT_EQ(lines[15], "Discharge voyage number : " + header["discharge_voyage"].Text());
    EXPECT_EQ(lines[26], "Loading voyage number : " + header["loading_voyage"].Text());
    EXPECT_EQ(lines[22], "Carrier code : " + header["carrier"].Text());
    EXPECT_EQ(lines[25], "Vessel name : " + header["vessel_name"].Text());
    // The vessel id line may end with " : " or ": " before the id, and either form passes.
    EXPECT_TRUE(lines[23].ends_with(" : " + header["vessel_id"].Text()) ||
                lines[23].ends_with(": " + header["vessel_id"].Text()));
    EXPECT_EQ(lines[11], "Document number : " + header["document_id"].Text());
    if (header.Has("prepared")) {
        EXPECT_EQ(lines[27], header["prepared"].Text());
    }

    int verified = 0;
    for (std::size_t i = 0; i < expected["equipment"].size(); ++i)
        verified += expected["equipment"][i]["weight_source"].Text() == "VGM";
    EXPECT_EQ(report.version, GetParam().version);
    EXPECT_EQ(report.weightsFromVgm, verified);
    EXPECT_EQ(report.errorLines, 0);
    const std::string summary = ui.SummaryPane();
    EXPECT_NE(summary.find("Version : " + std::string(GetParam().version) + "\r\n"),
              std::string::npos);
    EXPECT_NE(summary.find("Weights from VGM : " + std::to_string(verified) + "\r\n"),
              std::string::npos);
    const std::size_t blocked = expected["blocked_locations"].size();
    // The blocked-slots line must appear in the summary exactly when the sample has blocked
    // locations.
    EXPECT_EQ(summary.find("Blocked slots : ") != std::string::npos, blocked > 0);
    if (blocked > 0) {
        EXPECT_NE(summary.find("Blocked slots : " + std::to_string(blocked) + "\r\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TeamSamples, Baplie3Samples,
    ::testing::Values(SampleCase{"s1_full_empty_reefer_45", "BAPLIE 3.1 (D.13B)", true},
                      SampleCase{"s2_dg_oog_bb_blocked", "BAPLIE 3.1 (D.13B)", true},
                      SampleCase{"s3_una_custom_separators", "BAPLIE 3.1 (D.13B)", true},
                      SampleCase{"s4_oneline_bundle_tbn_soc", "BAPLIE 3.1 (D.13B)", true},
                      SampleCase{"s5_baplie22_vgm_only", "BAPLIE 2.2 (D.95B)", false}),
    [](const auto& info) { return std::string(info.param.name).substr(0, 2); });

}  // namespace
}  // namespace quaymark::test
