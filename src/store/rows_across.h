#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// The rows a plan uses across the ship, port side to starboard: the even
// rows from the outermost (the highest row, made even) in to 02, the centre
// row 00 when a container stands in it, then the odd rows from 01 out. Every
// row of the plan has its column, however wide the ship; a row code holds
// two digits, so 99 is the widest row there can be.
class RowsAcross {
  public:
    static constexpr int kWidestRow = 99;

    explicit RowsAcross(const CargoStore& store);

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool CentreRow() const { return m_centreRow; }
    // The row number at a column (from 0) and its two-digit code.
    int RowAt(int column) const { return m_rows[static_cast<std::size_t>(column)]; }
    std::string CodeAt(int column) const;
    // The column (from 0) of a row number; -1 for a row without one.
    int ColumnOf(int row) const;

  private:
    std::vector<int> m_rows;
    std::array<int, kWidestRow + 1> m_columns{};
    bool m_centreRow = false;
};

}  // namespace quaymark
