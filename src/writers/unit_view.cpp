/*
 * Reads one container's fields from the CargoStore for the writers and undoes the joins and marks
 * the reader put into them. Most accessors fetch a field through Field or Dg, then turn the
 * reader's placeholders back into empty text or split joined values again. Results that come from
 * fields are views into the text Field returns, so they last only as long as that text does.
 * ReadDescription walks the Description field once, line by line, and gathers what no field
 * carries, with DescriptionOnlyData fixing which bit of its mask stands for which leftover line.
 */
#include "writers/unit_view.h"

#include "readers/segment_texts.h"
#include "store/weight_source.h"

namespace quaymark {

namespace {

// Description lines are split on CRLF only, so a bare LF stays inside a line.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPortSeparator = " / ";
// Two spaces mark the stored form that keeps number and unit apart, as in "1250  CMT";
// SplitMeasure and HasGrossDimensions both look for it.
constexpr std::string_view kGrossDimensionSeparator = "  ";

// Calls visit once per CRLF-separated piece. Empty text visits nothing and a trailing CRLF leaves
// no empty last line, but an empty line in the middle is visited as "": "A\r\n\r\nB" visits "A",
// "", "B".
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find(kLineEnd);
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + kLineEnd.size());
    }
}

// Sign and decimal point count as number characters, so "-20.5CEL" splits as "-20.5" and "CEL".
bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

}  // namespace

// With the two-space gap the text splits there, so "1250  CMT" gives "1250" and "CMT"; otherwise
// the leading run of number characters is the value, so "30CMT" gives "30" and "CMT". Empty text,
// or text starting with a letter, gives an empty value, and Empty() is then true.
Measure SplitMeasure(std::string_view text) {
    if (const std::size_t gap = text.find(kGrossDimensionSeparator); gap != std::string_view::npos)
        return {text.substr(0, gap), text.substr(gap + kGrossDimensionSeparator.size())};
    std::size_t end = 0;
    while (end < text.size() && IsNumberCharacter(text[end])) ++end;
    return {text.substr(0, end), text.substr(end)};
}

// Break bulk needs both the Bulk group and the "BB " id prefix; a Bulk unit without the prefix,
// like any group other than Trailer, counts as a Container.
EquipmentKind UnitView::Kind() const {
    const std::string_view group = Field(FieldGroupType);
    if (group == "Bulk" && Field(FieldContainerId).starts_with("BB "))
        return EquipmentKind::BreakBulk;
    if (group == "Trailer") return EquipmentKind::Trailer;
    return EquipmentKind::Container;
}

std::string_view UnitView::EquipmentId() const {
    const std::string_view id = Field(FieldContainerId);
    // Kind() has already checked the "BB " prefix, so substr(3) drops exactly those three
    // characters.
    return Kind() == EquipmentKind::BreakBulk ? id.substr(3) : id;
}

std::string_view UnitView::FullEmpty() const {
    const std::string_view loaded = Field(FieldLoaded);
    if (loaded == "Full") return "5";
    if (loaded == "MT") return "4";
    return {};
}

std::string_view UnitView::DischargePort() const {
    const std::string_view port = Field(FieldDischargePort);
    return port == "?" ? std::string_view() : port;
}

std::string_view UnitView::Setting() const {
    const std::string_view setting = Field(FieldSetting);
    return setting == "Dry reefer" ? std::string_view() : setting;
}

std::string_view UnitView::FirstOptionalPort() const {
    const std::string_view ports = Field(FieldOptionalPort);
    // When there is no separator, find returns npos and substr keeps the whole field; an empty
    // field gives "".
    return ports.substr(0, ports.find(kPortSeparator));
}

// Each pass drops the text up to and past the separator just found, then takes the text up to the
// next one: "A / B / C" yields "B" then "C", and a field with no separator yields nothing.
std::vector<std::string_view> UnitView::OtherOptionalPorts() const {
    std::vector<std::string_view> others;
    std::string_view ports = Field(FieldOptionalPort);
    std::size_t at = ports.find(kPortSeparator);
    while (at != std::string_view::npos) {
        ports.remove_prefix(at + kPortSeparator.size());
        at = ports.find(kPortSeparator);
        others.push_back(ports.substr(0, at));
    }
    return others;
}

std::vector<std::string_view> UnitView::HandlingCodes() const {
    // The reader joins the codes without a separator; the codes of the
    // handling table all have two letters.
    const std::string_view codes = Field(FieldHandlingCodes);
    std::vector<std::string_view> split;
    if (codes.empty()) return split;
    // An odd length cannot be cut into two-letter codes, so the whole field comes back as a single
    // code.
    if (codes.size() % 2 != 0) return {codes};
    for (std::size_t at = 0; at < codes.size(); at += 2) split.push_back(codes.substr(at, 2));
    return split;
}

std::string_view UnitView::HandlingFreeText() const {
    const std::string_view text = Field(FieldHandlingInstructions);
    if (text.empty()) return {};
    const auto codes = HandlingCodes();
    // The instructions may hold only the table text of the last code; only text that differs from
    // it counts as free text.
    if (!codes.empty() && HandlingText(codes.back()) == text) return {};
    return text;
}

bool UnitView::HasDangerousGoods() const {
    return !Field(FieldClass).empty() || !Dg(DgUnNumber).empty();
}

bool UnitView::HasRange() const {
    return !Dg(DgTempUnit).empty() || !Dg(DgTempMinimum).empty() || !Dg(DgTempMaximum).empty();
}

bool UnitView::HasGrossDimensions() const {
    return Field(FieldOverHeight).find(kGrossDimensionSeparator) != std::string_view::npos;
}

// Built once, on the first call. Each entry's position is its bit in
// DescriptionFacts::descriptionOnly, so reordering or inserting entries changes what a mask means,
// and the count must stay within the bits of unsigned. Several labels share one what text.
const std::vector<DescriptionOnly>& DescriptionOnlyData() {
    static const std::vector<DescriptionOnly> data = {
        {"Transhipment port : ", "Transhipment port (LOC+13)"},
        {"Original port of loading : ", "Original port of loading (LOC+76)"},
        {"Next port of discarge: ", "Next port of discharge (LOC+152)"},
        {"Tara weight : ", "Tare weight"},
        {"Vertical centre of gravity : ", "Vertical centre of gravity"},
        {"Attached equipment : ", "Attached equipment (EQA)"},
        {"Equipment status : ", "Equipment status (EQD)"},
        {"Commodity code : ", "Commodity code (GDS)"},
        {"Number of packages : ", "Packages (GID)"},
        {"Mutualy agreed : ", "Mutually agreed text (FTX+ZZZ)"},
        {"Bundle height : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Equipment height : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Folded height : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Adjustable height : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Floor height : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Width at corner posts : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Body width : ", "Equipment dimensions (DIM 17 to 23)"},
        {"Stowage cell RoRo format", "Ro-Ro stowage cell (DDBBBRRTT) written as BBBRRTT"},
    };
    return data;
}

// Each line is tried against the known prefixes in order and the first match wins; only a line
// that none of them matches is tried against DescriptionOnlyData. Repeated booking or location
// lines all collect, while a repeated goods weight or shipping name keeps the last one.
UnitView::DescriptionFacts UnitView::ReadDescription() const {
    constexpr std::string_view kBooking = "Booking number : ";
    constexpr std::string_view kConnected = "Also occupies location : ";
    constexpr std::string_view kGoodsWeight = "Weight in Kg : ";
    constexpr std::string_view kShippingName = "Proper shipping name : ";
    constexpr std::string_view kDangerousGoods = "Dangerous goods : class";
    constexpr std::string_view kStorageTemperature = "Storage temperature : ";
    const auto& only = DescriptionOnlyData();
    DescriptionFacts facts;
    ForEachLine(Field(FieldDescription), [&](std::string_view line) {
        if (line == kVerifiedWeightLine) {
            facts.verifiedWeight = true;
        } else if (line.starts_with(kBooking)) {
            facts.bookings.push_back(line.substr(kBooking.size()));
        } else if (line.starts_with(kConnected)) {
            facts.connectedLocations.push_back(line.substr(kConnected.size()));
        } else if (line.starts_with(kGoodsWeight)) {
            facts.goodsWeight = line.substr(kGoodsWeight.size());
        } else if (line.starts_with(kShippingName)) {
            facts.properShippingName = line.substr(kShippingName.size());
        } else if (line.starts_with(kStorageTemperature)) {
            facts.storageTemperature = true;
        } else if (line.starts_with(kDangerousGoods)) {
            ++facts.dangerousGoodsEntries;
        } else {
            for (std::size_t i = 0; i < only.size(); ++i) {
                // Every label a line starts with sets its bit; entry 3, "Tara weight : ", sets bit
                // 8.
                if (line.starts_with(only[i].label)) facts.descriptionOnly |= 1u << i;
            }
        }
    });
    return facts;
}

}  // namespace quaymark
