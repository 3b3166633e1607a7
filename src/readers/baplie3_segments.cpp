/*
 * Handles the segments of a 3.x BAPLIE message. Each handler reads the current segment through
 * SegmentContext, counts it in segmentCounter and returns 0 or the status of the shared bpl
 * handler it passes the segment to. The Baplie3Position in the context carries state between
 * calls: UNS or LOC+147 enters the detail, LOC+147 opens a location, each EQD opens a unit in it,
 * and DGS opens a dangerous-goods entry. A location ends at the next LOC+147, at CNT in the
 * detail, at UNT or in FinishDecode, and one that received no EQD is stored as a blocked slot.
 * IsPlaced answers placement checks from the same state.
 */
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

bool InUnit(const SegmentContext& c) { return c.position.inUnit; }

// Segments of a location before its first EQD describe the location itself.
bool InLocationHead(const SegmentContext& c) {
    return c.position.locationOpen && !c.position.inUnit;
}

// Only an open location without units becomes a blocked slot, so calling this again after the
// location closed does nothing. The cell is zero-filled on the left and its last seven characters
// kept: "10082" gives "0010082".
void CloseLocation(SegmentContext& c) {
    Baplie3Position& at = c.position;
    if (at.locationOpen && at.unitsInLocation == 0) {
        BlockedSlot slot;
        const std::string padded = "00000000" + at.cell;
        slot.slot = padded.substr(padded.size() - 7);
        slot.reason = at.blockReason;
        slot.blockedBy = at.blockedBy;
        c.store.AddBlockedSlot(std::move(slot));
        ++c.blockedSlots;
    }
    // Closing also ends any unit and dangerous-goods entry, so later segments are not taken as
    // part of the last unit.
    at.locationOpen = false;
    at.inUnit = false;
    at.inDangerousGoods = false;
}

// Counting the unit here is what stops CloseLocation from recording the location as blocked; the
// cell format line is appended before WriteStowageCell runs.
void OpenUnit(SegmentContext& c) {
    Baplie3Position& at = c.position;
    c.StartContainer();
    at.inUnit = true;
    at.inDangerousGoods = false;
    ++at.unitsInLocation;
    c.AppendDescriptionLine(at.cellFormat);
    if (!at.cell.empty()) WriteStowageCell(c, at.cell);
}

// The vessel of TDT: element 8 by the directory, element 7 where a writer
// shifted it (the vessel id, its list and the name in components 0-2).
void VesselLines(SegmentContext& c) {
    // With element 8 present, only its call sign is taken and HeaderCodes is left untouched;
    // element 7 is read only when element 8 is absent.
    if (c.Element(8)) {
        auto id = c.Component(8, 0);
        if (id && c.Component(8, 1) == "CALLSIGN")
            c.store.HeaderInfo()[23] = Joined({"Vessel call sign : ", *id});
        return;
    }
    auto id = c.Component(7, 0);
    if (!id) return;
    HeaderCodes& codes = c.store.Codes();
    codes.vesselId.assign(*id);
    codes.vesselIdList.assign(c.Component(7, 1).value_or(""));
    // The agency is cleared, as components 0 to 2 of element 7 give none.
    codes.vesselIdAgency.clear();
    codes.vesselName.assign(c.Component(7, 2).value_or(""));
    c.store.HeaderInfo()[23] = Joined({"Id of transport: ", *id});
    if (auto name = c.Component(7, 2)) c.store.HeaderInfo()[25] = Joined({"Vessel name : ", *name});
}

// One row per DIM qualifier: component is the index within element 2 that carries the measure, and
// field is the container field its text goes to.
struct OffStandard {
    std::string_view qualifier;
    int field;  // -1: describes the equipment, not out-of-gauge cargo
    std::size_t component;
    std::string_view label;
};

// Over-height is 13 in 3.x; 9, the 2.x height, is still read as writers
// moving from 2.x keep it. 17 to 23 describe the equipment itself.
constexpr OffStandard kOffStandard[] = {
    {"5", FieldOverSizeFront, 1, "Off-standard dim. Front : "},
    {"6", FieldOverSizeAft, 1, "Off-standard dim. Back : "},
    {"7", FieldOverSizeRight, 2, "Off-standard dim. Right : "},
    {"8", FieldOverSizeLeft, 2, "Off-standard dim. Left : "},
    {"9", FieldOverHeight, 3, "Off-standard dim. Top : "},
    {"13", FieldOverHeight, 3, "Off-standard dim. Top : "},
    {"17", -1, 3, "Bundle height : "},
    {"18", -1, 3, "Equipment height : "},
    {"19", -1, 3, "Folded height : "},
    {"20", -1, 3, "Adjustable height : "},
    {"21", -1, 3, "Floor height : "},
    {"22", -1, 2, "Width at corner posts : "},
    {"23", -1, 2, "Body width : "},
};

}  // namespace

// Used for segments that carry nothing kept here: the segment is only counted.
int bplCounted(SegmentContext& c) {
    ++c.segmentCounter;
    return 0;
}

int bpl3UNS(SegmentContext& c) {
    ++c.segmentCounter;
    c.position.inDetail = true;
    return 0;
}

// The status comes from bplBGM; the document number in element 2 component 0 is added after it has
// run.
int bpl3BGM(SegmentContext& c) {
    const int status = bplBGM(c);
    if (auto id = c.Component(2, 0)) {
        c.store.HeaderInfo()[11] = Joined({"Document number : ", *id});
        c.store.Codes().documentNumber.assign(*id);
    }
    // A copy that shifted the status into element 4 still says it.
    if (!c.Element(5)) c.store.Codes().documentStatus.assign(c.ElementOrEmpty(4));
    return status;
}

// The TDT of a unit's port names its on-carriage, the DTM of its temperature
// a treatment time: neither belongs in the header lines.
int bpl3TDT(SegmentContext& c) {
    if (c.position.inDetail) return bplCounted(c);
    const int status = bplTDT(c);
    VesselLines(c);
    return status;
}

int bpl3DTM(SegmentContext& c) {
    if (c.position.inDetail) return bplCounted(c);
    return bplDTM(c);
}

int bpl3LOC(SegmentContext& c) {
    // Only qualifier 147 opens a stowage location; any other LOC goes to the shared bplLOC.
    if (c.ElementOrEmpty(1) == "147") {
        ++c.segmentCounter;
        // The previous location is closed before its state is reset, so its own units count, cell,
        // block reason and blocker decide whether it is stored as blocked.
        CloseLocation(c);
        Baplie3Position& at = c.position;
        // A writer that leaves out UNS still starts the detail here.
        at.inDetail = true;
        at.locationOpen = true;
        at.unitsInLocation = 0;
        // Block reason and blocker are cleared so that an FTX+AGW or RFF+EQ of the previous
        // location does not carry over.
        at.cell.assign(c.Component(2, 0).value_or(""));
        at.cellFormat.assign(StowageCellFormatLine(c.Component(2, 2)));
        at.blockReason.clear();
        at.blockedBy.clear();
        return 0;
    }
    return bplLOC(c);
}

int bpl3EQD(SegmentContext& c) {
    ++c.segmentCounter;
    // OpenUnit runs first so that every field set below lands in the new unit, whatever the
    // qualifier.
    OpenUnit(c);
    const std::string_view q = c.ElementOrEmpty(1);
    // The number and type without their code lists (":6346:5", ":BBID").
    if (q == "CN") {
        WriteContainerEquipment(c, c.Component(2, 0), c.Component(3, 0));
    } else if (q == "BB") {
        WriteBreakBulkEquipment(c, c.Component(2, 0));
    } else {
        if (auto id = c.Component(2, 0)) c.SetField(FieldContainerId, *id);
        if (q == "TE") c.SetField(FieldGroupType, "Trailer");
    }
    WriteEquipmentStatus(c, true);
    return 0;
}

int bpl3NAD(SegmentContext& c) {
    ++c.segmentCounter;
    // Outside a unit the party is counted and dropped.
    if (!InUnit(c)) return 0;
    const std::string_view party = c.ElementOrEmpty(1);
    // CF is the container operator; CA is what 2.x writers keep sending.
    if (party == "CF" || party == "CA") {
        if (auto carrier = c.Component(2, 0)) c.SetField(FieldCarrier, *carrier);
    }
    return 0;
}

int bpl3MEA(SegmentContext& c) {
    if (c.ElementOrEmpty(1) != "AAE") return bplMEA(c);
    ++c.segmentCounter;
    const std::string_view attribute = c.Component(2, 0).value_or("");
    const std::string_view unit = c.Component(3, 0).value_or("");
    const std::string_view value = c.Component(3, 1).value_or("");
    if (value.empty()) return 0;  // no value is no measurement, never 0
    // Inside a dangerous-goods entry only AAA, its net weight, is kept, and nothing reaches the
    // unit's weights.
    if (c.position.inDangerousGoods) {
        if (attribute == "AAA") c.SetDgField(DgNetWeight, c.Number(value));
        return 0;
    }
    // VGM and AET go to the weight candidates, not to a weight field; T and BRJ become description
    // lines with their unit, and any other attribute is dropped.
    if (attribute == "VGM") {
        c.Weights().verified.assign(c.Number(value));
    } else if (attribute == "AET") {
        c.Weights().declared.assign(c.Number(value));
    } else if (attribute == "T") {
        c.AppendDescriptionLine(Joined({"Tara weight : ", c.Number(value), " ", unit}));
    } else if (attribute == "BRJ") {
        c.AppendDescriptionLine(
            Joined({"Vertical centre of gravity : ", c.Number(value), " ", unit}));
    }
    return 0;
}

int bpl3DIM(SegmentContext& c) {
    const std::string_view qualifier = c.ElementOrEmpty(1);
    // Qualifiers 1 and 10 go to bplDIM; the rest are looked up in kOffStandard.
    if (qualifier == "1" || qualifier == "10") return bplDIM(c);
    ++c.segmentCounter;
    const std::string_view unit = c.Component(2, 0).value_or("");
    for (const auto& side : kOffStandard) {
        if (qualifier != side.qualifier) continue;
        auto value = c.Component(2, side.component);
        // Cargo rows mark the height OOG before the value is checked, so a DIM+5 with no measure
        // still flags the unit.
        if (side.field >= 0) c.SetField(FieldHeight, "OOG");
        if (!value || value->empty()) return 0;
        // The number is followed, with no space, by element 2's first component: DIM+7+CMT::12
        // reads component 2, "12", and the text goes to FieldOverSizeRight.
        const std::string text = Joined({c.Number(*value), unit});
        if (side.field >= 0) c.SetField(side.field, text);
        c.AppendDescriptionLine(Joined({side.label, text}));
        return 0;
    }
    // A qualifier that is not in the table is counted and appends an empty description line.
    c.AppendDescriptionLine("");
    return 0;
}

int bpl3FTX(SegmentContext& c) {
    // Between LOC+147 and its first EQD only AGW is kept; any other FTX there is counted and
    // dropped.
    if (InLocationHead(c)) {
        ++c.segmentCounter;
        // AGW: why the location is blocked, as a code in element 3.
        if (c.ElementOrEmpty(1) == "AGW")
            c.position.blockReason.assign(c.Component(3, 0).value_or(""));
        return 0;
    }
    // In a dangerous-goods entry, AAD text from element 4 names the goods only while no ATT has
    // named them, and becomes a description line whenever present.
    if (c.position.inDangerousGoods && c.ElementOrEmpty(1) == "AAD") {
        ++c.segmentCounter;
        auto text = c.Component(4, 0);
        if (!text) return 0;
        if (!c.position.dangerousGoodsNamed) c.SetDgField(DgTechnicalName, *text);
        c.AppendDescriptionLine(Joined({"Dangerous goods text : ", *text}));
        return 0;
    }
    return bplFTX(c);
}

int bpl3RFF(SegmentContext& c) {
    const std::string_view qualifier = c.Component(1, 0).value_or("");
    // Outside the detail, and for ET anywhere, the shared bplRFF handles the reference.
    if (!c.position.inDetail || qualifier == "ET") return bplRFF(c);
    ++c.segmentCounter;
    const std::string_view reference = c.Component(1, 1).value_or("");
    if (InLocationHead(c)) {
        // RFF+EQ in the location head names the blocking unit, which is stored only if the
        // location closes with no EQD.
        if (qualifier == "EQ") c.position.blockedBy.assign(reference);
        return 0;
    }
    // In a unit, an empty reference or a qualifier other than BN or AWN is only counted.
    if (!InUnit(c) || reference.empty()) return 0;
    if (qualifier == "BN") {
        c.AppendDescriptionLine(Joined({"Booking number : ", reference}));
    } else if (qualifier == "AWN") {
        c.AppendDescriptionLine(Joined({"Also occupies location : ", reference}));
    }
    return 0;
}

int bpl3HAN(SegmentContext& c) {
    ++c.segmentCounter;
    const std::string_view code = c.Component(1, 0).value_or("");
    const std::string_view freeText = c.Component(1, 3).value_or("");
    // ZZZ only says that the instruction is free text.
    if (!code.empty() && code != "ZZZ") c.AppendField(FieldHandlingCodes, code);
    const std::string_view text = freeText.empty() ? HandlingText(code) : freeText;
    if (text.empty()) return 0;
    c.SetField(FieldHandlingInstructions, text);
    c.AppendDescriptionLine(Joined({"Handling instructions :  ", text}));
    return 0;
}

int bpl3DGS(SegmentContext& c) {
    const int status = bplDGS(c);
    // The entry stays open until OpenUnit or CloseLocation clears it. Resetting
    // dangerousGoodsNamed lets this entry's own ATT or FTX name it.
    c.position.inDangerousGoods = true;
    c.position.dangerousGoodsNamed = false;
    const auto un = c.Component(3, 0);
    if (un) c.SetDgField(DgUnNumber, *un);
    // Each entry of the unit keeps its line: the fields hold only the last.
    std::string line = Joined(
        {"Dangerous goods : class ", c.Component(2, 0).value_or(""), "  UN ", un.value_or("")});
    // Optional parts are added only when present: DGS+IMD+3+1263 yields "Dangerous goods : class 3
    // UN 1263", and an element 5 of II appends "  packing group II".
    if (auto group = c.Element(5); group && !group->empty())
        line += Joined({"  packing group ", *group});
    if (auto flash = c.Component(4, 0); flash && !flash->empty())
        line += Joined({"  flash point ", c.Number(*flash), " ", c.Component(4, 1).value_or("")});
    if (auto ems = c.Element(6); ems && !ems->empty()) line += Joined({"  EmS ", *ems});
    c.AppendDescriptionLine(line);
    return status;
}

int bpl3ATT(SegmentContext& c) {
    ++c.segmentCounter;
    const std::string_view type = c.Component(2, 0).value_or("");
    auto text = c.Component(3, 3);
    // The text sits in element 3 component 3. With PSN then TNM, the technical name wins. With TNM
    // then PSN it stays, as PSN only sets the name while none is set yet.
    if (!text || text->empty()) return 0;
    // The technical name names the goods best; the proper shipping name
    // stands in until one comes, and either outranks the entry's FTX.
    if (type == "TNM") {
        c.SetDgField(DgTechnicalName, *text);
        c.position.dangerousGoodsNamed = true;
        c.AppendDescriptionLine(Joined({"Technical name : ", *text}));
    } else if (type == "PSN") {
        if (!c.position.dangerousGoodsNamed) c.SetDgField(DgTechnicalName, *text);
        c.position.dangerousGoodsNamed = true;
        c.AppendDescriptionLine(Joined({"Proper shipping name : ", *text}));
    }
    return 0;
}

int bpl3CNT(SegmentContext& c) {
    ++c.segmentCounter;
    // CNT outside the detail is only counted.
    if (c.position.inDetail) CloseLocation(c);
    return 0;
}

int bpl3UNT(SegmentContext& c) {
    // Closing here checks the message's last location for blocking; inDetail is cleared so the
    // next message starts in its header.
    CloseLocation(c);
    c.position.inDetail = false;
    return bplUNT(c);
}

bool IsPlaced(const SegmentContext& c, Placement where) {
    const Baplie3Position& at = c.position;
    const bool inHeader = !at.inDetail;
    switch (where) {
        case Placement::Anywhere:
            return true;
        case Placement::StowageOrPort:
            // LOC+147 is accepted anywhere, as it opens the detail even without UNS; other
            // segments of this placement need the header or an open unit.
            return c.ElementOrEmpty(1) == "147" || inHeader || at.inUnit;
        case Placement::NotAfterLocation:
            return inHeader || at.locationOpen;
        case Placement::HeaderOrUnit:
            return inHeader || at.inUnit;
        case Placement::Location:
            return at.locationOpen;
        case Placement::Unit:
            return at.inUnit;
        case Placement::DangerousGoodsEntry:
            return at.inDangerousGoods;
    }
    // Reached only for a value outside the listed enumerators, which is then treated as placed.
    return true;
}

void FinishDecode(SegmentContext& c) {
    // Only 3.x has locations to close; closing before FinishLastContainer stores a trailing empty
    // location as blocked.
    if (c.grammar == BaplieGrammar::Version3) CloseLocation(c);
    c.FinishLastContainer();
}

}  // namespace quaymark
