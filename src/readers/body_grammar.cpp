#include "readers/body_grammar.h"

#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// A header and the first few locations; a message that shows nothing by then
// is read as its UNH says. The look stops at the next UNH, so a file of many
// messages is looked at no more than once over.
constexpr int kSegmentsLooked = 256;

bool Is(std::string_view tag, std::string_view name) { return EqualsNoCase(tag, name); }

// Segments that speak for one layout or the other. Some only lean: a port
// after the EQD or a CNT reads the same in either layout. Others only one
// layout writes (an MEA purpose, a code list on the equipment number); a
// message is read against its label only on one of those.
class LayoutEvidence {
  public:
    // False when the first location with equipment has ended.
    bool Take(const EdiSegment& segment);
    std::optional<BaplieGrammar> Verdict() const;

  private:
    struct Leaning {
        int weight = 0;
        bool decisive = false;
    };
    void TakeLocated(std::string_view tag, const EdiSegment& segment);
    static void Lean(Leaning& layout) { ++layout.weight; }
    static void Decide(Leaning& layout) {
        layout.weight += 2;
        layout.decisive = true;
    }

    Leaning m_version2;
    Leaning m_version3;
    bool m_inLocation = false;
    bool m_inUnit = false;         // an EQD came in this location
    bool m_equipmentSeen = false;  // an EQD came in any location
};

bool LayoutEvidence::Take(const EdiSegment& segment) {
    const auto& elements = segment.Elements();
    const std::string_view tag = StripLeadingControl(elements[0]);
    if (Is(tag, "UNH") || Is(tag, "UNT") || Is(tag, "UNZ")) return false;
    // Only 3.x has the section separator; it closes each location with a count.
    if (Is(tag, "UNS")) {
        Decide(m_version3);
        return true;
    }
    if (Is(tag, "CNT")) {
        Lean(m_version3);
        return !m_equipmentSeen;
    }
    if (Is(tag, "LOC") && elements.size() > 1 && elements[1] == "147") {
        if (m_equipmentSeen) return false;
        m_inLocation = true;
        m_inUnit = false;
        return true;
    }
    if (m_inLocation) TakeLocated(tag, segment);
    return true;
}

void LayoutEvidence::TakeLocated(std::string_view tag, const EdiSegment& segment) {
    const auto& elements = segment.Elements();
    if (Is(tag, "EQD")) {
        m_inUnit = m_equipmentSeen = true;
        // 3.x gives the number (and often the type) its code list: ":6346:5".
        if (segment.Component(2, 1) || segment.Component(3, 1)) Decide(m_version3);
    } else if (Is(tag, "LOC")) {
        // The ports of a 2.x container come before its EQD, of a 3.x unit after it.
        Lean(m_inUnit ? m_version3 : m_version2);
    } else if (Is(tag, "MEA") && elements.size() > 1 && !elements[1].empty()) {
        // 3.x measures with purpose AAE; 2.x names the weight there (WT, VGM, TAR).
        Decide(elements[1] == "AAE" ? m_version3 : m_version2);
    } else if (Is(tag, "GID")) {
        Decide(m_version2);
    } else if (Is(tag, "HAN") || Is(tag, "ATT")) {
        Decide(m_version3);
    }
}

std::optional<BaplieGrammar> LayoutEvidence::Verdict() const {
    if (m_version3.weight > m_version2.weight && m_version3.decisive)
        return BaplieGrammar::Version3;
    if (m_version2.weight > m_version3.weight && m_version2.decisive)
        return BaplieGrammar::Version2;
    return std::nullopt;
}

}  // namespace

std::optional<BaplieGrammar> GrammarOfBody(EdiTokenizer segments, bool mayRelease) {
    EdiSegment segment;
    LayoutEvidence evidence;
    for (int i = 0; i < kSegmentsLooked; ++i) {
        segment.Split(segments.Next(), segments.Syntax(), mayRelease);
        if (segment.Elements().empty() || !evidence.Take(segment)) break;
    }
    return evidence.Verdict();
}

std::string LayoutNote(std::string_view reference, std::string_view label, BaplieGrammar body) {
    const std::string_view layout = body == BaplieGrammar::Version3 ? "3.x" : "2.x";
    std::string note = "Message ";
    note += reference;
    note += " is labelled ";
    note += label;
    note += " but its segments follow the BAPLIE ";
    note += layout;
    note += " layout: read as ";
    note += layout;
    return note;
}

}  // namespace quaymark
