/*
 * Builds the loading summary by operator. The constructor sorts the containers by discharge port,
 * then by operator. It lays out one body row per port and operator, a subtotal row after each
 * port, a grand total row and one total row per operator. It reduces each container to an entry:
 * its column pair, slots, row, load port index and rounded weight. SetUpGrid writes the rows,
 * heads and colours; Refresh reads the row data back to tell subtotal, grand and operator rows
 * apart, so it needs a grid laid out for this summary.
 */
#include "statistics/load_port_summary.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"
#include "store/teu.h"

namespace quaymark {

namespace {

constexpr std::string_view kFormat =
    "|^Operator|^20F|^20F|^20E|^20E|^40F|^40F|^40E|^40E|>Total|>Total|>Total";
constexpr std::array<std::string_view, kLoadSummaryCols> kSecondHead = {
    "POD",    "Operator", "Cntr",   "Weight", "Cntr",  "Weight", "Cntr",
    "Weight", "Cntr",     "Weight", "Cntr",   "Slots", "Weight"};
constexpr std::array<int, kLoadSummaryCols> kWidths = {630, 800, 630, 830, 630, 830, 630,
                                                       830, 630, 830, 630, 700, 960};
// Column indices of the three total columns: container count, slots and weight.
constexpr int kContainers = 10;
constexpr int kSlots = 11;
constexpr int kWeight = 12;
constexpr std::uint32_t kTotalsBack = 0xFFFFC0;    // RGB (192, 255, 255)
constexpr std::uint32_t kSubtotalBack = 0xC0E0FF;  // RGB (255, 224, 192)
constexpr std::string_view kSection = "\xA7";
// The columns counted per entry, summed into subtotals and operator totals.
constexpr std::array<int, 9> kSummedColumns = {2, 3, 4, 5, 6, 7, 8, 9, kSlots};

// Binary search, so list must be ascending; a value not in the list gets its insertion index,
// which can equal the list size.
int PlaceIn(const std::vector<std::string>& list, std::string_view value) {
    return static_cast<int>(std::lower_bound(list.begin(), list.end(), value) - list.begin());
}

// First column of the container's pair: 20' full 2, 20' empty 4, 40' full 6, 40' empty 8; an empty
// 45' gives 6 + 2 = 8.
std::uint8_t ColumnGroup(const CargoStore& store, int c) {
    const bool empty = store.Field(c, FieldLoaded) == "MT";
    // 45' and every other length but 20' stand in the 40' columns.
    const bool forty = store.Field(c, FieldSize) != "20";
    return static_cast<std::uint8_t>((forty ? 6 : 2) + (empty ? 2 : 0));
}

}  // namespace

LoadPortSummary::LoadPortSummary(const CargoStore& store)
    : m_store(store),
      m_operators(store.DistinctValues(FieldCarrier)),
      m_pols(store.DistinctValues(FieldLoadPort)) {
    // Container numbers 1..count; the stable sort keeps store order within a port and operator.
    std::vector<int> order(static_cast<std::size_t>(store.ContainerCount()));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
    std::stable_sort(order.begin(), order.end(), [&store](int a, int b) {
        const std::string_view podA = store.Field(a, FieldDischargePort);
        const std::string_view podB = store.Field(b, FieldDischargePort);
        if (podA != podB) return podA < podB;
        return store.Field(a, FieldCarrier) < store.Field(b, FieldCarrier);
    });

    m_entries.reserve(order.size());
    std::size_t groupStart = 0;
    // Appends the subtotal row of the group that began at groupStart, with that group's first POD;
    // its data is kSubtotalMark plus the group's operator row count, e.g. 1002 for two operators.
    auto closeGroup = [this, &groupStart]() {
        const int operatorRows = static_cast<int>(m_rows.size() - groupStart);
        m_rows.push_back(
            {m_rows[groupStart].pod, std::string(kSection), kSubtotalMark + operatorRows});
        groupStart = m_rows.size();
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int c = order[i];
        const std::string_view pod = store.Field(c, FieldDischargePort);
        const std::string_view carrier = store.Field(c, FieldCarrier);
        // A new port closes the previous group before its first row; a new operator within the
        // same port only adds a row.
        const bool newPort = i == 0 || pod != store.Field(order[i - 1], FieldDischargePort);
        if (newPort && i > 0) closeGroup();
        if (newPort || carrier != store.Field(order[i - 1], FieldCarrier))
            m_rows.push_back(
                {std::string(pod), std::string(carrier), PlaceIn(m_operators, carrier)});
        m_entries.push_back({ColumnGroup(store, c), static_cast<std::uint8_t>(TeuOf(store, c)),
                             kLoadSummaryFirstRow + static_cast<int>(m_rows.size()) - 1,
                             PlaceIn(m_pols, store.Field(c, FieldLoadPort)),
                             RoundHalfEven(LeadingNumber(store.Field(c, FieldWeight)))});
    }
    // With no containers no group is open, so no subtotal is written.
    if (!order.empty()) closeGroup();
    // Example: one port with two operators gives rows 2 and 3, the subtotal at 4 and the grand
    // total at 5. Operator k's total row is then m_grandRow + 1 + k, which Refresh relies on.
    m_grandRow = kLoadSummaryFirstRow + static_cast<int>(m_rows.size());
    m_rows.push_back(
        {"Total", IntText(static_cast<long long>(m_operators.size())), kGrandTotalMark});
    for (std::size_t k = 0; k < m_operators.size(); ++k)
        m_rows.push_back({"Ops " + std::string(kSection), m_operators[k], static_cast<int>(k)});
}

void LoadPortSummary::SetUpGrid(Grid& grid) const {
    grid.SetRedraw(false);
    grid.SetRows(0);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(kFormat);
    grid.SetRows(kLoadSummaryFirstRow + static_cast<int>(m_rows.size()));
    grid.SetFixedRows(kLoadSummaryFirstRow);
    grid.SetTextMatrix(0, 0, "POD");
    for (int col = 0; col < kLoadSummaryCols; ++col) {
        grid.SetTextMatrix(1, col, kSecondHead[static_cast<std::size_t>(col)]);
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        if (col == 0) continue;
        // Odd columns below 10 (column 1 and the weights) and column 12 are right-aligned, the
        // rest centred.
        const bool right = col == kWeight || (col < kContainers && col % 2 == 1);
        grid.SetColAlignment(col, right ? Alignment::Right : Alignment::Centre);
    }
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = kLoadSummaryFirstRow + static_cast<int>(i);
        grid.SetTextMatrix(row, 0, m_rows[i].pod);
        grid.SetTextMatrix(row, 1, m_rows[i].label);
        grid.SetRowData(row, m_rows[i].data);
        // Subtotal rows are shaded from column 1, then columns 10 to 12 of every body row take the
        // totals colour over it.
        if (m_rows[i].data >= kSubtotalMark)
            for (int col = 1; col < kLoadSummaryCols; ++col)
                grid.SetCellBackColor(row, col, kSubtotalBack);
        for (int col = kContainers; col < kLoadSummaryCols; ++col)
            grid.SetCellBackColor(row, col, kTotalsBack);
    }
    // The grand row already has the totals colour in 10 to 12 from the loop; this extends it over
    // columns 1 to 10.
    for (int col = 1; col <= kContainers; ++col)
        grid.SetCellBackColor(m_grandRow, col, kTotalsBack);
    grid.SetRedraw(true);
}

void LoadPortSummary::Refresh(const PortChoice& loadPorts, Grid& grid) const {
    // A grid of another shape is laid out again, since the counts and row data follow this
    // summary's rows.
    if (grid.Rows() != kLoadSummaryFirstRow + static_cast<int>(m_rows.size()) ||
        grid.Cols() != kLoadSummaryCols)
        SetUpGrid(grid);
    const int rows = grid.Rows();
    std::vector<std::array<long long, kLoadSummaryCols>> counts(static_cast<std::size_t>(rows));
    auto at = [&counts](int row, int col) -> long long& {
        return counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    for (const LoadEntry& entry : m_entries) {
        // A load port index past the list is tested as an empty port text.
        const std::string_view pol =
            entry.loadPort < static_cast<int>(m_pols.size())
                ? std::string_view(m_pols[static_cast<std::size_t>(entry.loadPort)])
                : std::string_view();
        if (!loadPorts.Takes(pol)) continue;
        // The count goes in the pair's first column, kilograms in the second, TEU in the slots
        // column.
        at(entry.row, entry.group) += 1;
        at(entry.row, entry.group + 1) += entry.weight;
        at(entry.row, kSlots) += entry.teu;
    }
    // A subtotal row takes the running sum of its group's rows and adds it to the grand row; e.g.
    // rows 2 and 3 holding 4 and 5 give 9 in row 4 and in the grand row.
    for (int col : kSummedColumns) {
        long long sum = 0;
        for (int row = kLoadSummaryFirstRow; row < m_grandRow; ++row) {
            if (grid.RowData(row) >= kSubtotalMark) {
                at(row, col) = sum;
                at(m_grandRow, col) += sum;
                sum = 0;
            } else {
                sum += at(row, col);
            }
        }
        for (int row = kLoadSummaryFirstRow; row < m_grandRow; ++row) {
            const std::int32_t data = grid.RowData(row);
            // Data 0 to 999 marks an operator row; subtotals and the grand total (-1) are left
            // out.
            if (data >= 0 && data < kSubtotalMark) at(m_grandRow + 1 + data, col) += at(row, col);
        }
    }
    grid.SetRedraw(false);
    for (int row = kLoadSummaryFirstRow; row < rows; ++row) {
        // Computed after the sums, so subtotal and total rows get their own pair totals too.
        at(row, kContainers) = at(row, 2) + at(row, 4) + at(row, 6) + at(row, 8);
        at(row, kWeight) = at(row, 3) + at(row, 5) + at(row, 7) + at(row, 9);
        for (int col = 2; col <= kContainers; ++col) {
            const long long value = at(row, col);
            std::string text;
            // Columns 2 to 10 stay blank for zero; even columns are counts, odd ones tonnes.
            if (value > 0)
                text = col % 2 == 0 ? IntText(value) : TonnesText(static_cast<double>(value));
            grid.SetTextMatrix(row, col, text);
        }
        grid.SetTextMatrix(row, kSlots, IntText(at(row, kSlots)));
        grid.SetTextMatrix(row, kWeight, TonnesText(static_cast<double>(at(row, kWeight))));
    }
    grid.SetRedraw(true);
}

std::string LoadPortSummaryTitle(const PortChoice& loadPorts) {
    std::string title = "Loading Summary by Operator, criteria: - ";
    // A phrase precedes the box text only when the choice is Single; the Not state picks which.
    if (loadPorts.Single())
        title += loadPorts.notPort ? "All ports of Loading except " : "Loaded only at  ";
    return title + loadPorts.boxText;
}

}  // namespace quaymark
