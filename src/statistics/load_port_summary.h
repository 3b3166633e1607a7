#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

// The load port summary's table: 13 columns under two head rows; row data
// marks the rows (an operator's index on its rows, 1000 + the group's
// operator rows on a port subtotal, -1 on the grand total).
inline constexpr int kLoadSummaryCols = 13;
inline constexpr int kLoadSummaryFirstRow = 2;
inline constexpr std::int32_t kSubtotalMark = 1000;
inline constexpr std::int32_t kGrandTotalMark = -1;

// For each port of discharge and each operator with cargo for it, the count
// and weight of full and empty 20' and 40' containers (45' and other lengths
// count with the 40'), with slots (TEU, as the port summary counts them),
// port subtotals, a grand total and each operator's totals. Every container counts, whatever the
// query filter says. The store must outlive this and not change meanwhile.
class LoadPortSummary {
  public:
    explicit LoadPortSummary(const CargoStore& store);

    const std::vector<std::string>& Operators() const { return m_operators; }
    const std::vector<std::string>& LoadPorts() const { return m_pols; }

    // Lays out the grid: heads, the group rows, the grand total, the operator
    // totals, sizes and colours. The rows do not change with the port choice.
    void SetUpGrid(Grid& grid) const;
    // Counts the cargo loaded at the ports the filter takes into the grid
    // laid out by SetUpGrid.
    void Refresh(const PortChoice& loadPorts, Grid& grid) const;

  private:
    struct LoadEntry {
        std::uint8_t group;  // first column of its pair: 2, 4, 6 or 8
        std::uint8_t teu;    // the slots it takes
        int row;
        int loadPort;
        long long weight;
    };
    struct BodyRow {
        std::string pod;
        std::string label;  // column 1
        std::int32_t data;
    };

    const CargoStore& m_store;
    std::vector<std::string> m_operators;
    std::vector<std::string> m_pols;
    std::vector<LoadEntry> m_entries;
    std::vector<BodyRow> m_rows;  // from grid row 2
    int m_grandRow = 0;
};

// The printed page's title for the port box text.
std::string LoadPortSummaryTitle(const PortChoice& loadPorts);

}  // namespace quaymark
