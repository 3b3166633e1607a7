/*
 * Converts a generated 2.x plan to 3.x in one pass over its apostrophe-terminated segments. Header
 * segments are held until the first LOC+147 and then written in the 3.x header order. Each unit's
 * segments are held, renamed and sorted by Rank until the next LOC+147 or UNT closes the location.
 * A running segment count, reset at UNH, feeds the rewritten UNT.
 */
#include "baplie3_rewrite.h"

#include <algorithm>
#include <vector>

namespace quaymark {

namespace {

// Always returns at least one part, so [0] and back() on the result are safe; a trailing separator
// yields a final empty part, so "a+" gives "a" and "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string Join(const std::vector<std::string_view>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (auto part : parts) text += part;
    return text;
}

// Where a unit segment stands in the 3.x equipment group.
enum Rank {
    // The order of these values is the output order, since CloseLocation stable-sorts a unit's
    // segments by them.
    Equipment,
    Operator,
    Measure,
    Handling,
    Dimension,
    Reference,
    Text,
    Port,
    Temperature,
    Hazard
};

struct UnitSegment {
    Rank rank;
    std::string text;
};

class Rewriter {
  public:
    explicit Rewriter(bool lineBreaks) : m_terminator(lineBreaks ? "'\r\n" : "'") {}

    std::string Rewrite(std::string_view plan) {
        // With line breaks, the CR LF after each apostrophe starts the next piece, so it is
        // trimmed here; the empty piece after the final apostrophe is skipped.
        for (std::string_view segment : Split(plan, '\'')) {
            while (!segment.empty() && (segment.front() == '\r' || segment.front() == '\n'))
                segment.remove_prefix(1);
            if (!segment.empty()) Segment(segment);
        }
        return std::move(m_out);
    }

  private:
    void Write(std::string_view segment) {
        m_out += segment;
        m_out += m_terminator;
        ++m_count;
    }

    void Segment(std::string_view segment) {
        const std::string_view tag = segment.substr(0, 3);
        if (tag == "UNB" || tag == "UNZ") {
            Write(segment);
        } else if (tag == "UNH") {
            m_count = 0;
            // "UNH+1234+BAPLIE:D:95B:UN:SMDG20" becomes "UNH+1234+BAPLIE:D:13B:UN:SMDG31"; the
            // count restarts so UNH is segment 1.
            Write(Concat({segment.substr(0, segment.find('+', 4)), "+BAPLIE:D:13B:UN:SMDG31"}));
        } else if (tag == "UNT") {
            // Header here covers a plan with no LOC+147 at all, whose header would otherwise never
            // be written.
            CloseLocation();
            Header();
            const auto parts = Split(segment, '+');
            // m_count + 1 counts the UNT itself; parts[2] is the message reference.
            Write(Concat(
                {"UNT+", std::to_string(m_count + 1), "+", parts.size() > 2 ? parts[2] : ""}));
        } else if (!m_inDetail && segment.starts_with("LOC+147")) {
            Header();
            OpenLocation(segment);
        } else if (!m_inDetail) {
            m_header.emplace_back(segment);
        } else if (segment.starts_with("LOC+147")) {
            OpenLocation(segment);
        } else {
            Unit(segment);
        }
    }

    // The 2.x header in the 3.x order: BGM, DTM, TDT with the voyage, then
    // each port of the call with its times, and UNS.
    void Header() {
        // Runs once; later calls, such as the one from UNT, do nothing.
        if (m_inDetail) return;
        m_inDetail = true;
        std::vector<std::string> departure, next;
        for (const std::string& segment : m_header) {
            const auto parts = Split(segment, '+');
            if (segment.starts_with("BGM")) {
                Write(Concat({"BGM+658+", parts.size() > 2 ? parts[2] : "", "+",
                              parts.size() > 3 ? parts[3] : "", "++38"}));
            } else if (segment.starts_with("DTM+137")) {
                Write(Century(segment));
            } else if (segment.starts_with("TDT")) {
                Write(Vessel(segment));
                // The voyage reference follows TDT directly; its own turn in the outer loop
                // matches no branch and writes nothing.
                for (const std::string& other : m_header) {
                    if (other.starts_with("RFF+VON")) Write(other);
                }
            } else if (segment.starts_with("LOC+5+") || segment.starts_with("LOC+61+")) {
                (segment.starts_with("LOC+5+") ? departure : next).push_back(segment);
            } else if (segment.starts_with("DTM")) {
                // 2.x lists the times after both ports: arrival and departure
                // belong to the port left, the estimate to the next.
                (segment.starts_with("DTM+132") ? next : departure).push_back(Century(segment));
            }
        }
        for (const auto& segment : departure) Write(segment);
        for (const auto& segment : next) Write(segment);
        Write("UNS+D");
    }

    // Adds the century 20 to a 201 date: "DTM+137:2403151230:201" becomes
    // "DTM+137:202403151230:203"; anything else passes unchanged.
    static std::string Century(std::string_view dtm) {
        auto parts = Split(dtm, ':');
        if (parts.size() < 3 || parts[2] != "201") return std::string(dtm);
        return Concat({parts[0], ":20", parts[1], ":203"});
    }

    // "TDT+20+042E+++XYZ:172:20+++9VABC1:103::SEA MERIDIAN" becomes
    // "TDT+20+042E+++XYZ:LINES:306+++9VABC1:CALLSIGN:296:SEA MERIDIAN"; a shorter TDT keeps the
    // elements it lacks unchanged.
    static std::string Vessel(std::string_view tdt) {
        auto elements = Split(tdt, '+');
        std::string carrier, vessel;
        if (elements.size() > 5) {
            carrier = Concat({Split(elements[5], ':')[0], ":LINES:306"});
            elements[5] = carrier;
        }
        if (elements.size() > 8) {
            const auto parts = Split(elements[8], ':');
            vessel = Concat({parts[0], ":CALLSIGN:296:", parts.size() > 3 ? parts[3] : ""});
            elements[8] = vessel;
        }
        return Join(elements, '+');
    }

    void OpenLocation(std::string_view loc) {
        CloseLocation();
        auto parts = Split(loc, ':');
        // "LOC+147+0100282::5" becomes "LOC+147+0100282:9711:5".
        Write(Concat({parts[0], ":9711:5"}));
        m_locationOpen = true;
    }

    void CloseLocation() {
        if (!m_locationOpen) return;
        // Stable, so segments of equal rank, such as several FTX or a DGS with its texts, keep
        // their input order.
        std::stable_sort(
            m_unit.begin(), m_unit.end(),
            [](const UnitSegment& a, const UnitSegment& b) { return a.rank < b.rank; });
        // 2.x writes the weight before the EQD that says what the unit is:
        // containers carry their verified mass, break bulk a gross weight.
        const bool breakBulk = !m_unit.empty() && m_unit.front().text.starts_with("EQD+BB");
        for (auto& segment : m_unit) {
            // After sorting, an EQD, if any, comes first; offset 8 is the VGM in
            // "MEA+AAE+VGM+KGM:", so a break-bulk weight becomes "MEA+AAE+AET+KGM:".
            if (breakBulk && segment.rank == Measure) segment.text.replace(8, 3, "AET");
        }
        for (const auto& segment : m_unit) Write(segment.text);
        // A location without unit segments still gets its CNT, with 0.
        Write(m_unit.empty() ? "CNT+8:0" : "CNT+8:1");
        m_unit.clear();
        m_locationOpen = false;
        // Resetting here keeps one unit's dangerous goods from swallowing the next unit's
        // segments.
        m_inHazard = false;
    }

    void Unit(std::string_view segment) {
        const std::string_view tag = segment.substr(0, 3);
        const auto elements = Split(segment, '+');
        auto element = [&elements](std::size_t e) {
            return e < elements.size() ? elements[e] : std::string_view();
        };
        // From the first DGS on, every segment of the unit ranks as Hazard, so texts after a DGS
        // stay with it; this relies on DGS coming after EQD and NAD in the input.
        if (tag == "DGS") m_inHazard = true;
        if (m_inHazard) {
            m_unit.push_back({Hazard, std::string(segment)});
        } else if (tag == "EQD") {
            auto rewritten = elements;
            std::string id, type;
            // "EQD+CN+ABCU0000017+45G1++2+5" becomes "EQD+CN+ABCU0000017:6346:5+45G1:6346:5++2+5";
            // a break-bulk EQD passes unchanged.
            if (element(1) != "BB") {
                id = Concat({element(2), ":6346:5"});
                type = Concat({element(3), ":6346:5"});
                rewritten[2] = id;
                rewritten[3] = type;
            }
            m_unit.push_back({Equipment, Join(rewritten, '+')});
        } else if (tag == "NAD") {
            m_unit.push_back(
                {Operator, Concat({"NAD+CF+", Split(element(2), ':')[0], ":LINES:306"})});
        } else if (tag == "MEA") {
            // "MEA+WT++KGM:24530" keeps only the number after the last colon:
            // "MEA+AAE+VGM+KGM:24530".
            const std::string_view weight = Split(element(3), ':').back();
            m_unit.push_back({Measure, Concat({"MEA+AAE+VGM+KGM:", weight})});
        } else if (segment.starts_with("FTX+HAN+++")) {
            m_unit.push_back({Handling, Concat({"HAN+", element(4), ":HANDLING:306"})});
        } else if (segment.starts_with("DIM+9+")) {
            m_unit.push_back({Dimension, Concat({"DIM+13+", element(2)})});
        } else if (tag == "DIM") {
            m_unit.push_back({Dimension, std::string(segment)});
        } else if (tag == "RFF") {
            m_unit.push_back({Reference, std::string(segment)});
        } else if (tag == "FTX") {
            m_unit.push_back({Text, std::string(segment)});
        } else if (tag == "LOC") {
            m_unit.push_back({Port, std::string(segment)});
        } else {
            // What is left, TMP and RNG from the generator, ranks as temperature.
            m_unit.push_back({Temperature, std::string(segment)});
        }
    }

    std::string_view m_terminator;
    std::string m_out;
    int m_count = 0;
    bool m_inDetail = false;
    bool m_locationOpen = false;
    bool m_inHazard = false;
    std::vector<std::string> m_header;
    std::vector<UnitSegment> m_unit;
};

}  // namespace

std::string RewriteAsBaplie3(std::string_view plan, bool lineBreaks) {
    return Rewriter(lineBreaks).Rewrite(plan);
}

}  // namespace quaymark
