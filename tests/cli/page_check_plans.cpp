/*
 * Builds the BAPLIE text of the three page-check plans in memory. A PlanText starts with fixed
 * header segments taken from a Header. Stow then appends the segments of one Location, either a
 * blocked location or a unit with optional dimensions, temperature and dangerous goods. Text wraps
 * the collected segments in the interchange envelope and adds the segment count. Each plan
 * function builds Locations from defaults in loops, stows them in the order the file should list
 * them, and returns the text with the file name to open it under.
 */
#include "page_check_plans.h"

#include <array>
#include <string_view>
#include <vector>

namespace quaymark::test {

namespace {

// Pads below 10 with a zero: 5 gives "05" and 123 stays "123"; ThreeDigits builds on it, so 7
// gives "007" and 45 gives "045".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string ThreeDigits(int n) { return (n < 100 ? "0" : "") + TwoDigits(n); }

// What a location holds: a unit with what it carries, or nothing with the
// reason it is blocked.
struct Location {
    // The defaults describe a full 12000 kg 22G1 unit at bay 1, row 0, tier 82, loaded at NLRTM
    // for SGSIN; each plan changes only what it needs.
    int bay = 1;
    int row = 0;
    int tier = 82;
    std::string type = "22G1";
    bool full = true;
    int kilograms = 12000;
    std::string loadPort = "NLRTM";
    std::string dischargePort = "SGSIN";
    std::string carrier = "QMA";
    std::string dangerousClass;  // with unNumber: a DGS segment
    std::string unNumber;
    std::string setting;  // a reefer's temperature
    bool outOfGauge = false;
    bool breakBulk = false;
    std::string blockedBecause;  // no unit: a blocked location
};

struct Header {
    std::string documentNumber = "PC-0001";
    std::string dischargeVoyage = "401E";
    std::string loadingVoyage = "401W";
    std::string vesselName = "QUAYMARK STAR";
    std::string callSign = "PDQM";
};

class PlanText {
  public:
    explicit PlanText(const Header& header) {
        Add("UNH+1+BAPLIE:D:13B:UN:SMDG31");
        Add("BGM+658+" + header.documentNumber + "+9++38");
        Add("DTM+137:202612131415:203");
        Add("TDT+20+" + header.dischargeVoyage + "+++QML:LINES:306+++" + header.callSign +
            ":CALLSIGN:296:" + header.vesselName);
        Add("RFF+VON:" + header.loadingVoyage);
        Add("LOC+5+NLRTM:139:6");
        Add("LOC+61+SGSIN:139:6");
        Add("UNS+D");
    }

    void Stow(const Location& at) {
        // The location code is bay, row and tier padded to 3, 2 and 2 digits: bay 1, row 0, tier
        // 82 gives 0010082.
        Add("LOC+147+" + ThreeDigits(at.bay) + TwoDigits(at.row) + TwoDigits(at.tier) + ":9711:5");
        // A blocked location gets its reason and a zero count but no unit, so it uses up no unit
        // number.
        if (!at.blockedBecause.empty()) {
            Add("FTX+AGW++" + at.blockedBecause + ":BLOCKING:306");
            Add("CNT+8:0");
            return;
        }
        ++m_units;
        // Numbers run from QMXU1000001 in stowing order, so each unit id is unique within one
        // plan.
        const std::string number = "QMXU" + std::to_string(1000000 + m_units);
        if (at.breakBulk) {
            Add("EQD+BB+" + number + ":BBID");
        } else {
            Add("EQD+CN+" + number + ":6346:5+" + at.type + ":6346:5+++" + (at.full ? "5" : "4"));
        }
        Add("NAD+CF+" + at.carrier + ":LINES:306");
        Add("MEA+AAE+VGM+KGM:" + std::to_string(at.kilograms));
        // Out of gauge always adds the same three DIM segments, each with its value in a different
        // component position.
        if (at.outOfGauge) {
            Add("DIM+5+CMT:30");
            Add("DIM+7+CMT::15");
            Add("DIM+13+CMT:::45");
        }
        if (at.breakBulk) Add("DIM+1+CMT:1250:730:310");
        Add("LOC+9+" + at.loadPort + ":139:6");
        Add("LOC+11+" + at.dischargePort + ":139:6");
        // Any reefer setting brings its own temperature but the same fixed range of -20.0 to
        // -16.0.
        if (!at.setting.empty()) {
            Add("TMP+2+" + at.setting + ":CEL");
            Add("RNG+5+CEL:-20.0:-16.0");
        }
        if (!at.dangerousClass.empty()) {
            Add("DGS+IMD+" + at.dangerousClass + "::41-22+" + at.unNumber + "+23:CEL+2+F-E,S-E");
            Add("MEA+AAE+AAA+KGM:8000");
        }
        Add("CNT+8:1");
    }

    // The UNB line stays outside the counted segments; UNT counts every added segment plus itself,
    // so a plan with only the eight header segments ends with UNT+9+1.
    std::string Text() const {
        std::string text = "UNB+UNOA:2+QMSEND+QMRECV+261213:1415+PC1'\n";
        for (const std::string& segment : m_segments) text += segment + "'\n";
        text += "UNT+" + std::to_string(m_segments.size() + 1) + "+1'\nUNZ+1+PC1'\n";
        return text;
    }

  private:
    void Add(std::string segment) { m_segments.push_back(std::move(segment)); }

    std::vector<std::string> m_segments;
    int m_units = 0;
};

// 45 ports; ManyPortsLongTextsPlan gives each of them three units and indexes the table modulo its
// size.
constexpr std::array<std::string_view, 45> kPorts{
    "AEJEA", "BEANR", "BRSSZ", "CAVAN", "CLSAI", "CNCAN", "CNDLC", "CNNGB", "CNQIN",
    "CNSHA", "CNTXG", "CNXMN", "CNYTN", "DEBRV", "DEHAM", "EGPSD", "ESALG", "ESVLC",
    "FRLEH", "GBFXT", "GBLGP", "GRPIR", "HKHKG", "IDJKT", "INNSA", "ITGOA", "JPTYO",
    "KRPUS", "LKCMB", "MAPTM", "MXZLO", "MYPKG", "MYTPP", "NLRTM", "OMSLL", "PAMIT",
    "PLGDN", "SAJED", "SGSIN", "THLCH", "TWKHH", "USLAX", "USNYC", "USSAV", "VNSGN"};

}  // namespace

// Bays 1, 3, 5 and 10, rows 0 to 22, and tiers 2 to 22 and 82 to 98 give 4 × 23 × 20 = 1840 units,
// with every unit in bay 10 a 45G1.
PageCheckPlan WideShipPlan() {
    PlanText plan(Header{});
    constexpr std::array<std::string_view, 5> kDischarge{"SGSIN", "CNSHA", "KRPUS", "JPTYO",
                                                         "USLAX"};
    int n = 0;
    for (int bay : {1, 3, 5, 10}) {
        for (int row = 0; row <= 22; ++row) {
            for (int tier = 2; tier <= 98; tier += 2) {
                // Skipping tiers 24 to 80 leaves 11 hold tiers and 9 deck tiers per stack.
                if (tier > 22 && tier < 82) continue;
                Location at;
                at.bay = bay;
                at.row = row;
                at.tier = tier;
                at.type = bay % 2 == 0 ? "45G1" : "22G1";
                // n counts units across all the loops, so weights repeat every 200 units, from
                // 8000 to 8000 + 97 × 199 = 27303 kg, and discharge ports repeat every five.
                at.kilograms = 8000 + 97 * (n % 200);
                at.dischargePort = std::string(kDischarge[static_cast<std::size_t>(n % 5)]);
                plan.Stow(at);
                ++n;
            }
        }
    }
    return {"wide_ship.edi", plan.Text()};
}

PageCheckPlan ManyPortsLongTextsPlan() {
    Header header;
    header.documentNumber = "BAPLIE-2026-12-13-QUAYMARK-STAR-FINAL-RELEASE-0000000123456789";
    header.dischargeVoyage = "DISCHARGE-VOYAGE-2026-EASTBOUND-ASIA-EUROPE-LOOP-7-0001234567";
    header.loadingVoyage = "LOADING-VOYAGE-2026-WESTBOUND-EUROPE-ASIA-LOOP-7-0007654321";
    header.vesselName = "QUAYMARK STAR OF THE NORTHERN SEAS AND THE SOUTHERN OCEANS";
    header.callSign = "PDQMXYZ1234567890";
    PlanText plan(header);
    for (std::size_t p = 0; p < kPorts.size(); ++p) {
        for (int unit = 0; unit < 3; ++unit) {
            Location at;
            // place runs from 0 to 134, and each bay takes 40 places as 10 rows of 4 tiers: p = 14
            // and unit 2 give place 44, which is bay 3, row 2, tier 82.
            const int place = static_cast<int>(p) * 3 + unit;
            at.bay = 1 + 2 * (place / 40);
            at.row = 1 + (place % 40) / 4;
            at.tier = 82 + 2 * (place % 4);
            // The loading port is seven entries further on and wraps round, so p = 40 loads at
            // entry 2.
            at.loadPort = std::string(kPorts[(p + 7) % kPorts.size()]);
            at.dischargePort = std::string(kPorts[p]);
            // Carriers run from OP00 to OP44, one per discharge port.
            at.carrier = "OP" + TwoDigits(static_cast<int>(p));
            // Of each port's three units the second carries dangerous goods and the third is a
            // reefer.
            if (unit == 1) {
                at.dangerousClass = "3";
                at.unNumber = "1263";
            }
            if (unit == 2) {
                at.type = "22R1";
                at.setting = "-18.0";
            }
            plan.Stow(at);
        }
    }
    return {
        "plan_of_the_quaymark_star_voyage_2026_eastbound_asia_europe_loop_seven_final_release"
        "_with_amendments.edi",
        plan.Text()};
}

PageCheckPlan EveryCellKindPlan() {
    PlanText plan(Header{});
    std::vector<Location> cells;
    // Fills a Location at the given place, lets change alter it and queues it; the queue is stowed
    // after the loop, in the same order.
    const auto add = [&](int bay, int row, int tier, auto change) {
        Location at;
        at.bay = bay;
        at.row = row;
        at.tier = tier;
        change(at);
        cells.push_back(at);
    };
    // Each row adds nine cells, so the file lists them row by row rather than bay by bay: 72
    // locations, 8 of them blocked, leaving 64 units.
    for (int row = 1; row <= 8; ++row) {
        add(1, row, 82, [](Location& at) {
            at.type = "22R1";
            at.setting = "-18.0";
        });
        add(1, row, 84, [row](Location& at) {
            // Row 1 gets class "10" and rows 1 and 2 get no UN number; every other row carries
            // class 3 with UN 1993.
            at.dangerousClass = row == 1 ? "10" : "3";
            at.unNumber = row <= 2 ? "" : "1993";
        });
        add(1, row, 86, [](Location& at) { at.full = false; });
        add(1, row, 2, [](Location& at) { at.type = "25G1"; });
        add(2, row, 88, [](Location& at) { at.type = "L5G1"; });
        add(2, row, 4, [](Location& at) {
            at.type = "45P3";
            at.outOfGauge = true;
        });
        add(3, row, 6, [](Location& at) { at.breakBulk = true; });
        // Odd rows are blocked as LOST and even rows as DAMAGE.
        add(3, row, 90, [row](Location& at) { at.blockedBecause = row % 2 ? "LOST" : "DAMAGE"; });
        add(5, row, 82, [row](Location& at) {
            at.type = "45R1";
            at.setting = "4.0";
            // The unit is full on even rows only and out of gauge in rows 7 and 8.
            at.full = row % 2 == 0;
            at.dangerousClass = "2.1";
            at.unNumber = "1950";
            at.outOfGauge = row > 6;
        });
    }
    for (const Location& at : cells) plan.Stow(at);
    return {"every_cell_kind.edi", plan.Text()};
}

}  // namespace quaymark::test
