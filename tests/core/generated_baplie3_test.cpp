/*
 * Checks that a generated plan in the BAPLIE 3 layout decodes to the same containers as the same
 * generated cargo in the default layout. For each seed GeneratePlan runs twice with identical
 * options except version. Each result goes through the fixture's Decode into the workspace store.
 * DecodePlan copies out the store's fields, dangerous-goods fields, descriptions and header lines,
 * so both decodes can be compared after the store has been refilled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decode_fixture.h"
#include "plan_generator.h"

namespace quaymark::test {
namespace {

// One decoded plan, kept to compare with another.
struct DecodedPlan {
    ReadReport report;
    std::vector<std::vector<std::string>> fields;  // per container: fields then DG fields
    std::vector<std::string> descriptions;
    std::vector<std::string> header;
};

class GeneratedBaplie3 : public DecodeFixture {
  protected:
    // Must run right after Decode, since the next decode refills the same workspace store;
    // container numbers run from 1 to ContainerCount. The description is kept apart from the other
    // fields because it is compared line by line.
    DecodedPlan DecodePlan(const std::string& bytes) {
        DecodedPlan plan;
        plan.report = Decode(bytes);
        const CargoStore& store = workspace.store;
        for (int n = 1; n <= store.ContainerCount(); ++n) {
            std::vector<std::string> record;
            for (int f = 0; f < kFieldCount; ++f) {
                if (f != FieldDescription) record.emplace_back(store.Field(n, f));
            }
            for (int f = 0; f < kDgFieldCount; ++f) record.emplace_back(store.DgField(n, f));
            plan.fields.push_back(record);
            plan.descriptions.emplace_back(store.Field(n, FieldDescription));
        }
        plan.header.assign(store.HeaderInfo().begin(), store.HeaderInfo().end());
        return plan;
    }
};

// Splits on CRLF only. Text after the last CRLF, or a text with none, is dropped, so a
// description's last line is compared only when it ends with CRLF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(GeneratedBaplie3, TheSameCargoInBothLayoutsGivesTheSameContainers) {
    for (std::uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        PlanOptions options;
        options.containers = 700;
        options.seed = seed;
        const DecodedPlan two = DecodePlan(GeneratePlan(options));
        options.version = 3;
        const std::string bytes = GeneratePlan(options);
        // This marker shows that version 3 really produced a 3.1 message.
        ASSERT_NE(bytes.find("BAPLIE:D:13B:UN:SMDG31"), std::string::npos);
        const DecodedPlan three = DecodePlan(bytes);

        ASSERT_EQ(three.report.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(three.report.version, "BAPLIE 3.1 (D.13B)");
        EXPECT_EQ(three.report.errorLines, 0);
        EXPECT_EQ(three.report.unrecognisedCount, 0);
        ASSERT_EQ(three.fields.size(), two.fields.size());
        ASSERT_EQ(two.fields.size(), 700u);
        for (std::size_t i = 0; i < two.fields.size(); ++i) {
            SCOPED_TRACE(two.fields[i][FieldContainerId]);
            EXPECT_EQ(three.fields[i], two.fields[i]);
            // 3.x orders a unit's segments differently and names more of them.
            const auto threeLines = Lines(three.descriptions[i]);
            for (const std::string& line : Lines(two.descriptions[i])) {
                if (line.empty()) continue;
                EXPECT_NE(std::find(threeLines.begin(), threeLines.end(), line), threeLines.end())
                    << line;
            }
        }
        // The message's version lines and the raw compilation time differ by layout.
        for (std::size_t line = 0; line < two.header.size(); ++line) {
            if (line == 8 || line == 10 || line == 27) continue;
            EXPECT_EQ(three.header[line], two.header[line]) << "header line " << line;
        }
        // Only the 3.x plan takes weights from VGM: more than 600 of the 700 containers, and none
        // in the default layout.
        EXPECT_GT(three.report.weightsFromVgm, 600);
        EXPECT_EQ(two.report.weightsFromVgm, 0);
    }
}

}  // namespace
}  // namespace quaymark::test
