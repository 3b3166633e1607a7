/*
 * Writes one unit's segments in each grammar from a UnitView. In 2.2, a unit is a location group
 * led by LOC, with the EQD in the middle. In 3.1, it is an equipment group led by EQD, inside a
 * location the caller has written. Both start with ReadDescription and use its facts for bookings,
 * verified weight, storage temperature and proper shipping name. Free texts, dimensions, ports,
 * temperatures and dangerous goods share helpers that take a version flag where the codes differ.
 * Data a grammar has no place for is counted in the NotCarriedTally instead of written.
 */
#include <array>

#include "readers/segment_texts.h"
#include "writers/message_parts.h"

namespace quaymark {

namespace {

constexpr std::string_view kWeightUnit = "KGM";

// Only the characters are checked, not their arrangement: "12.5" and "-" pass, while "12 kg" and
// an empty text fail.
bool IsPlainNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
    }
    return true;
}

// A free text segment: FTX+qualifier+++text:more...
void WriteFreeText(EdiWriter& out, std::string_view qualifier,
                   std::initializer_list<std::string_view> texts) {
    // Two empty elements hold the positions between the qualifier and the text; if the texts are
    // all empty, End trims them away.
    out.Tag("FTX").Element(qualifier).Empty().Empty().Components(texts).End();
}

void WriteFreeTexts(EdiWriter& out, const UnitView& unit, std::string_view goodsWeight) {
    // AAA is written when either value is present; an empty commodity with a weight leaves a
    // leading empty component, giving ":1200".
    if (const auto commodity = unit.Field(FieldCommodity);
        !commodity.empty() || !goodsWeight.empty())
        WriteFreeText(out, "AAA", {commodity, goodsWeight});
    if (const auto info = unit.Field(FieldSpecialInformation); !info.empty())
        WriteFreeText(out, "AAI", {info});
    if (const auto text = unit.Field(FieldSpecialInstructions); !text.empty())
        WriteFreeText(out, "SIN", {SpecialInstructionCode(text)});
    if (const auto text = unit.Field(FieldLoadingRemark); !text.empty())
        WriteFreeText(out, "CLR", {LoadingRemarkCode(text)});
}

struct Side {
    std::string_view qualifier;
    int field;
    std::size_t component;  // 1 length, 2 width, 3 height
};

void WriteDimension(EdiWriter& out, std::string_view qualifier, std::size_t component,
                    const Measure& measure) {
    const std::string_view unit = measure.unit.empty() ? "CMT" : measure.unit;
    std::array<std::string_view, 4> parts = {unit, "", "", ""};
    // The unit comes first, and the value lands in its side's component: component 2 with value 20
    // gives {CMT, "", 20, ""}, written as "CMT::20".
    parts[component] = measure.value;
    out.Tag("DIM").Element(qualifier).Components({parts[0], parts[1], parts[2], parts[3]}).End();
}

void WriteDimensions(EdiWriter& out, const UnitView& unit, bool version3) {
    // A unit with gross dimensions writes only one DIM+1, with no per-side segments.
    if (unit.HasGrossDimensions()) {
        const Measure length = SplitMeasure(unit.Field(FieldOverHeight));
        const Measure width = SplitMeasure(unit.Field(FieldOverSizeAft));
        const Measure height = SplitMeasure(unit.Field(FieldOverSizeFront));
        out.Tag("DIM").Element("1");
        out.Components({length.unit, length.value, width.value, height.value}).End();
        return;
    }
    // The over-height qualifier differs by grammar, while the four side qualifiers are the same in
    // both.
    const std::string_view overHeight = version3 ? "13" : "9";
    const std::array<Side, 5> sides = {{{"5", FieldOverSizeFront, 1},
                                        {"6", FieldOverSizeAft, 1},
                                        {"7", FieldOverSizeRight, 2},
                                        {"8", FieldOverSizeLeft, 2},
                                        {overHeight, FieldOverHeight, 3}}};
    bool written = false;
    // Each side with a value gets its own DIM, and sides without one are skipped.
    for (const Side& side : sides) {
        const Measure measure = SplitMeasure(unit.Field(side.field));
        if (measure.Empty()) continue;
        WriteDimension(out, side.qualifier, side.component, measure);
        written = true;
    }
    // Out of gauge without a figure stays out of gauge.
    if (!written && unit.Field(FieldHeight) == "OOG") WriteDimension(out, overHeight, 3, {});
}

void WritePorts(EdiWriter& out, const UnitView& unit) {
    auto port = [&out](std::string_view qualifier, std::string_view code) {
        // An empty code writes nothing, so absent ports leave no LOC.
        if (!code.empty()) out.Tag("LOC").Element(qualifier).Components({code, "139", "6"}).End();
    };
    port("9", unit.Field(FieldLoadPort));
    port("11", unit.DischargePort());
    port("83", unit.Field(FieldDeliveryPort));
    port("97", unit.FirstOptionalPort());
    // Further optional ports: a qualifier the readers add after the first.
    for (std::string_view other : unit.OtherOptionalPorts()) port("64", other);
}

void WriteTemperature(EdiWriter& out, const UnitView& unit, bool storage) {
    // The storage flag from the description picks the qualifier; nothing is written without a
    // setting.
    if (const auto setting = unit.Setting(); !setting.empty())
        out.Tag("TMP").Element(storage ? "1" : "2").Element(setting).End();
}

void WriteRange(EdiWriter& out, const UnitView& unit) {
    // Nothing is written without a range, so a missing one leaves no RNG.
    if (!unit.HasRange()) return;
    out.Tag("RNG").Element("5");
    out.Components({unit.Dg(DgTempUnit), unit.Dg(DgTempMinimum), unit.Dg(DgTempMaximum)}).End();
}

void WriteDangerousGoodsSegment(EdiWriter& out, const UnitView& unit, bool version3) {
    out.Tag("DGS").Element("IMD");
    // The IMDG page goes into the class element's second component only in 2.2; 3.1 passes it
    // empty, so the component is trimmed.
    out.Components({unit.Field(FieldClass), version3 ? std::string_view() : unit.Dg(DgImdgPage)});
    out.Element(unit.Dg(DgUnNumber));
    out.Components({unit.Dg(DgFlashPoint), unit.Dg(DgFlashPointUnit)});
    out.Element(unit.Dg(DgPackingGroup)).Element(unit.Dg(DgEmsNumber));
    // The empty element keeps the position before the hazard card components.
    out.Element(unit.Dg(DgMfagNumber)).Empty();
    out.Components({unit.Dg(DgHazardCardUpper), unit.Dg(DgHazardCardLower)});
    out.Components({unit.Dg(DgLabel1), unit.Dg(DgLabel2), unit.Dg(DgLabel3)}).End();
}

void WriteDangerousGoodsInformation(EdiWriter& out, const UnitView& unit) {
    const auto info = unit.Dg(DgAdditionalInfo);
    const auto net = unit.Dg(DgNetWeight);
    const auto reference = unit.Dg(DgReference);
    // AAC is written when any of the three values is present; missing values in the middle leave
    // empty components, and missing ones at the end are trimmed.
    if (!info.empty() || !net.empty() || !reference.empty())
        WriteFreeText(out, "AAC", {info, net, reference});
}

void CountDescriptionOnly(const UnitView::DescriptionFacts& facts, NotCarriedTally& notCarried) {
    // descriptionOnly is a bit set over DescriptionOnlyData: bit i set means entry i turned up in
    // the unit's description.
    const auto& only = DescriptionOnlyData();
    for (std::size_t i = 0; i < only.size(); ++i) {
        if (!(facts.descriptionOnly & (1u << i))) continue;
        // Several lines of one kind count the unit once.
        bool counted = false;
        // Entries can share a description: bits 0 and 2 with the same text count the unit once, at
        // bit 0.
        for (std::size_t j = 0; j < i; ++j)
            counted |= (facts.descriptionOnly & (1u << j)) && only[j].what == only[i].what;
        if (!counted) notCarried.Count(only[i].what);
    }
    // A unit with two or more entries counts once, however many it has.
    if (facts.dangerousGoodsEntries > 1)
        notCarried.Count("Dangerous goods entries before the last of a unit");
}

// Only a four-character type gets list and agency codes; a type of any other length leaves them
// empty, and they are trimmed.
std::string_view TypeListOf(std::string_view type) { return type.size() == 4 ? "6346" : ""; }
std::string_view TypeAgencyOf(std::string_view type) { return type.size() == 4 ? "5" : ""; }

bool IsIsoContainerNumber(std::string_view id) {
    // Only the shape is checked: four capital letters followed by seven digits, eleven characters
    // in all.
    if (id.size() != 11) return false;
    for (std::size_t i = 0; i < 11; ++i) {
        const char c = id[i];
        const bool ok = i < 4 ? (c >= 'A' && c <= 'Z') : (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

void WriteEquipment31(EdiWriter& out, const UnitView& unit) {
    const std::string_view id = unit.EquipmentId();
    // Break bulk and trailers get a short EQD and return, so only containers reach the type and
    // full/empty code.
    switch (unit.Kind()) {
        case EquipmentKind::BreakBulk:
            out.Tag("EQD").Element("BB").Components({id, "BBID"}).End();
            return;
        case EquipmentKind::Trailer:
            out.Tag("EQD").Element("TE").Components({id}).End();
            return;
        case EquipmentKind::Container:
            break;
    }
    out.Tag("EQD").Element("CN");
    // A number of ISO shape carries list and agency codes; any other id carries only a marker of
    // its kind.
    if (IsIsoContainerNumber(id)) {
        out.Components({id, "6346", "5"});
    } else {
        // An id not yet known is TBN; any other that is no ISO number is CNID.
        out.Components({id, id.starts_with("TBN") ? "TBN" : "CNID"});
    }
    const std::string_view type = unit.Field(FieldType);
    // Two empty elements keep the positions before the full/empty code.
    out.Components({type, TypeListOf(type), TypeAgencyOf(type)}).Empty().Empty();
    out.Element(unit.FullEmpty()).End();
}

void WriteEquipment22(EdiWriter& out, const UnitView& unit) {
    switch (unit.Kind()) {
        case EquipmentKind::BreakBulk:
            out.Tag("EQD").Element("BB").Element(unit.EquipmentId()).End();
            return;
        case EquipmentKind::Trailer:
            out.Tag("EQD").Element("TE").Element(unit.EquipmentId()).End();
            return;
        case EquipmentKind::Container:
            break;
    }
    // 2.2 writes the id and the type as plain elements, with no list or agency codes.
    out.Tag("EQD").Element("CN").Element(unit.EquipmentId()).Element(unit.Field(FieldType));
    out.Empty().Empty().Element(unit.FullEmpty()).End();
}

void WriteHandling31(EdiWriter& out, const UnitView& unit) {
    for (std::string_view code : unit.HandlingCodes())
        out.Tag("HAN").Components({code, "HANDLING", "306"}).End();
    // Free handling text follows the coded ones, under ZZZ, as a fourth component after the same
    // list and agency.
    if (const auto text = unit.HandlingFreeText(); !text.empty())
        out.Tag("HAN").Components({"ZZZ", "HANDLING", "306", text}).End();
}

}  // namespace

void WriteUnit22(EdiWriter& out, const UnitView& unit, NotCarriedTally& notCarried) {
    // The description is read once, and its facts decide both what is written and what is tallied.
    const UnitView::DescriptionFacts facts = unit.ReadDescription();
    out.Tag("LOC").Element("147").Components({unit.Field(FieldSlot), "", "5"}).End();
    // In 2.2, each handling code goes out as its own FTX+HAN free text; free handling text is only
    // tallied.
    for (std::string_view code : unit.HandlingCodes()) WriteFreeText(out, "HAN", {code});
    if (!unit.HandlingFreeText().empty())
        notCarried.Count("Handling instruction in free text (2.x carries handling codes only)");
    WriteFreeTexts(out, unit, facts.goodsWeight);
    // 2.x gives the entry after DGS one free text, the name: the other goes
    // with the location's texts, which the readers take for the unit alike.
    if (unit.HasDangerousGoods()) WriteDangerousGoodsInformation(out, unit);
    if (const auto weight = unit.Field(FieldWeight); !weight.empty()) {
        out.Tag("MEA").Element("WT").Empty().Components({kWeightUnit, weight}).End();
        // A verified weight repeats the same value under VGM after WT.
        if (facts.verifiedWeight)
            out.Tag("MEA").Element("VGM").Empty().Components({kWeightUnit, weight}).End();
    } else {
        notCarried.Count("Weight missing, which 2.x asks for (MEA written without it)");
    }
    WriteDimensions(out, unit, false);
    WriteTemperature(out, unit, facts.storageTemperature);
    WriteRange(out, unit);
    WritePorts(out, unit);
    // A leading cell is written as RFF+ET; without one, RFF+BM with 1 is written instead.
    if (const auto leading = unit.Field(FieldLeadingCell); !leading.empty()) {
        out.Tag("RFF").Components({"ET", leading}).End();
    } else {
        out.Tag("RFF").Components({"BM", "1"}).End();
    }
    WriteEquipment22(out, unit);
    if (const auto carrier = unit.Field(FieldCarrier); !carrier.empty())
        out.Tag("NAD").Element("CA").Components({carrier, "172", "20"}).End();
    if (unit.HasDangerousGoods()) {
        WriteDangerousGoodsSegment(out, unit, false);
        if (const auto name = unit.Dg(DgTechnicalName); !name.empty())
            WriteFreeText(out, "AAD", {name});
        // A shipping name equal to the technical name is already carried by the AAD text, so only
        // a different one is tallied.
        if (!facts.properShippingName.empty() &&
            facts.properShippingName != unit.Dg(DgTechnicalName))
            notCarried.Count("Proper shipping name beside a technical name (ATT+26+PSN)");
    }
    // The cast turns "any bookings" into 1 or 0, and Add ignores 0, so a unit counts once however
    // many bookings it has.
    notCarried.Count("Booking numbers (RFF+BN in the equipment group)",
                     static_cast<int>(!facts.bookings.empty()));
    notCarried.Count("Further locations a unit occupies (RFF+AWN)",
                     static_cast<int>(!facts.connectedLocations.empty()));
    CountDescriptionOnly(facts, notCarried);
}

void WriteUnit31(EdiWriter& out, const UnitView& unit, NotCarriedTally& notCarried) {
    const UnitView::DescriptionFacts facts = unit.ReadDescription();
    // 3.1 order within the group: EQD, carrier, weight, handling, dimensions, references, free
    // texts, ports, temperature, then dangerous goods.
    WriteEquipment31(out, unit);
    if (const auto carrier = unit.Field(FieldCarrier); !carrier.empty())
        out.Tag("NAD").Element("CF").Components({carrier, "LINES", "306"}).End();
    if (const auto weight = unit.Field(FieldWeight); !weight.empty()) {
        // Only a mass the plan says was verified is written as one.
        const std::string_view kind = facts.verifiedWeight ? "VGM" : "AET";
        // The kind is its own element before the unit and value, as in MEA+AAE+VGM+KGM:20000.
        out.Tag("MEA").Element("AAE").Components({kind}).Components({kWeightUnit, weight}).End();
    }
    WriteHandling31(out, unit);
    WriteDimensions(out, unit, true);
    for (std::string_view booking : facts.bookings)
        out.Tag("RFF").Components({"BN", booking}).End();
    for (std::string_view location : facts.connectedLocations)
        out.Tag("RFF").Components({"AWN", location}).End();
    // A set leading cell is only tallied here, never written.
    notCarried.Count("Leading cell of break bulk (2.x RFF+ET)",
                     static_cast<int>(!unit.Field(FieldLeadingCell).empty()));
    WriteFreeTexts(out, unit, facts.goodsWeight);
    WritePorts(out, unit);
    // A range is written only together with a setting; a range without one is tallied instead.
    if (!unit.Setting().empty()) {
        WriteTemperature(out, unit, facts.storageTemperature);
        WriteRange(out, unit);
    } else if (unit.HasRange()) {
        notCarried.Count("Temperature range without a setting (3.1 ranges a set temperature)");
    }
    if (unit.HasDangerousGoods()) {
        WriteDangerousGoodsSegment(out, unit, true);
        // 3.1 writes the page component empty, so a page the unit has is tallied.
        notCarried.Count("IMDG page number (2.x DGS)",
                         static_cast<int>(!unit.Dg(DgImdgPage).empty()));
        const std::string_view name = unit.Dg(DgTechnicalName);
        const std::string_view shipping = facts.properShippingName;
        // Each name goes in an ATT+26, with the text in the fourth component and three empty
        // components holding the positions before it.
        if (!shipping.empty())
            out.Tag("ATT")
                .Element("26")
                .Components({"PSN", "DGATT", "306"})
                .Components({"", "", "", shipping})
                .End();
        // A technical name equal to the shipping name is written once, as PSN.
        if (!name.empty() && name != shipping)
            out.Tag("ATT")
                .Element("26")
                .Components({"TNM", "DGATT", "306"})
                .Components({"", "", "", name})
                .End();
        // Net weight becomes a measure only when IsPlainNumber accepts it; the AAC free text that
        // follows carries it either way.
        if (const auto net = unit.Dg(DgNetWeight); IsPlainNumber(net))
            out.Tag("MEA").Element("AAE").Components({"AAA"}).Components({kWeightUnit, net}).End();
        WriteDangerousGoodsInformation(out, unit);
    }
    // Description-only data is tallied the same way in both grammars, after all segments are
    // written.
    CountDescriptionOnly(facts, notCarried);
}

}  // namespace quaymark
