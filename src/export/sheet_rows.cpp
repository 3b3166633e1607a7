/*
 * Supplies the cells a worksheet is filled from. The grid version passes each cell through as the
 * grid shows it. The export version shifts rows down by one, so row 0 is a header of field
 * captions, or empty cells when no header is asked for.
 */
#include "export/sheet_rows.h"

#include "export/export_fields.h"
#include "grid/grid.h"

namespace quaymark {

int GridSheetRows::RowCount() const { return m_grid.Rows(); }
int GridSheetRows::ColumnCount() const { return m_grid.Cols(); }
std::string_view GridSheetRows::Cell(int row, int column) const {
    return m_grid.TextView(row, column);
}

std::string_view ExportSheetRows::Cell(int row, int column) const {
    if (row > 0) return m_table.Cell(row - 1, column);
    // Each column holds a field index into ExportFields, which supplies that field's caption.
    return m_fillHeaderRow ? ExportFields()[m_table.fields[column]].caption : std::string_view();
}

}  // namespace quaymark
