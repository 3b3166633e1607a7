/*
 * Lays out the plan's rows as columns: the constructor scans each container's row once for the
 * highest row and any row 00, builds the column order, then inverts it into a table so ColumnOf is
 * a lookup.
 */
#include "store/rows_across.h"

#include <algorithm>

#include "platform/numbers.h"

namespace quaymark {

RowsAcross::RowsAcross(const CargoStore& store) {
    int highest = 0;
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view row = store.Field(c, FieldRow);
        const double number = LeadingNumber(row);
        if (number >= 0 && number <= kWidestRow) highest = std::max(highest, int(number));
        m_centreRow = m_centreRow || row == "00";
    }
    // An odd highest row rounds up to its even partner: highest 7 gives 8, so the columns run 08
    // 06 04 02, then 00 if used, then 01 03 05 07.
    const int outermost = highest + highest % 2;
    // Row 99 has no even partner with a two-digit code.
    for (int row = std::min(outermost, kWidestRow - 1); row >= 2; row -= 2) m_rows.push_back(row);
    if (m_centreRow) m_rows.push_back(0);
    for (int row = 1; row < outermost; row += 2) m_rows.push_back(row);
    m_columns.fill(-1);
    for (int column = 0; column < Count(); ++column) m_columns[RowAt(column)] = column;
}

std::string RowsAcross::CodeAt(int column) const {
    const int row = RowAt(column);
    return {static_cast<char>('0' + row / 10), static_cast<char>('0' + row % 10)};
}

int RowsAcross::ColumnOf(int row) const {
    return row >= 0 && row <= kWidestRow ? m_columns[static_cast<std::size_t>(row)] : -1;
}

}  // namespace quaymark
