/*
 * Builds the main window's port summary. FillMainGrid sorts the store's display index by discharge
 * port and walks it, and Count builds one counter row per run of equal ports. It writes the rows
 * ordered by their "name [code]" texts, then an empty row and a totals row summed over every port.
 * WriteCounters turns the fourteen counters into columns 1 to 14, weights as tonnes.
 * SetUpPortSummaryGrid must have laid out the grid first.
 */
#include "statistics/port_summary.h"

#include <array>
#include <string>
#include <vector>

#include "grid/grid_sort.h"
#include "platform/numbers.h"
#include "store/teu.h"

namespace quaymark {

namespace {

constexpr std::array<int, 13> kWidths = {1200, 510, 510, 1050, 510, 510, 510,
                                         510,  510, 510, 1050, 510, 1050};

// The 14 counters of a row, in column order from column 1.
enum Counter {
    Units,
    Teu,
    TotalWeight,
    Reefers,
    Dry,
    Classed,
    Full,
    Empty,
    Units40,
    Weight40,
    Units20,
    Weight20,
    BreakBulkUnits,
    BreakBulkWeight,
    kCounterCount
};
using Counters = std::array<long long, kCounterCount>;

bool IsWeight(int counter) {
    return counter == TotalWeight || counter == Weight40 || counter == Weight20 ||
           counter == BreakBulkWeight;
}

struct PortRow {
    std::string_view code;
    Counters counters{};
};

// Every container adds to Units and TotalWeight. Size, slot, reefer, class and full or empty
// counters take only non-Bulk cargo. A Bulk container adds to the break bulk pair, and only when
// its weight is above 0.
void Count(const CargoStore& store, int number, Counters& row) {
    const long long weight = RoundHalfEven(LeadingNumber(store.Field(number, FieldWeight)));
    const std::string_view group = store.Field(number, FieldGroupType);
    ++row[Units];
    row[TotalWeight] += weight;
    if (group != "Bulk") {
        // Every length but 20 feet, 45 included, counts as a 40.
        if (store.Field(number, FieldSize) == "20") {
            ++row[Units20];
            row[Weight20] += weight;
        } else {
            ++row[Units40];
            row[Weight40] += weight;
        }
        row[Teu] += TeuOf(store, number);
        // A group type of "RF" counts as a reefer, any other non-Bulk type as dry.
        ++row[group == "RF" ? Reefers : Dry];
        if (!store.Field(number, FieldClass).empty()) ++row[Classed];
        ++row[store.Field(number, FieldLoaded) == "MT" ? Empty : Full];
    } else if (weight > 0) {
        ++row[BreakBulkUnits];
        row[BreakBulkWeight] += weight;
    }
}

void WriteCounters(Grid& grid, int gridRow, const Counters& counters) {
    for (int c = 0; c < kCounterCount; ++c) {
        // Weights are kilograms shown as tonnes, e.g. 24500 as 24.5; counter c goes to column c +
        // 1, after the port column.
        const std::string text =
            IsWeight(c) ? FormatNumber(counters[c] / 1000.0, "#####0.0") : IntText(counters[c]);
        grid.SetTextMatrix(gridRow, c + 1, text);
    }
}

}  // namespace

void SetUpPortSummaryGrid(Grid& grid) {
    grid.SetFixedCols(0);
    grid.SetFormatString(kPortSummaryFormat);
    grid.SetFixedRows(1);
    grid.SetRows(1);
    for (int c = 0; c < kPortSummaryCols; ++c) {
        // The header cell keeps the alignment the format string gave the column before the body
        // alignment replaces it.
        grid.SetFixedAlignment(c, grid.ColAlignment(c));
        grid.SetColAlignment(c, c == 0 ? Alignment::Left : Alignment::Right);
    }
    for (int c = 0; c < static_cast<int>(kWidths.size()); ++c) grid.SetColWidth(c, kWidths[c]);
}

PortSummaryFacts FillMainGrid(CargoStore& store, const ReferenceData& reference, Grid& grid,
                              Progress& progress) {
    PortSummaryFacts facts;
    // The caller's redraw state is restored on both returns.
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    grid.SetRows(1);
    const int count = store.ContainerCount();
    if (count == 0) {
        grid.SetRedraw(redraw);
        return facts;
    }

    store.SortByFields(1, count, FieldDischargePort);
    progress.ProgressScale(count + 1);
    std::vector<PortRow> ports;
    const std::vector<std::int32_t>& index = store.DisplayIndex();
    for (int i = 1; i <= count; ++i) {
        if (i % 100 == 0) progress.ProgressTo(i);
        const int number = index[i];
        const std::string_view port = store.Field(number, FieldDischargePort);
        // The sort makes each port's containers consecutive, so a port change starts a new row.
        if (ports.empty() || ports.back().code != port) ports.push_back({port, {}});
        Count(store, number, ports.back().counters);
    }

    std::vector<std::string> names;
    names.reserve(ports.size());
    for (const PortRow& port : ports) {
        names.push_back(std::string(reference.PortName(port.code)) + " [" + std::string(port.code) +
                        "]");
    }
    // Only the port rows are sorted; the empty row and the totals stay last.
    const std::vector<std::uint32_t> order = SortPermutation(
        std::vector<std::string_view>(names.begin(), names.end()), SortKind::GenericAscending);

    Counters totals{};
    const int portRows = static_cast<int>(ports.size());
    // Header, port rows, one empty row and the totals: with 3 ports that is 6 rows, with the
    // totals at row 5.
    grid.SetRows(1 + portRows + 2);
    for (int r = 0; r < portRows; ++r) {
        const PortRow& port = ports[order[r]];
        grid.SetTextMatrix(1 + r, 0, names[order[r]]);
        WriteCounters(grid, 1 + r, port.counters);
        for (int c = 0; c < kCounterCount; ++c) totals[c] += port.counters[c];
    }
    const int totalsRow = 1 + portRows + 1;
    grid.SetTextMatrix(totalsRow, 0, "Totals o/b");
    WriteCounters(grid, totalsRow, totals);
    grid.SetRedraw(redraw);

    facts.portRows = portRows;
    facts.classTotal = totals[Classed];
    facts.reeferTotal = totals[Reefers];
    progress.ProgressClear();
    return facts;
}

}  // namespace quaymark
