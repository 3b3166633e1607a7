#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_table.h"

namespace quaymark {

class Grid;

// A block of text cells for a worksheet, in the plan's code page.
class SheetRows {
  public:
    virtual ~SheetRows() = default;
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual std::string_view Cell(int row, int column) const = 0;
};

// Where the block goes and what surrounds it (rows and columns from 1).
struct SheetLayout {
    int firstRow = 1;
    int firstColumn = 1;
    // Written into firstColumn of the rows just above firstRow, the last one
    // in firstRow - 1, only when there is room for all of them.
    std::vector<std::string> titleLines;
    // The first row as a bold, underlined header and columns fitted to the texts.
    bool basicFormatting = false;
    // Repeat the cell formats of a template's rows [formatFrom, formatFrom +
    // formatBlockRows) every formatBlockRows rows down to the last; 0: none.
    int formatFrom = 1;
    int formatBlockRows = 0;
};

// A table window's grid, every row and column, as the window shows it.
class GridSheetRows : public SheetRows {
  public:
    explicit GridSheetRows(const Grid& grid) : m_grid(grid) {}
    int RowCount() const override;
    int ColumnCount() const override;
    std::string_view Cell(int row, int column) const override;

  private:
    const Grid& m_grid;
};

// A scenario's containers below a header row of captions (or an empty one).
class ExportSheetRows : public SheetRows {
  public:
    ExportSheetRows(const ExportTable& table, bool fillHeaderRow)
        : m_table(table), m_fillHeaderRow(fillHeaderRow) {}
    int RowCount() const override { return static_cast<int>(m_table.containers.size()) + 1; }
    int ColumnCount() const override { return static_cast<int>(m_table.fields.size()); }
    std::string_view Cell(int row, int column) const override;

  private:
    const ExportTable& m_table;
    bool m_fillHeaderRow;
};

}  // namespace quaymark
