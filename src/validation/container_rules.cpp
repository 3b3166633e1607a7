/*
 * Checks a plan's containers as its segments stream past. Segment opens each container at the
 * segment the store recorded as opening it, gathers what its segments say into Facts, and Close
 * judges those Facts for missing data, weights and bay parity when the next container, a stowage
 * LOC+147, UNH or UNT ends it. Container numbers and stowage cells are kept as Occurrences and
 * compared in End, after the last segment.
 */
#include "validation/container_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "query/data_checks.h"
#include "validation/edi_values.h"

namespace quaymark {

namespace {

// ISO 668: the maximum gross mass of a 10' container; every longer one may
// weigh 36,000 kg.
constexpr double kTenFootMaximum = 10160;
constexpr double kMaximumGrossMass = 36000;
constexpr double kTenFootLimit = 15;  // lengths below this are 10' units

// Left-pads with zeros and keeps the last seven characters, so "10204" becomes "0010204"; a
// nine-digit RoRo cell loses its first two digits here.
std::string PaddedCell(std::string_view cell) {
    const std::string padded = "00000000" + std::string(cell);
    return padded.substr(padded.size() - 7);
}

// Component 2.2 is the code list agency; the cell must be all digits of exactly the length that
// agency calls for.
bool IsWellFormedCell(std::string_view cell, std::string_view agency) {
    // The RoRo form DDBBBRRTT of code list 87 puts a deck in front.
    const std::size_t length = agency == "87" ? 9 : 7;
    return cell.size() == length && IsDigits(cell);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A free text or handling code that calls the cargo out of gauge.
bool MentionsOutOfGauge(std::string_view text) {
    // OOG counts only as a word: a letter on either side, as in "BOOGIE", rules a match out, while
    // "OOG," or "(OOG)" keep it. Matching is case-sensitive.
    if (text.find("OUT OF GAUGE") != std::string_view::npos) return true;
    for (std::size_t at = text.find("OOG"); at != std::string_view::npos;
         at = text.find("OOG", at + 1)) {
        const bool before = at > 0 && IsLetter(text[at - 1]);
        const bool after = at + 3 < text.size() && IsLetter(text[at + 3]);
        if (!before && !after) return true;
    }
    return false;
}

// A length in feet as the ISO table gives it; a code the table lacks stays
// one character and says nothing of the length.
bool IsLengthInFeet(std::string_view size) { return size.size() >= 2 && IsDigits(size); }

// A container number of the ISO shape or a cell of digits as one number, so
// that sorting thousands of them compares numbers; 0 for any other text.
std::uint64_t PackedKey(std::string_view key) {
    // Base 37 with digits worth 1..10 and letters 11..36, so no character is worth 0 and "0" (38)
    // stays apart from "00" (1407). Lowercase or other characters give 0, and such keys are
    // compared as text.
    if (key.empty() || key.size() > 11) return 0;  // 37 to the 12th still fits
    std::uint64_t packed = 1;
    for (char c : key) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'Z';
        if (!digit && !letter) return 0;
        packed = packed * 37 + static_cast<std::uint64_t>(digit ? c - '0' + 1 : c - 'A' + 11);
    }
    return packed;
}

// Rounds to the nearest kilogram before formatting, so 10160.4 and 10159.6 read the same.
std::string Kilos(double kilograms) { return IntText(std::llround(kilograms)) + " kg"; }

}  // namespace

// Order matters. A stowage LOC, UNH or UNT first closes the open container, so its facts never
// include this segment. Then the location is noted, and each container whose opening segment is at
// or before this one is opened in turn, closing the one before, so a container opened here starts
// with this location. The loop stops at a container whose opening segment is negative.
void ContainerRules::Segment(const PlanSegment& segment) {
    const bool stowage = TagIs(segment, "LOC") && ElementOf(segment, 1) == "147";
    if (stowage || TagIs(segment, "UNH") || TagIs(segment, "UNT")) Close();
    if (stowage) {
        m_lastLocation = {segment.index, segment.line,
                          IsWellFormedCell(ComponentOf(segment, 2, 0), ComponentOf(segment, 2, 2))};
    }
    while (m_next <= m_store.ContainerCount() && m_store.OpeningSegment(m_next) >= 0 &&
           m_store.OpeningSegment(m_next) <= segment.index) {
        Close();
        Open(m_next++);
    }
    if (stowage) {
        StowageLocation(segment);
    } else if (TagIs(segment, "LOC")) {
        Location(segment);
    }
    // Between containers only the location checks above run.
    if (m_current == 0) return;
    if (TagIs(segment, "EQD")) {
        Equipment(segment);
    } else if (TagIs(segment, "MEA")) {
        Measure(segment);
    } else if (TagIs(segment, "TMP")) {
        m_facts.temperature = true;
    } else if (TagIs(segment, "DIM")) {
        Dimensions(segment);
    } else if (TagIs(segment, "DGS")) {
        DangerousGoods(segment);
    } else if (TagIs(segment, "FTX") || TagIs(segment, "HAN")) {
        // Skips the three-letter tag so only the segment's content is searched.
        if (MentionsOutOfGauge(segment.text.substr(3))) m_facts.outOfGaugeNoted = true;
    }
}

void ContainerRules::End() {
    // The last container is judged before repeats are reported.
    Close();
    ReportRepeats(m_numbers, "duplicate-container", "Container number", false);
    ReportRepeats(m_locations, "duplicate-slot", "Location", true);
}

// Sorting once is cheaper than looking each one up as it comes, and puts
// every repeat beside its first occurrence.
void ContainerRules::ReportRepeats(std::vector<Occurrence>& occurrences, std::string_view rule,
                                   std::string_view what, bool withSlot) const {
    if (!m_sink.Wants(rule)) return;
    // Sorted by index: the texts stay where they are.
    std::vector<std::uint32_t> order(occurrences.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // Packed keys decide alone, since equal packed numbers mean equal texts; keys packed as 0 fall
    // back to text. Ties go by segment, so each run of equal keys starts with its earliest
    // occurrence.
    auto before = [&occurrences](std::uint32_t a, std::uint32_t b) {
        const Occurrence& x = occurrences[a];
        const Occurrence& y = occurrences[b];
        if (x.packed != y.packed) return x.packed < y.packed;
        if (x.packed == 0 && x.key != y.key) return x.key < y.key;
        return x.segment < y.segment;
    };
    std::sort(order.begin(), order.end(), before);
    std::size_t first = 0;  // the earliest of the run of equal keys
    // Each later member of a run is reported against the run's first: one number at segments 5, 40
    // and 90 gives findings at 40 and 90, both naming segment 5.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Occurrence& earliest = occurrences[order[first]];
        const Occurrence& repeat = occurrences[order[i]];
        if (repeat.packed != earliest.packed || repeat.key != earliest.key) {
            first = i;
            continue;
        }
        m_sink.Add(rule, repeat.segment, repeat.line,
                   std::string(what) + " " + repeat.key + " is listed again; first at segment " +
                       IntText(earliest.segment),
                   repeat.container, withSlot ? repeat.key : std::string());
    }
}

// The new container inherits the last stowage location seen, which Segment set before opening it.
void ContainerRules::Open(int number) {
    m_current = number;
    m_facts = Facts{};
    m_facts.location = m_lastLocation;
}

void ContainerRules::Close() {
    if (m_current == 0) return;
    JudgeMissing();
    JudgeWeights();
    JudgeStowage();
    m_current = 0;
}

void ContainerRules::StowageLocation(const PlanSegment& segment) {
    const std::string_view cell = ComponentOf(segment, 2, 0);
    // The cell belongs to the current container only when it opened at this very LOC; otherwise
    // the finding and occurrence carry container 0.
    const int container = m_facts.location.segment == segment.index ? m_current : 0;
    const std::string slot = PaddedCell(cell);
    if (!m_lastLocation.wellFormed) {
        m_sink.Add("slot-format", segment,
                   "Stowage location \"" + std::string(cell) + "\" is not BBBRRTT", container,
                   slot);
    }
    // Keyed on the padded slot, so "10204" and "0010204" count as the same cell.
    m_locations.push_back({PackedKey(slot), slot, segment.index, segment.line, container});
}

void ContainerRules::Location(const PlanSegment& segment) {
    const std::string_view qualifier = ElementOf(segment, 1);
    const std::string_view code = ComponentOf(segment, 2, 0);
    if (code.empty()) return;
    // Only an open container takes the port flags: 9 and 6 as loading, 11 and 12 as discharge.
    if (m_current != 0) {
        if (qualifier == "9" || qualifier == "6") m_facts.loadPort = true;
        if (qualifier == "11" || qualifier == "12") m_facts.dischargePort = true;
    }
    if (!HasLocodeShape(code)) {
        m_sink.Add(
            "unknown-location", segment,
            "\"" + std::string(code) + "\" of LOC+" + std::string(qualifier) + " is no UN/LOCODE",
            m_current);
    } else if (m_reference.PortCount() > 0 && !m_reference.HasPort(code)) {
        m_sink.Add(
            "unknown-location", segment,
            std::string(code) + " of LOC+" + std::string(qualifier) + " is not in the port table",
            m_current);
    }
}

void ContainerRules::Equipment(const PlanSegment& segment) {
    // Any EQD ends a DGS block, so a following MEA+AAE counts toward the container's weight again.
    m_facts.inDangerousGoods = false;
    if (ElementOf(segment, 1) != "CN") return;
    EquipmentNumber(segment, ComponentOf(segment, 2, 0), ComponentOf(segment, 2, 1));
    EquipmentType(segment, ComponentOf(segment, 3, 0));
}

void ContainerRules::EquipmentNumber(const PlanSegment& segment, std::string_view id,
                                     std::string_view list) {
    if (id.empty()) {
        m_sink.Add("container-id-format", segment, "EQD+CN has no container number", m_current);
        return;
    }
    // A number of another list (to be nominated, shipper's own) is no ISO one.
    if (!list.empty() && list != "6346") return;
    if (!HasContainerNumberShape(id)) {
        m_sink.Add("container-id-format", segment,
                   "\"" + std::string(id) + "\" is not 4 letters ending in U, J or Z and 7 digits",
                   m_current);
    } else if (const std::string digit = CheckDigit(id); digit != id.substr(10)) {
        m_sink.Add("check-digit", segment,
                   "The check digit of " + std::string(id.substr(0, 10)) + " is " + digit +
                       ", not " + std::string(id.substr(10)),
                   m_current);
    }
    // A malformed number is recorded too, so its repeats are still reported; numbers of other
    // lists returned earlier.
    m_numbers.push_back({PackedKey(id), std::string(id), segment.index, segment.line, m_current});
}

void ContainerRules::EquipmentType(const PlanSegment& segment, std::string_view type) {
    if (m_reference.TypeUpperBound() <= 0) return;  // no tables to judge by
    // A code such as "22G1" splits into length '2', height '2' and type "G1", each looked up in
    // its own table.
    const bool known = type.size() == 4 && m_reference.FindISOLenght(type[0]) >= 0 &&
                       m_reference.FindISOHeight(type[1]) >= 0 &&
                       m_reference.FindISOTypes(type.substr(2)) >= 0;
    if (known) return;
    m_sink.Add("unknown-iso-type", segment,
               type.empty() ? std::string("EQD+CN has no size-type code")
                            : "\"" + std::string(type) + "\" is no ISO 6346 size-type code",
               m_current);
}

void ContainerRules::Measure(const PlanSegment& segment) {
    const std::string_view qualifier = ElementOf(segment, 1);
    // Under MEA+AAE the attribute sits in element 2; otherwise the qualifier itself is the
    // attribute (MEA+WT or MEA+VGM).
    std::string_view attribute = qualifier;
    if (qualifier == "AAE") {
        if (m_facts.inDangerousGoods) return;  // the goods' own masses
        attribute = ComponentOf(segment, 2, 0);
    }
    bool* present = attribute == "WT"    ? &m_facts.grossWeight
                    : attribute == "VGM" ? &m_facts.verifiedMass
                    : attribute == "AET" ? &m_facts.declaredMass
                                         : nullptr;
    const std::string_view value = ComponentOf(segment, 3, 1);
    if (!present || value.empty()) return;
    *present = true;
    // The flag is already set, so a value that cannot be converted still counts as a weight but
    // adds nothing to the range check.
    const auto kilograms = Kilograms(value, ComponentOf(segment, 3, 0), m_message.syntax.decimal);
    if (kilograms) m_facts.weights.push_back({segment.index, segment.line, *kilograms});
}

void ContainerRules::Dimensions(const PlanSegment& segment) {
    // Any DIM counts as dimensions; a finding comes only when components 1 to 3 of element 2 are
    // all empty.
    m_facts.dimensions = true;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!ComponentOf(segment, 2, k).empty()) return;
    }
    m_sink.Add("oog-without-dimensions", segment,
               "DIM+" + std::string(ElementOf(segment, 1)) + " gives no dimension", m_current);
}

void ContainerRules::DangerousGoods(const PlanSegment& segment) {
    m_facts.inDangerousGoods = true;
    const std::string_view imdgClass = ComponentOf(segment, 2, 0);
    // Faults join into one finding: with no class and no UN number the text is "DGS has no IMDG
    // class; no UN number".
    std::string fault;
    if (imdgClass.empty()) {
        fault = "DGS has no IMDG class";
    } else if (!IsValidImdgClass(imdgClass)) {
        fault = "IMDG class " + std::string(imdgClass) + " does not exist";
    }
    if (ComponentOf(segment, 3, 0).empty())
        fault += fault.empty() ? "DGS has no UN number" : "; no UN number";
    if (!fault.empty()) m_sink.Add("dg-incomplete", segment, std::move(fault), m_current);
}

void ContainerRules::JudgeMissing() const {
    // A port counts when a LOC of this container named it or the store field holds it; a discharge
    // field of "?" counts as missing.
    const std::string_view discharge = m_store.Field(m_current, FieldDischargePort);
    if (!m_facts.dischargePort && (discharge.empty() || discharge == "?"))
        AtLocation("missing-pod", "No port of discharge (LOC+11)");
    if (!m_facts.loadPort && m_store.Field(m_current, FieldLoadPort).empty())
        AtLocation("missing-pol", "No port of loading (LOC+9)");
    // Any of the three masses satisfies the weight rule; in version 3 a missing verified mass is
    // reported on its own when another mass was given.
    const bool v3 = m_message.grammar == BaplieGrammar::Version3;
    if (!m_facts.grossWeight && !m_facts.verifiedMass && !m_facts.declaredMass) {
        AtLocation("missing-weight",
                   v3 ? "No weight (MEA+AAE+VGM or AET)" : "No weight (MEA+WT or MEA+VGM)");
    } else if (v3 && !m_facts.verifiedMass) {
        AtLocation("missing-vgm", "No verified gross mass (MEA+AAE+VGM)");
    }
    if (m_store.Field(m_current, FieldGroupType) == "RF" &&
        m_store.Field(m_current, FieldLoaded) == "Full" && !m_facts.temperature &&
        m_store.Field(m_current, FieldLoadingRemark) != "Dry reefer")
        AtLocation("reefer-no-temperature", "Full reefer without temperature (TMP)");
    if (m_facts.outOfGaugeNoted && !m_facts.dimensions)
        AtLocation("oog-without-dimensions", "Out of gauge without dimensions (DIM)");
}

void ContainerRules::JudgeWeights() const {
    // Break bulk and sizes not in feet are not judged. A size below 15 ("10") may weigh 10,160 kg,
    // "20" or "40" up to 36,000 kg; each weight gets at most one finding, too heavy checked before
    // too light.
    if (m_store.Field(m_current, FieldGroupType) == "Bulk") return;
    const std::string_view size = m_store.Field(m_current, FieldSize);
    if (!IsLengthInFeet(size)) return;
    const double maximum =
        LeadingNumber(size) < kTenFootLimit ? kTenFootMaximum : kMaximumGrossMass;
    for (const Weight& weight : m_facts.weights) {
        std::string fault;
        if (weight.kilograms > maximum) {
            fault = Kilos(weight.kilograms) + " is above the " + Kilos(maximum) + " a " +
                    std::string(size) + "' container may weigh";
        } else if (IsBelowPlausibleTare(size, IntText(std::llround(weight.kilograms)))) {
            fault = Kilos(weight.kilograms) + " is less than an empty " + std::string(size) +
                    "' container weighs";
        }
        if (!fault.empty())
            m_sink.Add("weight-range", weight.segment, weight.line, std::move(fault), m_current);
    }
}

void ContainerRules::JudgeStowage() const {
    // Bay parity is judged only at a well-formed cell, and not for break bulk or a size not in
    // feet.
    if (!m_facts.location.wellFormed) return;
    const std::string_view size = m_store.Field(m_current, FieldSize);
    const std::string_view bay = m_store.Field(m_current, FieldBay);
    if (!IsLengthInFeet(size) || m_store.Field(m_current, FieldGroupType) == "Bulk") return;
    if (IsTwentyInFortyBay(size, bay)) {
        AtLocation("slot-format", "A 20' container in the even bay " + std::string(bay));
    } else if (IsFortyInTwentyBay(size, bay)) {
        AtLocation("slot-format",
                   "A " + std::string(size) + "' container in the odd bay " + std::string(bay));
    }
}

void ContainerRules::AtLocation(std::string_view rule, std::string message) const {
    // Without a stowage location the finding falls back to the container's opening segment, while
    // the line keeps the Place default of 1.
    const int segment = m_facts.location.segment >= 0 ? m_facts.location.segment
                                                      : m_store.OpeningSegment(m_current);
    m_sink.Add(rule, segment, m_facts.location.line, std::move(message), m_current);
}

}  // namespace quaymark
