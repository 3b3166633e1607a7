/*
 * Checks how the decoder turns container segments of a stowage message into stored containers,
 * using DecodeFixture. Message wraps segments in a header and trailer, Decode runs the reader, and
 * F and Dg read general and dangerous-goods fields of container n, counted from 1. Each LOC+147
 * stowage cell opens a new container, and the segments up to the next cell fill its fields and
 * append lines to its description. Finishing rules then apply to every container, the last one
 * included.
 */
#include "decode_fixture.h"

namespace quaymark::test {
namespace {

using ContainerSegments = DecodeFixture;

TEST_F(ContainerSegments, ReeferGroupFillsEveryField) {
    // The slot splits into bay 012, row 03 and tier 84. The type code 45R1 yields size 40, height
    // 9'6 and group RF, and status 5 yields Full. The carrier is the first component of NAD+CA.
    auto result = Decode(Message({"LOC+147+0120384::5", "LOC+9+NLRTM", "LOC+11+SGSIN",
                                  "MEA+WT++KGM:22500", "TMP+2+-18:CEL", "RNG+5+CEL:-20:-16",
                                  "EQD+CN+ABCU1234567+45R1+++5", "NAD+CA+XYZ:172:20"}));
    ASSERT_EQ(result.outcome, ReadOutcome::Loaded);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(F(1, FieldSlot), "0120384");
    EXPECT_EQ(F(1, FieldBay), "012");
    EXPECT_EQ(F(1, FieldRow), "03");
    EXPECT_EQ(F(1, FieldTier), "84");
    EXPECT_EQ(F(1, FieldLoadPort), "NLRTM");
    EXPECT_EQ(F(1, FieldDischargePort), "SGSIN");
    EXPECT_EQ(F(1, FieldWeight), "22500");
    EXPECT_EQ(F(1, FieldSetting), "-18:CEL");
    EXPECT_EQ(Dg(1, DgTempUnit), "CEL");
    EXPECT_EQ(Dg(1, DgTempMinimum), "-20");
    EXPECT_EQ(Dg(1, DgTempMaximum), "-16");
    EXPECT_EQ(F(1, FieldContainerId), "ABCU1234567");
    EXPECT_EQ(F(1, FieldType), "45R1");
    EXPECT_EQ(F(1, FieldSize), "40");
    EXPECT_EQ(F(1, FieldHeight), "9'6");
    EXPECT_EQ(F(1, FieldGroupType), "RF");
    EXPECT_EQ(F(1, FieldLoaded), "Full");
    EXPECT_EQ(F(1, FieldCarrier), "XYZ");
    // The ":5" qualifier of the cell selects the ISO format line, and TMP adds a transport
    // temperature line.
    EXPECT_EQ(F(1, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\nTransport temperature : -18:CEL\r\n");
    // UNH + 8 container segments + UNT, declared exactly.
    EXPECT_EQ(result.errorLines, 0);
}

TEST_F(ContainerSegments, StowageCellIsCutAsGiven) {
    struct Case {
        const char* segment;
        const char* slot;
        const char* bay;
        const char* row;
        const char* tier;
        const char* formatLine;
    };
    // The slot is the last seven characters, zero-padded. The bay is the first three characters of
    // the raw cell, the row characters four and five, and the tier the last two; so "10182" gives
    // bay 101, row 82 and tier 82. Qualifier 5 or none gives ISO, 87 gives RoRo, and ZZZ gives
    // mutually defined.
    const Case cases[] = {
        {"LOC+147+0010182:9711:5", "0010182", "001", "01", "82", "Stowage cell ISO format BBBRRTT"},
        {"LOC+147+10182", "0010182", "101", "82", "82", "Stowage cell ISO format BBBRRTT"},
        {"LOC+147+120010182::87", "0010182", "120", "01", "82",
         "Stowage cell RoRo format  DDBBBRRTT"},
        {"LOC+147+0010182::ZZZ", "0010182", "001", "01", "82", "Stowage cell mutually defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        Decode(Message({c.segment, "LOC+11+NLRTM"}));
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(F(1, FieldSlot), c.slot);
        EXPECT_EQ(F(1, FieldBay), c.bay);
        EXPECT_EQ(F(1, FieldRow), c.row);
        EXPECT_EQ(F(1, FieldTier), c.tier);
        EXPECT_EQ(F(1, FieldDescription), std::string(c.formatLine) + "\r\n");
    }
}

TEST_F(ContainerSegments, FinishingRulesApplyToEveryContainerIncludingTheLast) {
    // A full reefer without TMP becomes "Dry reefer". An empty one (status 4) gets no setting and
    // MT. A missing LOC+11 gives "?". The third container ends the message, so these rules must
    // also run after the last segment.
    Decode(
        Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+45R1+++5",  // full reefer, no TMP, no port
                 "LOC+147+0010282", "EQD+CN+ABCU1234568+45R1+++4",  // empty reefer
                 "LOC+147+0010382", "LOC+11+NLRTM", "EQD+CN+ABCU1234569+45R1+++5"}));
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(F(1, FieldSetting), "Dry reefer");
    EXPECT_EQ(F(1, FieldDischargePort), "?");
    EXPECT_EQ(F(2, FieldSetting), "");
    EXPECT_EQ(F(2, FieldLoaded), "MT");
    EXPECT_EQ(F(2, FieldDischargePort), "?");
    EXPECT_EQ(F(3, FieldSetting), "Dry reefer");
    EXPECT_EQ(F(3, FieldDischargePort), "NLRTM");
}

TEST_F(ContainerSegments, EquipmentCodesUnknownToTheTablesStandForThemselves) {
    Decode(Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+45G1+++5", "LOC+147+0010282",
                    "EQD+CN+ABCU1234568+93X7++2+4"}));
    EXPECT_EQ(F(1, FieldSize), "40");
    EXPECT_EQ(F(1, FieldGroupType), "GP");
    EXPECT_EQ(F(2, FieldSize), "9");
    EXPECT_EQ(F(2, FieldHeight), "3");
    EXPECT_EQ(F(2, FieldGroupType), "X7");
    EXPECT_EQ(F(2, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\nEquipment status : Export");
}

TEST_F(ContainerSegments, OutOfGaugeHeightWhetherDimComesBeforeOrAfterEqd) {
    // DIM marks the height OOG whether it comes before or after EQD. Qualifier 9 fills over-height
    // and 7 over-size-right, with the value joined directly to the unit. DIM+1 writes its three
    // values, with two spaces before the unit, into OverHeight, OverSizeAft and OverSizeFront, and
    // also as gross dimension lines.
    Decode(Message({"LOC+147+0010182", "DIM+9+CMT:::35", "EQD+CN+ABCU1234567+22G1+++5",  //
                    "LOC+147+0010282", "EQD+CN+ABCU1234568+22G1+++5", "DIM+7+CMT::20",
                    "LOC+147+0010382", "DIM+1+CMT:1250:250:300", "EQD+CN+ABCU1234569+42P1+++5"}));
    EXPECT_EQ(F(1, FieldHeight), "OOG");
    EXPECT_EQ(F(1, FieldOverHeight), "35CMT");
    EXPECT_EQ(F(2, FieldHeight), "OOG");
    EXPECT_EQ(F(2, FieldOverSizeRight), "20CMT");
    EXPECT_EQ(F(3, FieldOverHeight), "1250  CMT");
    EXPECT_EQ(F(3, FieldOverSizeAft), "250  CMT");
    EXPECT_EQ(F(3, FieldOverSizeFront), "300  CMT");
    EXPECT_EQ(F(3, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\nGross Dimensions\r\nLenght : 1250  CMT\r\n"
              "Width : 250  CMT\r\nHeight : 300  CMT\r\n");
}

TEST_F(ContainerSegments, FreeTextQualifiers) {
    // Each HAN code is appended to the handling codes and adds its own description line, while the
    // instruction text keeps the last code's text. AAC splits into additional info, net weight and
    // reference, AAD gives the technical name, and AAA's first component is the commodity. The SIN
    // value is worded on the first container but stays raw on the second.
    Decode(Message({"LOC+147+0010182", "FTX+HAN+++OD", "FTX+HAN+++KC", "FTX+SIN+++050",
                    "FTX+CLR+++XX", "FTX+AAC+++extra:120:REF7", "FTX+AAD+++ACETONE",
                    "LOC+147+0010282", "FTX+SIN+++060", "FTX+AAA+++MACHINE PARTS:1200"}));
    EXPECT_EQ(F(1, FieldHandlingCodes), "ODKC");
    EXPECT_EQ(F(1, FieldHandlingInstructions), "Keep cool");
    EXPECT_EQ(F(1, FieldSpecialInstructions), "Ventilation volume of flowing 050 m3/hour");
    EXPECT_EQ(F(1, FieldLoadingRemark), "XX");
    EXPECT_EQ(Dg(1, DgAdditionalInfo), "extra");
    EXPECT_EQ(Dg(1, DgNetWeight), "120");
    EXPECT_EQ(Dg(1, DgReference), "REF7");
    EXPECT_EQ(Dg(1, DgTechnicalName), "ACETONE");
    EXPECT_EQ(F(1, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\nHandling instructions :  On deck stowage\r\n"
              "Handling instructions :  Keep cool\r\n"
              "Special instructions : Ventilation volume of flowing 050 m3/hour\r\n"
              "Container loading remarks :  XX\r\n\r\n\r\n");
    EXPECT_EQ(F(2, FieldSpecialInstructions), "060");
    EXPECT_EQ(F(2, FieldCommodity), "MACHINE PARTS");
}

TEST_F(ContainerSegments, BreakBulkPiecesInheritThePortsOfTheFirst) {
    // EQD+BB prefixes the id with "BB ", sets the group to Bulk and takes the leading cell from
    // RFF+ET. A later piece with the same id copies the first piece's ports and starts its
    // description with "Break Bulk item".
    Decode(Message({"LOC+147+0010182", "LOC+9+NLRTM", "LOC+11+SGSIN", "EQD+BB+CARGO1",
                    "RFF+ET:0010182", "LOC+147+0010282", "EQD+BB+CARGO1"}));
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(F(1, FieldContainerId), "BB CARGO1");
    EXPECT_EQ(F(1, FieldGroupType), "Bulk");
    EXPECT_EQ(F(1, FieldLeadingCell), "0010182");
    EXPECT_EQ(F(2, FieldDischargePort), "SGSIN");
    EXPECT_EQ(F(2, FieldLoadPort), "NLRTM");
    EXPECT_EQ(F(2, FieldDescription), "Break Bulk item\r\nStowage cell ISO format BBBRRTT\r\n");
    EXPECT_NE(ui.MessagePane().find("Sender : "), std::string::npos);
}

TEST_F(ContainerSegments, EveryFurtherPieceOfABreakBulkItemPutsALineInFront) {
    Decode(
        Message({"LOC+147+0010182", "EQD+BB+CARGO1", "LOC+147+0010282", "EQD+BB+CARGO1", "EQA+RG+X",
                 "EQD+BB+CARGO1", "EQD+BB+CARGO1+++2", "LOC+147+0010382", "EQD+BB+CARGO2"}));
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(F(2, FieldDescription),
              "Break Bulk item\r\nBreak Bulk item\r\nBreak Bulk item\r\nStowage cell ISO format "
              "BBBRRTT\r\n"
              "Attached equipment : Reefer generator   X\r\nEquipment status : Export");
    EXPECT_EQ(F(3, FieldDescription), "Stowage cell ISO format BBBRRTT\r\n");
}

TEST_F(ContainerSegments, BreakBulkIsAnnouncedOncePerDecode) {
    // A segment made of a line break stops the decode before the header replaces the pane.
    Decode(Segments(
        {"UNB+X+Y", "LOC+147+0010182", "EQD+BB+A", "LOC+147+0010282", "EQD+BB+B", "\r\n"}));
    const std::string pane = ui.MessagePane();
    EXPECT_EQ(pane.find("Break bulk cargo detected"), pane.rfind("Break bulk cargo detected"));
    EXPECT_NE(pane.find("Break bulk cargo detected"), std::string::npos);
}

TEST_F(ContainerSegments, MeasurementsWithoutValueAreUnrecognised) {
    auto result =
        Decode(Message({"LOC+147+0010182", "MEA+WT++KGM", "MEA+VGM++KGM:21000", "LOC+11+NLRTM"}));
    EXPECT_EQ(result.unrecognisedCount, 1);
    // A WT without value leaves the weight to the verified gross mass.
    EXPECT_EQ(F(1, FieldWeight), "21000");
    EXPECT_NE(folder.Read("BError.Txt").find("1. Line 3: Unrecognized : MEA+WT++KGM\r\n"),
              std::string::npos);
}

TEST_F(ContainerSegments, SegmentsBeforeTheFirstContainerChangeNothingShown) {
    // Carrier, weight and goods that arrive before the first LOC+147 have no container to attach
    // to, so container 1 keeps them empty.
    Decode(Message(
        {"NAD+CA+XYZ", "MEA+WT++KGM:1000", "FTX+AAA+++GOODS", "LOC+147+0010182", "LOC+11+NLRTM"}));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(F(1, FieldCarrier), "");
    EXPECT_EQ(F(1, FieldWeight), "");
    EXPECT_EQ(F(1, FieldCommodity), "");
    EXPECT_EQ(F(1, FieldDescription), "Stowage cell ISO format BBBRRTT\r\n");
}

TEST_F(ContainerSegments, DangerousGoodsLastSegmentWins) {
    // The second DGS overwrites class, hazard code and UN number. Its absent elements leave the
    // page, flash point, packing group, EMS, MFAG, hazard cards and label from the first. The
    // first DGS maps element 2 to hazard code and page, 3 to UN number, 4 to flash point and unit,
    // 5 to packing group, 6 to EMS, 7 to MFAG, 9 to the upper and lower hazard cards, and 10 to
    // the label.
    Decode(Message({"LOC+147+0010182", "DGS+IMD+3:3034+1090+-20:CEL+II+F-E,S-D+310++33:1090+3",
                    "DGS+IMD+8+1830", "LOC+11+NLRTM"}));
    EXPECT_EQ(F(1, FieldClass), "8");
    EXPECT_EQ(Dg(1, DgHazardCode), "8");
    EXPECT_EQ(Dg(1, DgImdgPage), "3034");
    EXPECT_EQ(Dg(1, DgUnNumber), "1830");
    EXPECT_EQ(Dg(1, DgFlashPoint), "-20");
    EXPECT_EQ(Dg(1, DgFlashPointUnit), "CEL");
    EXPECT_EQ(Dg(1, DgPackingGroup), "II");
    EXPECT_EQ(Dg(1, DgEmsNumber), "F-E,S-D");
    EXPECT_EQ(Dg(1, DgMfagNumber), "310");
    EXPECT_EQ(Dg(1, DgHazardCardUpper), "33");
    EXPECT_EQ(Dg(1, DgHazardCardLower), "1090");
    EXPECT_EQ(Dg(1, DgLabel1), "3");
}

TEST_F(ContainerSegments, DangerousGoodsLabelsAreTheComponentsOfElementTen) {
    struct Case {
        const char* dgs;
        const char* label1;
        const char* label2;
        const char* label3;
    };
    // Labels come only from element 10's components, in order. A one-component element 10 leaves
    // labels 2 and 3 empty.
    const Case cases[] = {
        {"DGS+IMD+3+1090+++++++3:6.1:8", "3", "6.1", "8"},
        {"DGS+IMD+2.3+2198+045:CEL+1+F-CS-U+16++8+2.3", "2.3", "", ""},
        // Element 11 is the packing instruction, not a label.
        {"DGS+IMD+3+1090++++++++P001", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dgs);
        Decode(Message({"LOC+147+0010182", c.dgs, "LOC+11+NLRTM"}));
        EXPECT_EQ(Dg(1, DgLabel1), c.label1);
        EXPECT_EQ(Dg(1, DgLabel2), c.label2);
        EXPECT_EQ(Dg(1, DgLabel3), c.label3);
    }
}

TEST_F(ContainerSegments, LocationsNameTheirPorts) {
    // LOC+5 and LOC+61 before the first cell go to the header info, named from the port table when
    // the code is known. LOC+83 is trimmed in the field but keeps its blanks in the description.
    // LOC+13 adds a transhipment line with the port name, and LOC+97 and LOC+88 are joined by " /
    // ".
    Decode(Message({"LOC+5+NLRTM", "LOC+61+XXABC", "LOC+147+0010182", "LOC+83+ DEHAM ",
                    "LOC+13+DEHAM", "LOC+97+BEANR", "LOC+88+FRLEH", "LOC+11+NLRTM"}));
    EXPECT_EQ(F(1, FieldDeliveryPort), "DEHAM");
    EXPECT_EQ(F(1, FieldOptionalPort), "BEANR / FRLEH");
    EXPECT_EQ(F(1, FieldDescription),
              "Stowage cell ISO format BBBRRTT\r\nPlace of delivery :  DEHAM \r\nTranshipment port "
              ": Hamburg\r\n");
    EXPECT_EQ(workspace.store.HeaderInfo()[18], "Place of departure : Rotterdam");
    EXPECT_EQ(workspace.store.HeaderInfo()[21], "Next port of call : XXABC");
}

}  // namespace
}  // namespace quaymark::test
