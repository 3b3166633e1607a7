/*
 * Builds a reproducible BAPLIE 2.x stowage plan from a seed. One splitmix64 stream first draws a
 * voyage, then a ship just large enough for the requested count with a cell of its own for every
 * record, then the header, one record per cell in shuffled order, and the trailer. All draws come
 * from that one stream in a fixed order, so equal options give identical bytes, and any change to
 * the order or number of draws changes every seeded plan. Version 3 output is this text passed
 * through RewriteAsBaplie3, so both versions carry the same cargo.
 */
#include "plan_generator.h"

#include "baplie3_rewrite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quaymark {

namespace {

// splitmix64: the same numbers on every platform and library, which the
// standard distributions do not promise.
class Random {
  public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // m_state moves by a fixed odd step per call and two multiply-xorshift rounds mix it; changing
    // a constant changes every plan for a given seed.
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < n.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Both ends included: Between(-2, 2) yields one of the five values -2 to 2.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // True with chance in 1000, so PerMille(780) holds about 78 times in 100.
    bool PerMille(int chance) { return Below(1000) < chance; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        // Fisher-Yates from the end: each position, from the last down, swaps with one drawn from
        // those not yet fixed, itself included.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Next() % i]);
    }
    template <typename Range>
    const auto& Pick(const Range& items) {
        // Works on arrays, spans, vectors and string_views, which must not be empty; picking from
        // a string_view returns a character.
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }
    template <typename Range>
    const auto& PickWeighted(const Range& items) {
        // Draws a ticket below the weight total and walks the items subtracting weights: with
        // weights 560, 120 and 40, tickets 0-559 pick the first, 560-679 the second and 680-719
        // the third. The total must be positive.
        int total = 0;
        for (const auto& item : items) total += item.weight;
        int ticket = Below(total);
        for (const auto& item : items) {
            if (ticket < item.weight) return item;
            ticket -= item.weight;
        }
        // Not reached while every weight is non-negative and the total positive.
        return items[std::size(items) - 1];
    }

  private:
    std::uint64_t m_state;
};

// ---- Reference tables -------------------------------------------------------

// Discharge ports in calling order: the first one chosen is the next port.
struct Service {
    // ChooseVoyage draws the departure and earlier load ports from loadPorts, a subset in calling
    // order from dischargePorts, and LOC+83 places from inlandPlaces.
    std::span<const std::string_view> loadPorts;
    std::span<const std::string_view> dischargePorts;
    std::span<const std::string_view> inlandPlaces;
};

constexpr std::array<std::string_view, 6> kFarEastLoad{"CNSHA", "CNNGB", "CNYTN",
                                                       "HKHKG", "SGSIN", "MYTPP"};
constexpr std::array<std::string_view, 10> kEuropeDischarge{
    "EGPSD", "GRPIR", "ITGOA", "MAPTM", "ESALG", "FRLEH", "GBFXT", "NLRTM", "BEANR", "DEHAM"};
constexpr std::array<std::string_view, 5> kEuropeInland{"CZPRG", "CHBSL", "ATVIE", "HUBUD",
                                                        "DEDUI"};
constexpr std::array<std::string_view, 7> kTranspacificLoad{"CNSHA", "CNNGB", "CNYTN", "KRPUS",
                                                            "HKHKG", "TWKHH", "JPTYO"};
constexpr std::array<std::string_view, 8> kAmericaDischarge{"CAPRR", "CAVAN", "USSEA", "USOAK",
                                                            "USLAX", "USLGB", "MXZLO", "PAMIT"};
constexpr std::array<std::string_view, 4> kAmericaInland{"USCHI", "USMEM", "USDAL", "CATOR"};
constexpr std::array<std::string_view, 5> kEuropeLoad{"NLRTM", "DEHAM", "BEANR", "GBFXT", "FRLEH"};
constexpr std::array<std::string_view, 9> kFarEastDischarge{
    "AEJEA", "LKCMB", "SGSIN", "MYPKG", "HKHKG", "CNYTN", "CNSHA", "CNNGB", "KRPUS"};
constexpr std::array<std::string_view, 3> kFarEastInland{"CNWUH", "CNCKG", "CNCTU"};

constexpr std::array<Service, 3> kServices{{
    {kFarEastLoad, kEuropeDischarge, kEuropeInland},
    {kTranspacificLoad, kAmericaDischarge, kAmericaInland},
    {kEuropeLoad, kFarEastDischarge, kFarEastInland},
}};

struct Operator {
    std::string_view code;
    std::array<std::string_view, 3> prefixes;
};

// A prefix listed twice for an operator is picked twice as often by Pick.
constexpr std::array<Operator, 11> kOperators{{
    {"MSK", {"MSKU", "MRKU", "MAEU"}},
    {"MSC", {"MSCU", "MEDU", "MSDU"}},
    {"CMA", {"CMAU", "CGMU", "ECMU"}},
    {"COS", {"CSNU", "CBHU", "CCLU"}},
    {"HLC", {"HLXU", "HLBU", "UACU"}},
    {"ONE", {"ONEU", "NYKU", "MOEU"}},
    {"EMC", {"EGHU", "EMCU", "EISU"}},
    {"YML", {"YMLU", "YMMU", "YMLU"}},
    {"ZIM", {"ZIMU", "ZCSU", "ZIMU"}},
    {"HMM", {"HDMU", "HMMU", "HDMU"}},
    {"OOL", {"OOLU", "OOCU", "OOLU"}},
}};

// Lessors' prefixes, which any operator's boxes may carry.
constexpr std::array<std::string_view, 12> kLeasingPrefixes{
    "TGHU", "TCNU", "TEMU", "CAIU", "FSCU", "GESU", "TRHU", "SEGU", "BMOU", "TRLU", "DFSU", "TCLU"};

enum class Kind { Dry, Reefer, OpenTop, FlatRack, Tank };

struct IsoType {
    std::string_view code;
    Kind kind;
    // Tare range in kilograms for GrossWeight; weight is the relative chance under PickWeighted.
    int tareLow;
    int tareHigh;
    int weight;
};

// New codes and the older numeric ones that real plans still carry.
constexpr std::array<IsoType, 7> kTwentyFoot{{
    {"22G1", Kind::Dry, 2200, 2350, 560},
    {"2200", Kind::Dry, 2180, 2300, 120},
    {"2210", Kind::Dry, 2250, 2400, 40},
    {"22R1", Kind::Reefer, 2900, 3150, 90},
    {"2232", Kind::Reefer, 3000, 3250, 25},
    {"22U1", Kind::OpenTop, 2250, 2450, 20},
    {"22T6", Kind::Tank, 3600, 4200, 40},
}};
constexpr std::array<IsoType, 8> kFortyFoot{{
    {"45G1", Kind::Dry, 3800, 4000, 430},
    {"42G1", Kind::Dry, 3650, 3850, 200},
    {"4500", Kind::Dry, 3850, 4000, 80},
    {"4200", Kind::Dry, 3700, 3850, 60},
    {"4510", Kind::Dry, 3850, 4050, 30},
    {"45R1", Kind::Reefer, 4600, 4900, 120},
    {"4532", Kind::Reefer, 4700, 4950, 30},
    {"42U1", Kind::OpenTop, 3800, 4100, 15},
}};
// 45-foot boxes overhang the 40-foot cell guides, so they go on deck only.
constexpr std::array<IsoType, 2> kFortyFiveFoot{{
    {"L5G1", Kind::Dry, 4700, 4900, 90},
    {"L5R1", Kind::Reefer, 5000, 5300, 10},
}};
constexpr std::array<IsoType, 2> kTwentyOutOfGauge{{
    {"22P1", Kind::FlatRack, 2500, 2900, 60},
    {"22U1", Kind::OpenTop, 2250, 2450, 40},
}};
constexpr std::array<IsoType, 3> kFortyOutOfGauge{{
    {"42P1", Kind::FlatRack, 5000, 5800, 50},
    {"45P3", Kind::FlatRack, 5200, 5900, 20},
    {"42U1", Kind::OpenTop, 3800, 4100, 30},
}};

struct ReeferCargo {
    // Texts written as they stand into TMP and RNG in degrees Celsius; weight is the relative
    // chance under PickWeighted.
    std::string_view setting;
    std::string_view minimum;
    std::string_view maximum;
    std::string_view commodity;
    std::string_view ventilation;  // FTX+SIN code, empty for none
    int weight;
};

constexpr std::array<ReeferCargo, 12> kReeferCargo{{
    {"-18", "-20", "-16", "FROZEN FISH", "", 160},
    {"-20", "-22", "-18", "FROZEN MEAT", "", 120},
    {"-25", "-27", "-23", "ICE CREAM", "", 40},
    {"-23", "-25", "-21", "FROZEN CHICKEN", "", 70},
    {"-18", "-20", "-16", "FROZEN VEGETABLES", "", 80},
    {"13.3", "12.8", "13.8", "BANANAS", "050", 110},
    {"2", "1", "3", "APPLES", "QUA", 60},
    {"-1", "-2", "0", "CHILLED BEEF", "CLS", 50},
    {"-0.5", "-1.5", "0.5", "GRAPES", "HLF", 40},
    {"5", "4", "6", "FRESH VEGETABLES", "THR", 40},
    {"4", "2", "6", "DAIRY PRODUCTS", "", 30},
    {"8", "7", "9", "CITRUS FRUIT", "FLL", 40},
}};

struct DangerousGood {
    // Fields written as they stand into DGS and FTX by WriteDangerousGood; weight is the relative
    // chance under PickWeighted.
    std::string_view hazardClass;
    std::string_view page;
    std::string_view unNumber;
    std::string_view flashPoint;  // degrees Celsius, empty when none applies
    std::string_view packingGroup;
    std::string_view ems;
    std::string_view hazardNumber;  // upper half of the orange placard
    std::string_view label2;
    std::string_view commodity;
    std::string_view technicalName;
    int weight;
};

constexpr std::array<DangerousGood, 18> kDangerousGoods{{
    {"3", "3354", "1263", "5", "2", "F-E,S-E", "33", "", "FLAMMABLE LIQUID", "PAINT", 140},
    {"3", "3182", "1993", "23", "3", "F-E,S-E", "30", "", "FLAMMABLE LIQUID",
     "FLAMMABLE LIQUID, N.O.S. (ETHYL ACETATE)", 90},
    {"3", "3113", "1203", "-43", "2", "F-E,S-E", "33", "", "FLAMMABLE LIQUID", "GASOLINE", 20},
    {"8", "8225", "1823", "", "2", "F-A,S-B", "80", "", "CORROSIVES", "SODIUM HYDROXIDE, SOLID",
     70},
    {"8", "8118", "2735", "", "3", "F-A,S-B", "80", "", "CORROSIVES",
     "AMINES, LIQUID, CORROSIVE, N.O.S. (DIETHYLENETRIAMINE)", 60},
    {"8", "8183", "1789", "", "2", "F-A,S-B", "80", "", "CORROSIVES", "HYDROCHLORIC ACID", 40},
    {"9", "9034", "3077", "", "3", "F-A,S-F", "90", "", "MISCELLANEOUS",
     "ENVIRONMENTALLY HAZARDOUS SUBSTANCE, SOLID, N.O.S. (ZINC OXIDE)", 80},
    {"9", "9034", "3082", "", "3", "F-A,S-F", "90", "", "MISCELLANEOUS",
     "ENVIRONMENTALLY HAZARDOUS SUBSTANCE, LIQUID, N.O.S. (EPOXY RESIN)", 90},
    {"9", "9019", "3480", "", "2", "F-A,S-I", "", "", "MISCELLANEOUS", "LITHIUM ION BATTERIES", 70},
    {"2.1", "2109", "1950", "", "", "F-D,S-U", "", "", "INFLAMMABLE GAS", "AEROSOLS", 60},
    {"2.2", "2125", "1066", "", "", "F-C,S-V", "20", "", "NON-FLAMMABLE GAS",
     "NITROGEN, COMPRESSED", 30},
    {"2.3", "2211", "2198", "", "", "F-C,S-U", "", "8", "TOXIC GAS", "PHOSPHORUS PENTAFLUORIDE", 5},
    {"4.1", "4117", "1325", "", "2", "F-A,S-G", "40", "", "INFLAMMABLE SOLID",
     "FLAMMABLE SOLID, ORGANIC, N.O.S. (NAPHTHALENE)", 30},
    {"4.3", "4332", "1402", "", "1", "F-G,S-N", "423", "", "DANGEROUS WHEN WET", "CALCIUM CARBIDE",
     10},
    {"5.1", "5116", "2880", "", "2", "F-H,S-Q", "50", "", "OXIDIZING AGENT",
     "CALCIUM HYPOCHLORITE, HYDRATED", 30},
    {"5.1", "5110", "1942", "", "3", "F-H,S-Q", "50", "", "OXIDIZING AGENT", "AMMONIUM NITRATE",
     10},
    {"6.1", "6204", "2810", "", "3", "F-A,S-A", "60", "", "POISON",
     "TOXIC LIQUID, ORGANIC, N.O.S. (DICHLOROBENZENE)", 30},
    {"1.4S", "1035", "0012", "", "", "F-B,S-X", "", "", "EXPLOSIVES 1.4",
     "CARTRIDGES FOR WEAPONS, INERT PROJECTILE", 5},
}};

// AB and OD appear twice, so Pick draws them twice as often.
constexpr std::array<std::string_view, 7> kDangerousHandling{"AB", "AL", "AF", "OD",
                                                             "UD", "AB", "OD"};
constexpr std::array<std::string_view, 7> kOtherHandling{"TS", "OD", "UD", "BC", "KC", "NO", "OT"};
constexpr std::array<std::string_view, 7> kLoadingRemarks{"BD", "SW", "ER", "HT", "DO", "MB", "ND"};
constexpr std::array<std::string_view, 4> kSpecialInformation{
    "SHIPPER OWNED CONTAINER", "CUSTOMS HOLD", "VGM VERIFIED BY SHIPPER", "FUMIGATED"};
constexpr std::array<std::string_view, 12> kGeneralCargo{
    "MACHINERY PARTS", "FURNITURE",   "TEXTILES",    "AUTO PARTS",
    "TYRES",           "PAPER ROLLS", "ELECTRONICS", "PLASTIC GRANULES",
    "COTTON BALES",    "STEEL COILS", "FOOTWEAR",    "CERAMIC TILES"};
constexpr std::array<std::string_view, 5> kOutOfGaugeCargo{
    "MACHINERY", "STEEL BEAMS", "EXCAVATOR PARTS", "BOAT", "WIND TURBINE PARTS"};
constexpr std::array<std::string_view, 7> kBreakBulkCargo{
    "TRANSFORMER", "EXCAVATOR",     "YACHT",          "STEEL STRUCTURE",
    "BOILER",      "GENERATOR SET", "PRESSURE VESSEL"};
constexpr std::array<std::string_view, 8> kVesselNames{
    "NORDIC HARMONY", "PACIFIC LUMEN",  "AURORA QUAY",      "SEA MERIDIAN",
    "CAPE TRIDENT",   "ORIENT CASCADE", "ATLANTIC VERDANT", "HORIZON MAJESTY"};
constexpr std::array<std::string_view, 7> kCallSignPrefixes{"9V", "VR", "D5", "9H",
                                                            "V7", "A8", "3E"};

// ---- Ship geometry ----------------------------------------------------------

constexpr int kBayPairs = 250;  // bays 001-999
constexpr int kRows = 21;       // rows 00-20
constexpr int kTiers = 9;       // per column: hold 02-18, deck 80-96
// One hold stack and one deck stack per row, so a bay pair offers 42 stack sites.
constexpr int kStacksPerPair = kRows * 2;
// Tiers rise in steps of 2, so a full hold column runs 02 to 18 and a full deck column 80 to 96.
constexpr int kHoldFirstTier = 2;
constexpr int kDeckFirstTier = 80;

struct Cell {
    int bay = 0;
    int row = 0;
    int tier = 0;
    bool deck = false;
    bool top = false;  // nothing stowed above it
    bool twenty = false;
};

// One container record, or the two records of a break-bulk piece.
struct Unit {
    // Index into Stowage::cells; a break-bulk unit also owns the next cell, the top of its column.
    int firstCell = 0;
    bool breakBulk = false;
};

struct Stowage {
    std::vector<Cell> cells;
    std::vector<Unit> units;
};

struct StackSite {
    int pair = 0;
    int row = 0;
    bool deck = false;
};

// Rounds up for positive b: CeilDiv(600, 17) is 36, and CeilDiv(0, b) is 0.
int CeilDiv(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

// Splits cells over columns of at most kTiers, each holding at least minimum
// (the caller guarantees minimum * columns <= cells <= kTiers * columns), with
// heights scattered around the mean so the bays do not look machine-cut.
std::vector<int> ColumnHeights(Random& random, int cells, int columns, int minimum) {
    std::vector<int> heights(static_cast<std::size_t>(columns));
    int left = cells;
    for (int i = 0; i < columns; ++i) {
        int after = columns - i - 1;
        // low leaves no more than kTiers for each column still to come and high leaves at least
        // minimum for each, so the heights always sum to exactly cells. Example: 17 cells in 2
        // columns with minimum 1 gives the first column 8 or 9 and the second the remaining 9 or
        // 8.
        int low = std::max(minimum, left - kTiers * after);
        int high = std::min(kTiers, left - minimum * after);
        // The share of what is left, rounded up: 17 over 2 columns gives 9.
        int mean = (left + after) / (after + 1);
        int height = std::clamp(mean + random.Between(-2, 2), low, high);
        heights[static_cast<std::size_t>(i)] = height;
        left -= height;
    }
    return heights;
}

void AddColumn(std::vector<Cell>& cells, const StackSite& site, int bay, int height, bool twenty) {
    for (int k = 0; k < height; ++k) {
        Cell cell;
        cell.bay = bay;
        cell.row = site.row;
        cell.deck = site.deck;
        // Tiers climb in twos from the hold or deck base; only the last cell of the column is
        // marked top.
        cell.tier = (site.deck ? kDeckFirstTier : kHoldFirstTier) + 2 * k;
        cell.top = k == height - 1;
        cell.twenty = twenty;
        cells.push_back(cell);
    }
}

// Every record gets a cell of its own. A stack (bay pair, row, hold or deck)
// holds either 20-foot boxes in both odd bays or 40/45-foot boxes in the even
// bay between them, so no two boxes overlap physically either. The ship grows
// with the plan: a few hundred boxes make a feeder, 14,000 a large carrier.
Stowage PlanStowage(Random& random, int count) {
    // Thirty percent of the records are 20-foot, rounded down.
    int twenty = count * 3 / 10;
    int forty = count - twenty;
    // Stacks nearly full, as on a loaded ship (8.5 of 9 tiers on average).
    int stacks20 = CeilDiv(CeilDiv(2LL * twenty, 17), 2);
    int stacks40 = CeilDiv(2LL * forty, 17);
    int needed = stacks20 + stacks40;
    int rows = 7;
    while (rows < kRows && CeilDiv(needed, 2 * rows) > rows * 6 / 5) rows += 2;
    int pairs = std::max(1, CeilDiv(needed, 2 * rows));
    // Past 250 pairs the length is capped and stacks are counted as full ones of kTiers instead.
    if (pairs > kBayPairs) {
        pairs = kBayPairs;
        const int total = kBayPairs * kStacksPerPair;
        stacks20 = CeilDiv(twenty, 2 * kTiers);
        stacks40 = CeilDiv(forty, kTiers);
        if (stacks20 + stacks40 > total) {
            // Not even full stacks suffice: trade 40-foot stacks for 20-foot
            // ones and fill every stack to the top.
            stacks20 = std::max(0, CeilDiv(count - kTiers * total, kTiers));
            stacks40 = total - stacks20;
            forty = std::min(count, kTiers * stacks40);
            twenty = count - forty;
        } else {
            int spare = total - stacks20 - stacks40;
            // The spare stacks go to 20-foot in proportion to their share; 40-foot stacks stay at
            // most one per box, so each can get its minimum of one.
            stacks20 += static_cast<int>(1LL * spare * stacks20 / std::max(1, stacks20 + stacks40));
            stacks40 = std::min(forty, total - stacks20);
        }
    }

    // One site per bay pair, row and hold or deck, shuffled; the first stacks20 sites take 20-foot
    // stacks and the next stacks40 take 40-foot ones, so no site is used twice.
    std::vector<StackSite> sites;
    sites.reserve(static_cast<std::size_t>(pairs) * 2 * rows);
    for (int pair = 0; pair < pairs; ++pair) {
        for (int row = 0; row < rows; ++row) {
            sites.push_back({pair, row, false});
            sites.push_back({pair, row, true});
        }
    }
    random.Shuffle(sites);

    // Two columns per 20-foot stack, either of which may be empty; each 40-foot stack gets at
    // least one box.
    std::vector<int> heights20 = ColumnHeights(random, twenty, 2 * stacks20, 0);
    std::vector<int> heights40 = ColumnHeights(random, forty, stacks40, 1);

    Stowage stowage;
    stowage.cells.reserve(static_cast<std::size_t>(count));
    stowage.units.reserve(static_cast<std::size_t>(count));
    // Turns the cells added since from into units, one per cell, except that the cell at
    // breakBulkAt (counted from from) starts a unit that also takes the cell above it.
    auto addUnits = [&](std::size_t from, int breakBulkAt) {
        for (std::size_t i = from; i < stowage.cells.size(); ++i) {
            bool breakBulk = static_cast<int>(i - from) == breakBulkAt;
            stowage.units.push_back({static_cast<int>(i), breakBulk});
            if (breakBulk) ++i;
        }
    };
    for (int s = 0; s < stacks20; ++s) {
        const StackSite& site = sites[static_cast<std::size_t>(s)];
        std::size_t from = stowage.cells.size();
        // A pair's stacks use bays 4p+1 and 4p+3 for 20-foot and 4p+2 for 40-foot, so pair 0 gives
        // bays 1, 2 and 3 and pair 249 gives 997 to 999.
        AddColumn(stowage.cells, site, 4 * site.pair + 1, heights20[2 * s], true);
        AddColumn(stowage.cells, site, 4 * site.pair + 3, heights20[2 * s + 1], true);
        addUnits(from, -1);
    }
    // A few break-bulk pieces, each spanning the top two cells of a 40-foot
    // stack: nothing is stowed on top of break bulk.
    int breakBulkLeft = count >= 50 ? std::max(1, count / 1500) : 0;
    for (int s = 0; s < stacks40; ++s) {
        const StackSite& site = sites[static_cast<std::size_t>(stacks20 + s)];
        int height = heights40[static_cast<std::size_t>(s)];
        std::size_t from = stowage.cells.size();
        AddColumn(stowage.cells, site, 4 * site.pair + 2, height, false);
        int breakBulkAt = -1;
        if (breakBulkLeft > 0 && height >= 2) {
            // height - 2 is the second cell from the top, so the piece takes the top two cells.
            breakBulkAt = height - 2;
            --breakBulkLeft;
        }
        addUnits(from, breakBulkAt);
    }
    // Shuffling the units makes the records appear in random cell order rather than stack by
    // stack.
    random.Shuffle(stowage.units);
    return stowage;
}

// ---- Text -------------------------------------------------------------------

// Writes segments and counts them for UNT.
class SegmentWriter {
  public:
    SegmentWriter(std::string& out, bool lineBreaks)
        : m_out(out), m_terminator(lineBreaks ? "'\r\n" : "'") {}

    // Each part is appended by the overload for its type (text, a single character, or an int in
    // decimal), with no separators added.
    template <typename... Parts>
    void Write(const Parts&... parts) {
        (Append(parts), ...);
        m_out += m_terminator;
        ++m_count;
    }
    // Elements joined by "+", trailing empty ones left out as EDIFACT asks.
    void WriteElements(std::initializer_list<std::string_view> elements) {
        // Keeps at least the first element, and inner empty ones still produce "++": {"DGS",
        // "IMD", "3", "1263", ""} gives "DGS+IMD+3+1263".
        std::size_t used = elements.size();
        while (used > 1 && elements.begin()[used - 1].empty()) --used;
        for (std::size_t i = 0; i < used; ++i) {
            if (i > 0) m_out += '+';
            m_out += elements.begin()[i];
        }
        m_out += m_terminator;
        ++m_count;
    }
    // Counts every segment written since the last ResetCount, which PlanWriter calls after UNB so
    // that UNT counts from UNH.
    int Count() const { return m_count; }
    void ResetCount() { m_count = 0; }

  private:
    void Append(std::string_view text) { m_out += text; }
    void Append(char c) { m_out += c; }
    void Append(int value) {
        char buffer[16];
        // 16 characters hold any int's decimal form with its sign.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }

    std::string& m_out;
    std::string_view m_terminator;
    int m_count = 0;
};

// Zero-padded to width, keeping only the lowest width digits: Digits(7, 3) is "007", Digits(12345,
// 3) is "345", and zero or negative values give all zeros.
std::string Digits(int value, int width) {
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    return text;
}

// Bay, row and tier as seven digits: bay 10, row 2, tier 82 gives "0100282".
std::string CellText(const Cell& cell) {
    return Digits(cell.bay, 3) + Digits(cell.row, 2) + Digits(cell.tier, 2);
}

struct DateTime {
    int year, month, day, hour, minute;
};

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
DateTime ToDateTime(long long minutes) {
    // The argument is minutes since 1970-01-01 00:00, split into whole days and minute of day; the
    // code expects non-negative minutes, as WriteHeader always gives.
    long long days = minutes / 1440;
    int minuteOfDay = static_cast<int>(minutes % 1440);
    // The day count is then converted to a year, month and day; day 17897 comes out as 2019-01-01.
    long long z = days + 719468;
    long long era = z / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, minuteOfDay / 60, minuteOfDay % 60};
}

// EDIFACT format 201: YYMMDDHHMM.
std::string Format201(long long minutes) {
    DateTime t = ToDateTime(minutes);
    // Years keep two digits, so every time comes out as ten digits.
    return Digits(t.year % 100, 2) + Digits(t.month, 2) + Digits(t.day, 2) + Digits(t.hour, 2) +
           Digits(t.minute, 2);
}

// ---- The plan ---------------------------------------------------------------

struct WeightedPort {
    std::string_view code;
    // Relative chance for PickWeighted, drawn from 3 to 12 per discharge port in ChooseVoyage.
    int weight;
};

struct WeightedOperator {
    const Operator* line;
    // The first chosen operator weighs 40 to 70, the others 5 to 25; line points into kOperators.
    int weight;
};

class PlanWriter {
  public:
    // The seed is mixed with a fixed constant, so equal seeds give equal plans; m_writer appends
    // to the same out string that m_out refers to.
    PlanWriter(const PlanOptions& options, std::string& out)
        : m_random(0x51A9E0000ull ^ options.seed),
          m_out(out),
          m_writer(out, options.lineBreaks),
          m_count(options.containers) {}

    void Write() {
        // Voyage, stowage, header, then records all draw from one stream in this order; reordering
        // these calls changes every seeded plan.
        ChooseVoyage();
        Stowage stowage = PlanStowage(m_random, m_count);
        // About 170 bytes per record is only a size guess for reserve; the text may come out
        // longer or shorter.
        m_out.reserve(static_cast<std::size_t>(m_count) * 170 + 1024);
        m_ids.reserve(static_cast<std::size_t>(m_count));
        WriteHeader();
        for (const Unit& unit : stowage.units) {
            const Cell& cell = stowage.cells[static_cast<std::size_t>(unit.firstCell)];
            if (unit.breakBulk) {
                WriteBreakBulk(cell, stowage.cells[static_cast<std::size_t>(unit.firstCell) + 1]);
            } else {
                WriteContainer(cell);
            }
        }
        // Count() + 1 includes the UNT segment itself.
        m_writer.Write("UNT+", m_writer.Count() + 1, '+', m_messageReference);
        m_writer.Write("UNZ+1+", m_interchangeReference);
    }

  private:
    void ChooseVoyage() {
        const Service& service = m_random.Pick(kServices);
        // Two or three load ports: the first is this call's departure, the rest are earlier calls
        // whose boxes remain on board.
        std::vector<std::string_view> load(service.loadPorts.begin(), service.loadPorts.end());
        m_random.Shuffle(load);
        load.resize(static_cast<std::size_t>(m_random.Between(2, 3)));
        m_departure = load.front();
        m_earlierLoadPorts.assign(load.begin() + 1, load.end());

        // A subset of the rotation, kept in calling order.
        std::vector<std::string_view> discharge;
        // Selection sampling: each eligible port is taken with chance (still wanted) / (ports
        // left), so the chosen ones keep calling order and, with enough ports, number exactly
        // wanted. With wanted 5 and 10 ports, the first is taken with chance 5/10.
        int wanted = m_random.Between(4, 8);
        int left = static_cast<int>(service.dischargePorts.size());
        for (std::string_view port : service.dischargePorts) {
            if (port == m_departure) {
                --left;
                continue;
            }
            if (m_random.Below(left) < wanted - static_cast<int>(discharge.size())) {
                discharge.push_back(port);
            }
            --left;
        }
        for (std::string_view port : discharge) {
            m_dischargePorts.push_back({port, m_random.Between(3, 12)});
        }
        // wanted is at least 4 and each discharge list has 8 or more ports, so the list is not
        // empty here.
        m_nextPort = m_dischargePorts.front().code;
        m_inlandPlaces = service.inlandPlaces;

        std::vector<const Operator*> lines;
        for (const Operator& line : kOperators) lines.push_back(&line);
        m_random.Shuffle(lines);
        // Three to seven operators from the shuffled eleven; the first, which WriteHeader uses as
        // the vessel operator, always gets the heaviest weight.
        lines.resize(static_cast<std::size_t>(m_random.Between(3, 7)));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int weight = i == 0 ? m_random.Between(40, 70) : m_random.Between(5, 25);
            m_operators.push_back({lines[i], weight});
        }
    }

    void WriteHeader() {
        // Somewhere in 2019-2026, at a whole five minutes.
        long long compiled = (17897LL + m_random.Below(2900)) * 1440 + m_random.Below(288) * 5;
        long long arrived = compiled - m_random.Between(6, 30) * 60;
        long long departs = compiled + m_random.Between(8, 36) * 60;
        // The next arrival comes 2 to 18 days after departure, plus up to 95 quarter hours.
        long long nextArrival = departs + m_random.Between(2, 18) * 1440 + m_random.Below(96) * 15;
        std::string compiledText = Format201(compiled);
        m_interchangeReference = std::to_string(m_random.Between(1000, 99999));
        m_messageReference = std::to_string(m_random.Between(1, 9999));
        std::string voyage =
            Digits(m_random.Between(1, 999), 3) + m_random.Pick(std::string_view("EWNS"));
        const Operator& vesselOperator = *m_operators.front().line;
        std::string_view vessel = m_random.Pick(kVesselNames);
        std::string callSign(m_random.Pick(kCallSignPrefixes));
        for (int i = 0; i < 3; ++i) callSign += static_cast<char>('A' + m_random.Below(26));
        callSign += static_cast<char>('0' + m_random.Below(10));

        // The sender is the departure port with TRM and the recipient the operator code with STOW,
        // with the 201 time split into date and time, as in
        // "UNB+UNOA:2+CNSHATRM+XYZSTOW+240315:1230+4711".
        m_writer.Write("UNB+UNOA:2+", m_departure, "TRM+", vesselOperator.code, "STOW+",
                       std::string_view(compiledText).substr(0, 6), ':',
                       std::string_view(compiledText).substr(6, 4), '+', m_interchangeReference);
        // UNB and UNZ stand outside the message and are not counted.
        m_writer.ResetCount();
        m_writer.Write("UNH+", m_messageReference, "+BAPLIE:D:95B:UN:SMDG20");
        // The document number is the two references run together with no separator.
        m_writer.Write("BGM++", m_interchangeReference, m_messageReference, "+9");
        m_writer.Write("DTM+137:", compiledText, ":201");
        m_writer.Write("TDT+20+", voyage, "+++", vesselOperator.code, ":172:20+++", callSign,
                       ":103::", vessel);
        m_writer.Write("LOC+5+", m_departure, ":139:6");
        m_writer.Write("LOC+61+", m_nextPort, ":139:6");
        m_writer.Write("DTM+178:", Format201(arrived), ":201");
        m_writer.Write("DTM+133:", Format201(departs), ":201");
        m_writer.Write("DTM+132:", Format201(nextArrival), ":201");
        m_writer.Write("RFF+VON:", voyage);
    }

    std::string_view PickLoadPort() {
        // 78 in 100 boxes load here; the rest come from an earlier port and remain on board.
        if (m_earlierLoadPorts.empty() || m_random.PerMille(780)) return m_departure;
        return m_random.Pick(m_earlierLoadPorts);
    }

    std::string NewContainerId(const Operator& line) {
        for (;;) {
            // Four letters and six digits make ten characters, so the check digit is 0 to 9; a
            // duplicate id is drawn again.
            std::string_view prefix = m_random.PerMille(300) ? m_random.Pick(kLeasingPrefixes)
                                                             : m_random.Pick(line.prefixes);
            std::string id(prefix);
            id += Digits(m_random.Below(1000000), 6);
            id += static_cast<char>('0' + ContainerCheckDigit(id));
            if (m_ids.insert(id).second) return id;
        }
    }

    // Rounds half up for non-negative values: RoundTo(2345, 10) is 2350 and RoundTo(24499, 1000)
    // is 24000.
    static int RoundTo(int value, int step) { return (value + step / 2) / step * step; }

    int GrossWeight(const IsoType& type, bool full, bool twenty) {
        int tare = RoundTo(m_random.Between(type.tareLow, type.tareHigh), 10);
        if (!full) return tare;
        // The sum of two draws leans towards the middle, as real cargo does.
        int limit = twenty ? 12000 : 13000;
        // Cargo runs from 1,500 to 25,500 kg for 20-foot boxes and to 27,500 kg for longer ones.
        int cargo = 1500 + m_random.Between(0, limit) + m_random.Between(0, limit);
        int gross = tare + cargo;
        // Three in ten weights come out in whole tonnes.
        return m_random.PerMille(300) ? RoundTo(gross, 1000) : RoundTo(gross, 10);
    }

    void WriteContainer(const Cell& cell) {
        const WeightedOperator& line = m_random.PickWeighted(m_operators);
        // Out-of-gauge boxes stand only on top cells, with nothing above them: 7 in 100 on deck
        // and 1.5 in 100 in the hold.
        bool outOfGauge = cell.top && m_random.PerMille(cell.deck ? 70 : 15);
        const IsoType* type;
        if (outOfGauge) {
            type = cell.twenty ? &m_random.PickWeighted(kTwentyOutOfGauge)
                               : &m_random.PickWeighted(kFortyOutOfGauge);
        } else if (cell.twenty) {
            type = &m_random.PickWeighted(kTwentyFoot);
        } else if (cell.deck && m_random.PerMille(90)) {
            // 45-foot types appear only on deck and only in 40-foot cells, for 9 in 100 of those.
            type = &m_random.PickWeighted(kFortyFiveFoot);
        } else {
            type = &m_random.PickWeighted(kFortyFoot);
        }
        // Out-of-gauge boxes are always full; others are empty 21 times in 100.
        bool full = outOfGauge || !m_random.PerMille(210);
        bool reefer = type->kind == Kind::Reefer;
        // A full reefer now and then runs without power as a dry box.
        bool dryReefer = reefer && full && m_random.PerMille(40);
        bool cooled = reefer && full && !dryReefer;
        const ReeferCargo* reeferCargo = cooled ? &m_random.PickWeighted(kReeferCargo) : nullptr;
        // Reefers never carry dangerous goods, so at most one of reeferCargo and goods is set;
        // tanks carry them half the time, other full boxes 6 in 100.
        bool dangerous = full && !reefer && m_random.PerMille(type->kind == Kind::Tank ? 500 : 60);
        const DangerousGood* goods[2] = {nullptr, nullptr};
        if (dangerous) {
            goods[0] = &m_random.PickWeighted(kDangerousGoods);
            if (m_random.PerMille(100)) {
                goods[1] = &m_random.PickWeighted(kDangerousGoods);
            }
        }
        std::string_view loadPort = PickLoadPort();
        // Only chooses the EQD status below.
        bool remainsOnBoard = loadPort != m_departure;

        // Segment order matters to RewriteAsBaplie3: the weight comes before EQD, and DGS groups
        // must come after NAD because it files every segment after a DGS as dangerous goods.
        m_writer.Write("LOC+147+", CellText(cell), "::5");
        if (dangerous && m_random.PerMille(450)) {
            m_writer.Write("FTX+HAN+++", m_random.Pick(kDangerousHandling));
            if (m_random.PerMille(150)) m_writer.Write("FTX+HAN+++KC");
        } else if (m_random.PerMille(20)) {
            m_writer.Write("FTX+HAN+++", m_random.Pick(kOtherHandling));
        }
        if (dryReefer) {
            m_writer.Write("FTX+CLR+++DR");
        } else if (!full && m_random.PerMille(20)) {
            m_writer.Write("FTX+CLR+++DM");
        } else if (m_random.PerMille(8)) {
            m_writer.Write("FTX+CLR+++", m_random.Pick(kLoadingRemarks));
        }
        if (reeferCargo && !reeferCargo->ventilation.empty() && m_random.PerMille(600)) {
            m_writer.Write("FTX+SIN+++", reeferCargo->ventilation);
        }
        if (m_random.PerMille(6)) {
            m_writer.Write("FTX+AAI+++", m_random.Pick(kSpecialInformation));
        }
        if (dangerous && m_random.PerMille(500)) {
            m_writer.Write("FTX+AAA+++", goods[0]->commodity);
        } else if (reeferCargo && m_random.PerMille(500)) {
            m_writer.Write("FTX+AAA+++", reeferCargo->commodity);
        } else if (outOfGauge && m_random.PerMille(500)) {
            m_writer.Write("FTX+AAA+++", m_random.Pick(kOutOfGaugeCargo));
        } else if (full && !dangerous && !reefer && !outOfGauge && m_random.PerMille(50)) {
            m_writer.Write("FTX+AAA+++", m_random.Pick(kGeneralCargo));
        }
        m_writer.Write("MEA+WT++KGM:", GrossWeight(*type, full, cell.twenty));
        if (outOfGauge) WriteDimensions(*type);
        if (reeferCargo) {
            m_writer.Write("TMP+2+", reeferCargo->setting, ":CEL");
            m_writer.Write("RNG+5+CEL:", reeferCargo->minimum, ':', reeferCargo->maximum);
        }
        m_writer.Write("LOC+9+", loadPort, ":139:6");
        m_writer.Write("LOC+11+", m_random.PickWeighted(m_dischargePorts).code, ":139:6");
        if (full && m_random.PerMille(60)) {
            m_writer.Write("LOC+83+", m_random.Pick(m_inlandPlaces), ":139:6");
        }
        m_writer.Write("RFF+BM:1");
        std::string id = NewContainerId(*line.line);
        std::string_view status;
        // The status element stays empty in 92 of 100 boxes; when present it is 4 for a box
        // remaining on board and 2 otherwise.
        if (m_random.PerMille(80)) status = remainsOnBoard ? "4" : "2";
        // Full boxes end in 5 and empty ones in 4, as in "EQD+CN+ABCU0000017+45G1+++5" when no
        // status is written.
        m_writer.Write("EQD+CN+", id, '+', type->code, "++", status, '+', full ? '5' : '4');
        m_writer.Write("NAD+CA+", line.line->code, ":172:20");
        for (const DangerousGood* dg : goods) {
            if (dg) WriteDangerousGood(*dg);
        }
    }

    void WriteDimensions(const IsoType& type) {
        // Only flat racks get DIM+5/+6 (the same length twice) and DIM+7/+8 (the same width
        // twice); every out-of-gauge box gets DIM+9, 15 to 180 in steps of 5.
        if (type.kind == Kind::FlatRack && m_random.PerMille(150)) {
            int length = m_random.Between(2, 10) * 10;
            m_writer.Write("DIM+5+CMT:", length);
            m_writer.Write("DIM+6+CMT:", length);
        }
        if (type.kind == Kind::FlatRack && m_random.PerMille(500)) {
            int width = m_random.Between(2, 12) * 5;
            m_writer.Write("DIM+7+CMT::", width);
            m_writer.Write("DIM+8+CMT::", width);
        }
        m_writer.Write("DIM+9+CMT:::", m_random.Between(3, 36) * 5);
    }

    void WriteDangerousGood(const DangerousGood& dg) {
        std::string flash =
            dg.flashPoint.empty() ? std::string() : std::string(dg.flashPoint) + ":CEL";
        // The short form drops trailing empty elements, so without a flash point it ends at the UN
        // number.
        if (m_random.PerMille(350)) {
            // The short form many terminals send: class, UN number, flash point.
            m_writer.WriteElements({"DGS", "IMD", dg.hazardClass, dg.unNumber, flash});
        } else {
            std::string classAndPage = std::string(dg.hazardClass) + ':' + std::string(dg.page);
            std::string placard = dg.hazardNumber.empty() ? std::string()
                                                          : std::string(dg.hazardNumber) + ':' +
                                                                std::string(dg.unNumber);
            std::string labels = std::string(dg.hazardClass);
            if (!dg.label2.empty()) labels += ':' + std::string(dg.label2);
            // For the first table row this gives
            // "DGS+IMD+3:3354+1263+5:CEL+2+F-E,S-E+++33:1263++3"; labels is never empty, so no
            // element is trimmed.
            m_writer.WriteElements({"DGS", "IMD", classAndPage, dg.unNumber, flash, dg.packingGroup,
                                    dg.ems, "", "", placard, "", labels});
        }
        m_writer.Write("FTX+AAD+++", dg.technicalName);
        // Only class 9 entries other than UN 3480 may get the marine pollutant line, with a
        // quantity of 500 to 18,000.
        if (dg.hazardClass == "9" && dg.unNumber != "3480" && m_random.PerMille(300)) {
            m_writer.Write("FTX+AAC+++MARINE POLLUTANT:", m_random.Between(5, 180) * 100);
        }
    }

    // A piece too big for one cell: two records with the same number, the
    // leading cell on both, the ports only on the first (readers copy them).
    void WriteBreakBulk(const Cell& leading, const Cell& second) {
        const WeightedOperator& line = m_random.PickWeighted(m_operators);
        // Both records share this eight-digit number and point at the leading cell with RFF+ET.
        std::string reference = Digits(m_random.Between(10000000, 99999999), 8);
        std::string leadingCell = CellText(leading);

        // leading is the lower of the unit's two cells and second the top one.
        m_writer.Write("LOC+147+", leadingCell, "::5");
        if (m_random.PerMille(500)) m_writer.Write("FTX+HAN+++OQ");
        m_writer.Write("FTX+SIN+++SWS");
        m_writer.Write("FTX+AAA+++", m_random.Pick(kBreakBulkCargo));
        m_writer.Write("MEA+WT++KGM:", m_random.Between(120, 600) * 100);
        m_writer.Write("DIM+1+CMT:", m_random.Between(90, 140) * 10, ':',
                       m_random.Between(24, 48) * 10, ':', m_random.Between(48, 52) * 10);
        m_writer.Write("LOC+9+", PickLoadPort(), ":139:6");
        m_writer.Write("LOC+11+", m_random.PickWeighted(m_dischargePorts).code, ":139:6");
        m_writer.Write("RFF+BM:1");
        m_writer.Write("RFF+ET:", leadingCell);
        m_writer.Write("EQD+BB+", reference, "++++5");
        m_writer.Write("NAD+CA+", line.line->code, ":172:20");

        m_writer.Write("LOC+147+", CellText(second), "::5");
        // The second record weighs 0 and carries no ports or cargo texts.
        m_writer.Write("MEA+WT++KGM:0");
        m_writer.Write("RFF+ET:", leadingCell);
        m_writer.Write("EQD+BB+", reference, "++++5");
        m_writer.Write("NAD+CA+", line.line->code, ":172:20");
    }

    Random m_random;
    std::string& m_out;
    SegmentWriter m_writer;
    int m_count;

    std::string_view m_departure;
    std::string_view m_nextPort;
    std::vector<std::string_view> m_earlierLoadPorts;
    std::vector<WeightedPort> m_dischargePorts;
    std::span<const std::string_view> m_inlandPlaces;
    std::vector<WeightedOperator> m_operators;
    std::string m_interchangeReference;
    std::string m_messageReference;
    std::unordered_set<std::string> m_ids;
};

}  // namespace

std::string GeneratePlan(const PlanOptions& options) {
    // Bad options throw invalid_argument before any text is built.
    if (options.containers < 0 || options.containers > kMaxGeneratedContainers) {
        throw std::invalid_argument("container count must be 0 to " +
                                    std::to_string(kMaxGeneratedContainers));
    }
    if (options.version != 2 && options.version != 3)
        throw std::invalid_argument("version must be 2 or 3");
    std::string out;
    PlanWriter(options, out).Write();
    // Version 3 rewrites the finished 2.x text, so the same seed gives the same cargo in both
    // versions.
    if (options.version == 3) return RewriteAsBaplie3(out, options.lineBreaks);
    return out;
}

int ContainerCheckDigit(std::string_view ownerAndSerial) {
    // Returns -1 unless the text is four capital letters followed by six digits.
    if (ownerAndSerial.size() != 10) return -1;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        char c = ownerAndSerial[static_cast<std::size_t>(i)];
        int value;
        if (i < 4 && c >= 'A' && c <= 'Z') {
            // A=10 upwards, skipping the multiples of 11 (11, 22, 33).
            int n = 10 + (c - 'A');
            // This gives A=10, B=12, K=21, L=23, U=32 and Z=38, since (n - 1) / 10 adds one for
            // each multiple of 11 passed.
            value = n + (n - 1) / 10;
        } else if (i >= 4 && c >= '0' && c <= '9') {
            value = c - '0';
        } else {
            return -1;
        }
        // Position i weighs 2 to the power i.
        sum += value << i;
    }
    // A remainder of 10 becomes 0. Example: for ABCU000001 the letters give 10+24+52+256 = 342,
    // plus 1×512 for the last digit, 854 in all; 854 % 11 is 7.
    return sum % 11 % 10;
}

}  // namespace quaymark
