/*
 * Tests the text and caption shown in a container's own window, built from containers decoded
 * through the decode fixture. Each segment list is decoded into the workspace store, and the
 * window text is read back for container 1. The dangerous-goods block depends on a class being
 * present, while the temperature range lines show without one.
 */
#include "session/container_window_text.h"

#include <gtest/gtest.h>

#include <string>

#include "decode_fixture.h"

namespace quaymark::test {
namespace {

using ContainerWindow = DecodeFixture;

// Text after the first CRLF of the stored description; the expected window text embeds it.
std::string DescriptionAfterFirstLine(std::string_view description) {
    return std::string(description.substr(description.find("\r\n") + 2));
}

TEST_F(ContainerWindow, DangerousReeferText) {
    // One container with a class, a temperature setting, a flash point and a range, so every
    // optional block of the text appears.
    Decode(Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22R1+++5", "MEA+WT++KGM:12000",
                    "LOC+11+NLRTM", "LOC+9+SGSIN", "NAD+CA+MSK", "FTX+AAA+++TOYS", "TMP+2+-18:CEL",
                    "DGS+IMD+3+1203+23:CEL", "RNG+5+CEL:-5:5"}));
    ASSERT_EQ(Count(), 1);
    const auto& store = workspace.store;
    const std::string description = DescriptionAfterFirstLine(F(1, FieldDescription));
    ASSERT_FALSE(description.empty());
    // The flash point and the range each come with their own units line, so "Measure units : CEL"
    // appears twice.
    EXPECT_EQ(ContainerWindowText(store, workspace.reference, 1),
              "Container Id : ABCU1234567\r\n"
              "Bay : 001\r\n"
              "Slot : 0010182\r\n"
              "Type : 22R1\r\n"
              "Size : 20\r\n"
              "Weight : 12000\r\n"
              "Class : 3\r\n"
              "Cargo status: Full\r\n"
              "Temperature setting : -18:CEL\r\n"
              "\r\n"
              "Load port : SGSIN   Singapore\r\n"
              "Discharge port : NLRTM   Rotterdam\r\n"
              "Optional ports : \r\n"
              "Carrier : MSK\r\n"
              "Commodity : TOYS\r\n"
              "\r\n"
              "Dangerous cargo container specifications\r\n"
              "Hazard Code : 3\r\n"
              "UN Number : 1203\r\n"
              "Flash Point : 23\r\n"
              "Measure units : CEL\r\n"
              "Measure units : CEL\r\n"
              "Minimum range : -5\r\n"
              "Maximum range : 5\r\n" +
                  description +
                  "Description : \r\n"
                  "Container type : 22R1\r\n"
                  "Lenght : 6058 mm,   20 FT\r\n"
                  "Height : 2591 mm,   8'6 FT\r\n"
                  "Width : 2438 mm\r\n"
                  "GroupType : RF\r\n"
                  "\r\n"
                  "Refrigerated");
    // The caption is the slot, a dash, then the container id.
    EXPECT_EQ(ContainerWindowCaption(store, 1), "0010182 - ABCU1234567");
}

TEST_F(ContainerWindow, WithoutClassOnlyTheTemperatureRangeLinesShow) {
    Decode(Message(
        {"LOC+147+0010182", "EQD+CN+ABCU1234567+22R1+++5", "LOC+11+XXXXX", "RNG+5+CEL:-5:5"}));
    // A UN number alone, with no class, must not bring in the dangerous-goods block.
    workspace.store.SetDgField(1, DgUnNumber, "1203");
    const std::string text = ContainerWindowText(workspace.store, workspace.reference, 1);
    EXPECT_EQ(text.find("Dangerous cargo"), std::string::npos);
    EXPECT_EQ(text.find("UN Number"), std::string::npos);
    EXPECT_NE(
        text.find("\r\n\r\nMeasure units : CEL\r\nMinimum range : -5\r\nMaximum range : 5\r\n"),
        std::string::npos);
    // An unknown port is named by its code.
    EXPECT_NE(text.find("Discharge port : XXXXX   XXXXX\r\n"), std::string::npos);
    // Only one container was decoded, so asking for number 2 gives an empty text.
    EXPECT_EQ(ContainerWindowText(workspace.store, workspace.reference, 2), "");
}

}  // namespace
}  // namespace quaymark::test
