/*
 * Handlers for the BAPLIE segments that describe one container, each given a SegmentContext for
 * the segment being read. Every handler first increments c.segmentCounter, then reads elements and
 * components through c and writes into the current container record: store fields, dangerous-goods
 * fields and description lines. A LOC+147 opens that record through StartContainer, so the later
 * segments of that location fill it, while LOC with qualifier 5 or 61 writes the store's codes and
 * header instead. Handlers return 0, or kHandlerFailed when MEA or TMP lacks a value it needs.
 */
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/segment_handlers.h"
#include "readers/segment_texts.h"

namespace quaymark {

namespace {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (auto part : parts) text += part;
    return text;
}

std::string_view PortName(SegmentContext& c, std::string_view code) {
    return c.reference.PortName(code);
}

// The record is opened first, so the format line and the cell belong to the new container. The
// agency in component 2 of element 2 chooses the format line: absent or 5 is ISO, 87 RoRo,
// anything else mutually defined.
void StowageCell(SegmentContext& c) {
    c.StartContainer();
    c.AppendDescriptionLine(StowageCellFormatLine(c.Component(2, 2)));
    if (auto cell = c.Component(2, 0)) WriteStowageCell(c, *cell);
}

}  // namespace

std::string_view StowageCellFormatLine(std::optional<std::string_view> agency) {
    if (!agency || *agency == "5") return "Stowage cell ISO format BBBRRTT";
    if (*agency == "87") return "Stowage cell RoRo format  DDBBBRRTT";
    return "Stowage cell mutually defined";
}

void WriteStowageCell(SegmentContext& c, std::string_view cell) {
    // The cell is cut as given: a short cell gives a padded slot but bay, row
    // and tier from its own characters, as users of such files expect.
    std::string padded = "00000000" + std::string(cell);
    // Example: "0120682" gives slot 0120682, bay 012, row 06 and tier 82; "1234" gives slot
    // 0001234, bay 123, row 4 and tier 34.
    c.SetField(FieldSlot, std::string_view(padded).substr(padded.size() - 7));
    c.SetField(FieldBay, cell.substr(0, 3));
    c.SetField(FieldRow, cell.size() > 3 ? cell.substr(3, 2) : std::string_view());
    // A one-character cell becomes its own tier; an empty one gives an empty tier.
    c.SetField(FieldTier, cell.substr(cell.size() >= 2 ? cell.size() - 2 : 0));
}

int bplLOC(SegmentContext& c) {
    ++c.segmentCounter;
    auto qualifier = c.Element(1);
    // Without a qualifier nothing is written, though the segment is still counted.
    if (!qualifier) return 0;
    if (*qualifier == "147") {
        StowageCell(c);
        return 0;
    }
    // Every qualifier but 147 needs a location code in component 0 of element 2.
    auto location = c.Component(2, 0);
    if (!location) return 0;
    const std::string_view q = *qualifier;
    if (q == "11" || q == "12") {
        c.SetField(FieldDischargePort, *location);
    } else if (q == "6" || q == "9") {
        c.SetField(FieldLoadPort, *location);
    } else if (q == "97") {
        c.SetGrowingField(FieldOptionalPort, *location);
    } else if (q == "83") {
        c.SetField(FieldDeliveryPort, TrimBlanks(*location));
        c.AppendDescriptionLine(Joined({"Place of delivery : ", PortName(c, *location)}));
    } else if (q == "13") {
        c.AppendDescriptionLine(Joined({"Transhipment port : ", PortName(c, *location)}));
    } else if (q == "76") {
        c.AppendDescriptionLine(Joined({"Original port of loading : ", PortName(c, *location)}));
    } else if (q == "152") {
        c.AppendDescriptionLine(Joined({"Next port of discarge: ", PortName(c, *location)}));
    } else if (q == "5") {
        c.store.Codes().departurePort.assign(*location);
        c.store.HeaderInfo()[18] = Joined({"Place of departure : ", PortName(c, *location)});
    } else if (q == "61") {
        c.store.Codes().nextPort.assign(*location);
        c.store.HeaderInfo()[21] = Joined({"Next port of call : ", PortName(c, *location)});
    } else {
        // Any other qualifier appends " / " and its code, so several such ports pile up in one
        // field.
        c.AppendField(FieldOptionalPort, Joined({" / ", *location}));
    }
    return 0;
}

int bplGID(SegmentContext& c) {
    ++c.segmentCounter;
    auto packageCode = c.Component(2, 1);
    // Without a package code nothing is written, not even the package count, which may itself be
    // empty.
    if (!packageCode) return 0;
    c.AppendDescriptionLine(Joined({"Number of packages : ", c.Component(2, 0).value_or("")}));
    c.AppendDescriptionLine(
        Joined({"Package type description : ", *packageCode, " = ", PackageText(*packageCode)}));
    return 0;
}

int bplGDS(SegmentContext& c) {
    ++c.segmentCounter;
    if (auto code = c.Component(1, 0))
        c.AppendDescriptionLine(Joined({"Commodity code : ", *code}));
    if (auto id = c.Component(1, 1)) c.AppendDescriptionLine(Joined({"Commodity Id No : ", *id}));
    if (auto nature = c.Element(3))
        c.AppendDescriptionLine(Joined({" Nature of cargo : ", *nature}));
    return 0;
}

int bplFTX(SegmentContext& c) {
    ++c.segmentCounter;
    // Called for every FTX, whatever its qualifier, before anything else is written.
    c.MarkFreeTextStart();
    // Texts come from components 0 to 2 of element 4; HAN, SIN, CLR and AAI write nothing without
    // component 0.
    const std::string_view q = c.ElementOrEmpty(1);
    auto t0 = c.Component(4, 0);
    auto t1 = c.Component(4, 1);
    auto t2 = c.Component(4, 2);
    if (q == "AAA") {
        if (t0) {
            c.SetFreeTextField(FieldCommodity, *t0);
            c.AppendDescriptionLine(Joined({"Description of goods : ", *t0}));
        }
        if (t1) c.AppendDescriptionLine(Joined({"Weight in Kg : ", *t1}));
    } else if (q == "HAN") {
        if (!t0) return 0;
        std::string_view text = HandlingText(*t0);
        // The raw code joins the handling codes while its looked-up text goes to the instructions
        // field.
        c.AppendField(FieldHandlingCodes, *t0);
        c.SetFreeTextField(FieldHandlingInstructions, text);
        c.AppendDescriptionLine(Joined({"Handling instructions :  ", text}));
    } else if (q == "SIN") {
        if (!t0) return 0;
        std::string text = SpecialInstructionText(*t0);
        c.SetFreeTextField(FieldSpecialInstructions, text);
        c.AppendDescriptionLine(Joined({"Special instructions : ", text}));
    } else if (q == "CLR") {
        if (!t0) return 0;
        std::string_view text = LoadingRemarkText(*t0);
        c.SetFreeTextField(FieldLoadingRemark, text);
        c.AppendDescriptionLine(Joined({"Container loading remarks :  ", text}));
    } else if (q == "AAI") {
        if (!t0) return 0;
        c.SetFreeTextField(FieldSpecialInformation, *t0);
        c.AppendDescriptionLine(Joined({"Special information : ", *t0}));
    } else if (q == "AAC") {
        // Each of the three AAC components fills its own dangerous-goods field; the empty
        // description line follows even when all are absent.
        if (t0) c.SetFreeTextDgField(DgAdditionalInfo, *t0);
        if (t1) c.SetFreeTextDgField(DgNetWeight, *t1);
        if (t2) c.SetFreeTextDgField(DgReference, *t2);
        c.AppendDescriptionLine("");
    } else if (q == "AAD") {
        if (t0) c.SetFreeTextDgField(DgTechnicalName, *t0);
        c.AppendDescriptionLine("");
    } else if (q == "ZZZ") {
        if (t0) c.AppendDescriptionLine(Joined({"Mutualy agreed : ", *t0}));
    } else {
        // An unknown qualifier writes only an empty description line.
        c.AppendDescriptionLine("");
    }
    return 0;
}

int bplMEA(SegmentContext& c) {
    ++c.segmentCounter;
    auto qualifier = c.Element(1);
    // A MEA without a qualifier fails; WT and TAR also fail when a value they need is absent,
    // while VGM and any other qualifier, AAE included, never fail.
    if (!qualifier) return kHandlerFailed;
    if (*qualifier == "WT") {
        auto value = c.Component(3, 1);
        if (!value) return kHandlerFailed;
        c.SetField(FieldWeight, c.Number(*value));
    } else if (*qualifier == "VGM") {
        // A VGM without a value is no weight, not a weight of 0.
        auto value = c.Component(3, 1);
        if (value && !value->empty()) c.Weights().verified.assign(c.Number(*value));
    } else if (*qualifier == "TAR") {
        auto value = c.Component(3, 1);
        auto unit = c.Component(3, 2);
        if (!value || !unit) return kHandlerFailed;
        // Unit and tare weight are joined by CR LF into one appended text.
        c.AppendDescription(
            Joined({"Weight measurment unit : ", *unit, "\r\n", "Tara weight : ", *value}));
    }
    return 0;
}

int bplDIM(SegmentContext& c) {
    ++c.segmentCounter;
    // Any DIM, even one without a qualifier, marks the container OOG, and WriteContainerEquipment
    // keeps that height.
    c.SetField(FieldHeight, "OOG");
    auto qualifier = c.Element(1);
    if (!qualifier) return 0;
    auto unit = c.Component(2, 0);
    auto length = c.Component(2, 1);
    auto width = c.Component(2, 2);
    auto height = c.Component(2, 3);
    struct OffStandard {
        std::string_view qualifier;
        int field;
        std::optional<std::string_view> value;
        std::string_view label;
    };
    const OffStandard sides[] = {
        {"5", FieldOverSizeFront, length, "Off-standard dim. Front : "},
        {"6", FieldOverSizeAft, length, "Off-standard dim. Back : "},
        {"7", FieldOverSizeRight, width, "Off-standard dim. Right : "},
        {"8", FieldOverSizeLeft, width, "Off-standard dim. Left : "},
        {"9", FieldOverHeight, height, "Off-standard dim. Top : "},
    };
    // Qualifiers 5 to 9 each take one value from the table; a match lacking that value or the unit
    // writes nothing and still ends the handler.
    for (const auto& side : sides) {
        if (*qualifier != side.qualifier) continue;
        if (side.value && unit) {
            std::string value = Joined({c.Number(*side.value), *unit});
            c.SetField(side.field, value);
            c.AppendDescriptionLine(Joined({side.label, value}));
        }
        return 0;
    }
    // Qualifiers 1 and 10 write whichever of length, width and height are present, each followed
    // by two blanks and the unit.
    if (*qualifier == "1" || *qualifier == "10") {
        const std::string u = Joined({"  ", unit.value_or("")});
        c.AppendDescriptionLine(*qualifier == "1" ? "Gross Dimensions"
                                                  : "Off standard dimensions (Non-ISO equipment)");
        if (length) {
            c.SetField(FieldOverHeight, Joined({*length, u}));
            c.AppendDescriptionLine(Joined({"Lenght : ", *length, u}));
        }
        if (width) {
            c.SetField(FieldOverSizeAft, Joined({*width, u}));
            c.AppendDescriptionLine(Joined({"Width : ", *width, u}));
        }
        if (height) {
            c.SetField(FieldOverSizeFront, Joined({*height, u}));
            c.AppendDescriptionLine(Joined({"Height : ", *height, u}));
        }
        return 0;
    }
    // Any other qualifier leaves only an empty description line.
    c.AppendDescriptionLine("");
    return 0;
}

int bplTMP(SegmentContext& c) {
    ++c.segmentCounter;
    auto element = c.Element(2);
    // A TMP without element 2 fails. Qualifier 1 gives a storage temperature line, any other a
    // transport one.
    if (!element) return kHandlerFailed;
    const std::string_view setting = c.Number(*element);
    c.SetField(FieldSetting, setting);
    c.AppendDescriptionLine(Joined(
        {c.ElementOrEmpty(1) == "1" ? "Storage" : "Transport", " temperature", " : ", setting}));
    return 0;
}

int bplRNG(SegmentContext& c) {
    ++c.segmentCounter;
    // The details field is emptied first; unit, minimum and maximum are then set only from the
    // components present.
    c.SetDgField(DgTemperatureDetails, "");
    if (auto unit = c.Component(2, 0)) c.SetDgField(DgTempUnit, *unit);
    if (auto minimum = c.Component(2, 1)) c.SetDgField(DgTempMinimum, c.Number(*minimum));
    if (auto maximum = c.Component(2, 2)) c.SetDgField(DgTempMaximum, c.Number(*maximum));
    return 0;
}

void WriteContainerEquipment(SegmentContext& c, std::optional<std::string_view> id,
                             std::optional<std::string_view> type) {
    if (id) c.SetField(FieldContainerId, *id);
    if (type) {
        const auto& reference = c.reference;
        c.SetField(FieldType, *type);
        // Size, height and group come from characters 0, 1 and 2-3 of the type: "45G1" gives 4, 5
        // and G1.
        c.SetField(FieldSize, reference.SizeText(type->substr(0, 1)));
        // A DIM before the EQD has already marked the container out of gauge.
        if (c.Field(FieldHeight).empty()) {
            c.SetField(FieldHeight,
                       reference.HeightText(type->size() > 1 ? type->substr(1, 1) : ""));
        }
        c.SetField(FieldGroupType, reference.GroupText(type->size() > 2 ? type->substr(2, 2) : ""));
    }
    // 5 means full, any other present value MT; without element 6 the field is left as it was.
    if (auto status = c.Element(6)) c.SetField(FieldLoaded, *status == "5" ? "Full" : "MT");
}

void WriteBreakBulkEquipment(SegmentContext& c, std::optional<std::string_view> id) {
    c.breakBulkFound = true;
    if (id) c.SetField(FieldContainerId, Joined({"BB ", *id}));
    c.SetField(FieldGroupType, "Bulk");
    // The pieces of one break-bulk item follow one another under one number.
    const int previous = c.Current() - 1;
    // Record 0 is the scratch record, so the first real container has no predecessor; the test
    // compares the BB-prefixed id just written. Example: two EQD+BB+77 in a row give the second
    // one the load and discharge ports of the first and an item line at the front of its
    // description.
    if (previous < 1 || c.store.Field(previous, FieldContainerId) != c.Field(FieldContainerId))
        return;
    c.SetField(FieldDischargePort, c.store.Field(previous, FieldDischargePort));
    c.SetField(FieldLoadPort, c.store.Field(previous, FieldLoadPort));
    c.PrependBreakBulkItemLine();
}

void WriteEquipmentStatus(SegmentContext& c, bool ownLine) {
    // Only values from 1 to 20, rounded half to even, have a text: 2.5 reads as status 2, while
    // 20.6 is out of range and writes nothing.
    if (auto status = c.Element(5); status && !status->empty()) {
        double n = LeadingNumber(*status);
        std::string_view text =
            n >= 1 && n <= 20 ? EquipmentStatusText(static_cast<int>(RoundHalfEven(n))) : "";
        if (text.empty()) return;
        const std::string line = Joined({"Equipment status : ", text});
        if (ownLine) {
            c.AppendDescriptionLine(line);
        } else {
            c.AppendDescription(line);
        }
    }
}

int bplEQD(SegmentContext& c) {
    ++c.segmentCounter;
    const std::string_view q = c.ElementOrEmpty(1);
    // CN, BB and TE fill the equipment each in its own way; any other qualifier writes no
    // equipment, though the status below is still read.
    if (q == "CN") {
        WriteContainerEquipment(c, c.Element(2), c.Element(3));
    } else if (q == "BB") {
        WriteBreakBulkEquipment(c, c.Element(2));
    } else if (q == "TE") {
        if (auto id = c.Element(2)) c.SetField(FieldContainerId, *id);
        c.SetField(FieldGroupType, "Trailer");
    }
    // 2.x ends its container with the EQD, so the line has stayed unclosed.
    WriteEquipmentStatus(c, false);
    return 0;
}

int bplEQA(SegmentContext& c) {
    ++c.segmentCounter;
    // The text looked up for element 1 is followed by three blanks and element 2, either being
    // empty when absent.
    c.AppendDescriptionLine(
        Joined({"Attached equipment : ", AttachedEquipmentText(c.ElementOrEmpty(1)), "   ",
                c.ElementOrEmpty(2)}));
    return 0;
}

int bplNAD(SegmentContext& c) {
    ++c.segmentCounter;
    // Only the carrier party is taken; any other NAD just counts.
    if (c.ElementOrEmpty(1) == "CA") {
        if (auto carrier = c.Component(2, 0)) c.SetField(FieldCarrier, *carrier);
    }
    return 0;
}

int bplDGS(SegmentContext& c) {
    ++c.segmentCounter;
    auto set = [&c](int dgField, std::optional<std::string_view> value) {
        if (value) c.SetDgField(dgField, *value);
    };
    // Component 0 of element 2 fills both the container's class and the hazard code; each absent
    // part leaves its field as it was.
    if (auto hazardClass = c.Component(2, 0)) c.SetField(FieldClass, *hazardClass);
    set(DgHazardCode, c.Component(2, 0));
    set(DgImdgPage, c.Component(2, 1));
    set(DgUnNumber, c.Element(3));
    set(DgFlashPoint, c.Component(4, 0));
    set(DgFlashPointUnit, c.Component(4, 1));
    set(DgPackingGroup, c.Element(5));
    set(DgEmsNumber, c.Element(6));
    set(DgMfagNumber, c.Element(7));
    set(DgHazardCardUpper, c.Component(9, 0));
    set(DgHazardCardLower, c.Component(9, 1));
    set(DgLabel1, c.Component(10, 0));
    set(DgLabel2, c.Component(10, 1));
    set(DgLabel3, c.Component(10, 2));
    return 0;
}

}  // namespace quaymark
