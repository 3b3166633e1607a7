/*
 * Runs a query over every container into a result grid and sums what it found. RunQuery prepares
 * the query, marks each container's match in the store, adds one grid row per match through
 * AddResultRow and totals units, TEU and weights. QueryResultLabel turns those totals into the
 * status text. SetUpQueryResultGrid gives the grid its one header row and column widths, which
 * RunQuery keeps when it empties the grid.
 */
#include "query/query_result.h"

#include <array>

#include "platform/numbers.h"
#include "store/teu.h"

namespace quaymark {

namespace {

constexpr std::array<int, 10> kResultFields = {
    FieldBay,           FieldSlot,     FieldContainerId, FieldType,  FieldWeight,
    FieldDischargePort, FieldLoadPort, FieldCarrier,     FieldClass, FieldSetting};
// Column widths, paired by position with kResultFields.
constexpr std::array<int, 10> kResultWidths = {600, 870, 1785, 495, 705, 765, 765, 615, 800, 800};

// Example: 25400 kg gives "25.4".
std::string Tonnes(double kg) { return FormatNumber(kg / 1000, "##,##0.0"); }

void AddResultRow(const CargoStore& store, int number, Grid& grid) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    for (std::size_t c = 0; c < kResultFields.size(); ++c)
        grid.SetTextMatrix(row, static_cast<int>(c), store.Field(number, kResultFields[c]));
    grid.SetRowData(row, number);
}

}  // namespace

void SetUpQueryResultGrid(Grid& grid) {
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kQueryResultFormat);
    for (std::size_t c = 0; c < kResultWidths.size(); ++c)
        grid.SetColWidth(static_cast<int>(c), kResultWidths[c]);
}

std::string QueryResultLabel(const QueryTotals& totals) {
    if (totals.units == 0) return std::string(kNoQueryResult);
    return " Found " + IntText(totals.units) + " units; 20FT = " + IntText(totals.units20) + " / " +
           Tonnes(totals.weight20) + ";  40FT = " + IntText(totals.units40) + " / " +
           Tonnes(totals.weight40) + ";  TEUS = " + IntText(totals.teu) + " / " +
           Tonnes(totals.weight20 + totals.weight40);
}

QueryTotals RunQuery(CargoStore& store, Query& query, const HeaderSort& sort, Grid& grid) {
    PrepareForRun(query);
    grid.SetRedraw(false);
    // Keeps only the header rows, dropping the previous run's results.
    grid.SetRows(grid.FixedRows());
    QueryTotals totals;
    for (int i = 1; i <= store.ContainerCount(); ++i) {
        const bool match = MatchesQuery(store, i, query);
        // Every container's mark is rewritten, so one that no longer matches loses its mark.
        store.SetQueryMatch(i, match);
        if (!match) continue;
        AddResultRow(store, i, grid);
        ++totals.units;
        totals.teu += TeuOf(store, i);
        const double weight = LeadingNumber(store.Field(i, FieldWeight));
        // Only size "20" counts as twenty-foot; every other size, empty included, goes to the 40FT
        // totals.
        if (store.Field(i, FieldSize) == "20") {
            ++totals.units20;
            totals.weight20 += weight;
        } else {
            ++totals.units40;
            totals.weight40 += weight;
        }
    }
    // Sorting and selection happen only when there is a data row; row 1 is the first row under the
    // header.
    if (totals.units > 0) {
        sort.Apply(grid);
        grid.SetRow(1);
    }
    grid.SetRedraw(true);
    return totals;
}

}  // namespace quaymark
