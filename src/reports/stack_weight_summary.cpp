/*
 * Builds the stack weight table by summing each container's weight into a cell by bay, deck or
 * hold, and row column. 40-foot stacks between two 20-foot bays then take on the heavier
 * neighbour, and WriteGrid prints the totals in tonnes with underline and bold marks. StackTable
 * is the working state shared by the summing loop, AddFortyOverTwenty and WriteGrid, and all three
 * number its lines through Line. The limit texts returned beside the grid come from the same
 * StackLimits that decide which cells are bold.
 */
#include "reports/stack_weight_summary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/numbers.h"
#include "platform/settings.h"
#include "store/rows_across.h"

namespace quaymark {

namespace {

constexpr int kBayColWidth = 750;
constexpr int kRowColWidth = 640;
constexpr double kNoLimit = 1000;
constexpr std::string_view kLegend =
    "Underlined numbers represents 40FT container loaded on top of 20FT";

// Bay and row codes are short, but a damaged file may hold any digits.
int WholeNumber(std::string_view text) {
    // Clamping before the cast keeps an out-of-range value such as 1e12 from overflowing int.
    return static_cast<int>(std::clamp(LeadingNumber(text), -1e9, 1e9));
}

// This is a string comparison, not a numeric one: "82" is on deck, while "06" and "78" are in the
// hold.
bool OnDeck(std::string_view tier) { return tier > std::string_view("79"); }

// Stack weights in kilograms, one line per bay and deck or hold, in the order
// of the grid rows: bay 0 deck, bay 0 hold, bay 1 deck, ...
struct StackTable {
    int columns = 0;
    std::vector<double> weights;
    std::vector<bool> marked;

    // marked is sized from weights, which works because weights is declared, and so built, first.
    StackTable(int lines, int cols)
        : columns(cols), weights(std::size_t(lines) * cols), marked(weights.size()) {}
    std::size_t At(int line, int column) const { return std::size_t(line) * columns + column; }
};

int Line(int bay, bool deck) { return 2 * bay + (deck ? 0 : 1); }

// A 40-foot stack in an even bay between its two odd neighbours stands on
// 20-foot stacks, so it also carries the heavier of them.
void AddFortyOverTwenty(const std::vector<std::string>& bays, StackTable& table) {
    // b stops one short of each end so that both neighbours exist. The neighbours read are odd
    // bays, which this loop never raises, so the order of bays does not change the result.
    for (int b = 1; b + 1 < static_cast<int>(bays.size()); ++b) {
        const int bay = WholeNumber(bays[b]);
        // With bays "05", "06", "07", bay 06 qualifies: a deck stack of 12000 kg over 05 and 07
        // stacks of 9000 and 11000 kg becomes 23000 kg and is marked.
        if (bay % 2 != 0 || WholeNumber(bays[b - 1]) != bay - 1 ||
            WholeNumber(bays[b + 1]) != bay + 1)
            continue;
        for (bool deck : {true, false}) {
            for (int col = 0; col < table.columns; ++col) {
                const std::size_t at = table.At(Line(b, deck), col);
                if (table.weights[at] <= 0) continue;
                const double under = std::max(table.weights[table.At(Line(b - 1, deck), col)],
                                              table.weights[table.At(Line(b + 1, deck), col)]);
                if (under <= 0) continue;
                table.weights[at] += under;
                table.marked[at] = true;
            }
        }
    }
}

std::string LimitText(double tonnes) {
    // Limits of 1000 t or more print as N/A; any other limit uses the shortest form from to_chars,
    // so 85.5 prints as "85.5".
    if (tonnes >= kNoLimit) return "N/A";
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), tonnes);
    return std::string(buffer.data(), result.ptr);
}

double LimitOf(const StackLimits& limits, std::string_view bay, bool deck) {
    // Even bay numbers take the 40-foot limits, so bay "06" on deck uses deck40.
    const bool forty = WholeNumber(bay) % 2 == 0;
    if (deck) return forty ? limits.deck40 : limits.deck20;
    return forty ? limits.hold40 : limits.hold20;
}

void WriteGrid(const std::vector<std::string>& bays, const RowsAcross& rows,
               const StackTable& table, const StackLimits& limits, Grid& grid) {
    std::string format = "^Bay/Row";
    for (int col = 0; col < rows.Count(); ++col) format += "|>" + rows.CodeAt(col);
    std::vector<int> widths(1 + rows.Count(), kRowColWidth);
    widths[0] = kBayColWidth;
    SetUpListGrid(grid, format, widths);
    // One head row, then two rows per bay: grid row is 1 + Line, so bay index 0 fills row 1 (deck)
    // and row 2 (hold).
    grid.SetRows(1 + 2 * static_cast<int>(bays.size()));
    for (int b = 0; b < static_cast<int>(bays.size()); ++b) {
        for (bool deck : {true, false}) {
            const int row = 1 + Line(b, deck);
            const double limit = LimitOf(limits, bays[b], deck);
            grid.SetTextMatrix(row, 0, bays[b] + (deck ? " Deck" : " Hold"));
            for (int col = 0; col < rows.Count(); ++col) {
                const std::size_t at = table.At(Line(b, deck), col);
                const double tonnes = table.weights[at] / 1000.0;
                grid.SetTextMatrix(row, col + 1,
                                   tonnes == 0 ? "--" : FormatNumber(tonnes, "####0.0"));
                if (table.marked[at]) grid.SetCellFontUnderline(row, col + 1, true);
                // Weights are in kilograms and limits in tonnes, so the test uses the divided
                // value: 15200 kg against a 15 t limit is bold.
                if (tonnes > limit) grid.SetCellFontBold(row, col + 1, true);
            }
        }
    }
}

}  // namespace

StackLimits ReadStackLimits(const Settings& settings) {
    const auto read = [&](std::string_view key) {
        // A missing key reads as "1000", meaning no limit. The braces below follow the field order
        // of StackLimits.
        return LeadingNumber(settings.ReadSetting("Config", key, "1000", 10));
    };
    return {read("StackMaxDeck20"), read("StackMaxDeck40"), read("StackMaxHold20"),
            read("StackMaxHold40")};
}

StackWeightSummary FillStackWeightSummary(CargoStore& store, const StackLimits& limits,
                                          Grid& grid) {
    StackWeightSummary summary;
    const RowsAcross rows(store);

    const std::vector<std::string> bays = store.DistinctValues(FieldBay);
    StackTable table(2 * static_cast<int>(bays.size()), rows.Count());
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const int col = rows.ColumnOf(WholeNumber(store.Field(c, FieldRow)));
        // Containers whose row has no column in the table are left out.
        if (col < 0) continue;
        // lower_bound needs bays sorted in string order. Since bays holds the distinct values of
        // this same field, the container's bay is found.
        const auto bay = std::lower_bound(bays.begin(), bays.end(), store.Field(c, FieldBay));
        const int b = static_cast<int>(bay - bays.begin());
        const bool deck = OnDeck(store.Field(c, FieldTier));
        table.weights[table.At(Line(b, deck), col)] += LeadingNumber(store.Field(c, FieldWeight));
    }
    // This runs only after every container is summed, because it reads the finished neighbour
    // totals.
    AddFortyOverTwenty(bays, table);

    RedrawPaused paused(grid);
    WriteGrid(bays, rows, table, limits, grid);

    summary.legend = kLegend;
    summary.deckLimits = "Limit 20' Deck = " + LimitText(limits.deck20) + "\r\n" +
                         "Limit 40' Deck = " + LimitText(limits.deck40) + "\r\n";
    summary.holdLimits = "Limit 20' Hold = " + LimitText(limits.hold20) + "\r\n" +
                         "Limit 40' Hold = " + LimitText(limits.hold40);
    summary.titles = {"Stack Weight", "Stack weight - " + summary.legend};
    return summary;
}

}  // namespace quaymark
