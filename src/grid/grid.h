#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grid/grid_observer.h"
#include "grid/grid_sort.h"

namespace quaymark {

// Horizontal alignment of a column or cell. General puts numbers (GridNumber)
// at the right and other texts at the left.
enum class Alignment : std::uint8_t { General, Left, Centre, Right };

// The small pictures a cell can show: the arrows of the sorted column, and
// the state of a row that heads a group of rows: nothing under it, its rows
// folded away, or shown.
enum class GridPicture : std::uint8_t {
    None,
    SortAscending,
    SortDescending,
    GroupEmpty,
    GroupFolded,
    GroupUnfolded,
};
enum class PictureAlignment : std::uint8_t { Left, Right };

// How a click selects: single cells and ranges, or whole rows. In ByRow the
// selection always spans every column: Col is 0 and ColSel the last column
// whatever is asked, so Clip copies exactly the rows that are shown selected.
enum class SelectionMode : std::uint8_t { Free, ByRow };

// The table model behind every table of the program: rows of text cells (bytes
// of Windows-1252), the first FixedRows rows and FixedCols columns fixed (row 0
// is the header row), a 32-bit datum per row that moves with the row when the
// grid sorts, layout in twips and sparse per-cell formatting.
//
// Rows and columns count from 0. Reading outside the grid gives an empty value
// and writing outside it is ignored. Setting Row or Col resets RowSel or ColSel
// to it, so a range is set as Row, Col, then RowSel, ColSel (or SelectRange).
//
// Cell texts live in one byte arena; a row is a small record and cells are
// offset/length pairs, so sorting moves 8 bytes per cell and no cell owns a
// heap block.
class Grid {
  public:
    static constexpr int kDefaultColWidth = 960;  // twips
    static constexpr int kAutoRowHeight = -1;     // follows the view's font

    // One header row, no columns.
    Grid();
    // A copy or a moved-to grid has no observer; the observer of an assigned
    // or moved-from grid is told its grid changed.
    Grid(const Grid& other);
    Grid(Grid&& other) noexcept;
    Grid& operator=(const Grid& other);
    Grid& operator=(Grid&& other) noexcept;
    ~Grid();

    // The view to tell about changes; nullptr for none.
    void SetObserver(GridObserver* observer) { m_observer = observer; }

    int Rows() const { return static_cast<int>(m_d.rows.size()); }
    // Setting Rows to FixedRows empties the body; more rows come empty.
    void SetRows(int rows);
    int Cols() const { return m_d.cols; }
    void SetCols(int cols);
    int FixedRows() const { return m_d.fixedRows; }
    void SetFixedRows(int fixedRows);
    int FixedCols() const { return m_d.fixedCols; }
    void SetFixedCols(int fixedCols);

    // "<Port|>Units|^RF": one column per "|"-separated text, written into
    // row 0; a leading "<", "^" or ">" aligns the column left, centred or
    // right and is not shown; a column without a mark has General alignment.
    void SetFormatString(std::string_view format);

    std::string TextMatrix(int row, int col) const { return std::string(TextView(row, col)); }
    // The text without a copy, valid until the grid next changes.
    std::string_view TextView(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string_view text);
    // Appends a row; text holds its cells separated by TAB. Cells beyond Cols
    // are dropped, missing ones stay empty.
    void AddItem(std::string_view text);

    std::int32_t RowData(int row) const;
    void SetRowData(int row, std::int32_t data);

    int Row() const { return m_d.row; }
    int Col() const { return m_d.col; }
    int RowSel() const { return m_d.rowSel; }
    int ColSel() const { return m_d.colSel; }
    void SetRow(int row);
    void SetCol(int col);
    void SetRowSel(int row);
    void SetColSel(int col);
    void SelectRange(int row, int col, int rowSel, int colSel);
    SelectionMode Selection() const { return m_d.selectionMode; }
    void SetSelectionMode(SelectionMode mode);

    // The cell under the mouse at the last click, kept by the view (-1: none).
    int MouseRow() const { return m_d.mouseRow; }
    int MouseCol() const { return m_d.mouseCol; }
    void SetMouseCell(int row, int col);

    // First body row shown at the top of the view.
    int TopRow() const { return m_d.topRow; }
    void SetTopRow(int row);

    int ColWidth(int col) const;  // twips; 0 hides the column
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;  // twips or kAutoRowHeight
    void SetRowHeight(int row, int twips);
    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);
    // Alignment of the fixed cells of a column; follows ColAlignment until set.
    Alignment FixedAlignment(int col) const;
    void SetFixedAlignment(int col, Alignment alignment);

    // Equal non-empty neighbouring cells of such a row (across) or column
    // (down) are shown as one; see MergedSpans. The row flag moves with the row.
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);

    // Colours are 24-bit blue-green-red (red in the low byte); nullopt: unset.
    std::optional<std::uint32_t> CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, std::uint32_t bgr);
    void ClearCellBackColor(int row, int col);
    bool CellFontBold(int row, int col) const;
    void SetCellFontBold(int row, int col, bool bold);
    bool CellFontUnderline(int row, int col) const;
    void SetCellFontUnderline(int row, int col, bool underline);
    GridPicture CellPicture(int row, int col) const;
    // False when no cell of the row has a format, so a walk over many rows
    // can skip asking for each; true may also mean a format that was cleared.
    bool RowMayHaveFormats(int row) const {
        return row >= 0 && row < Rows() && m_d.rows[row].hasFormat;
    }
    PictureAlignment CellPictureAlignment(int row, int col) const;
    void SetCellPicture(int row, int col, GridPicture picture,
                        PictureAlignment alignment = PictureAlignment::Left);

    // Off while a table is filled: the observer hears of the changes once,
    // when it is switched on again.
    bool Redraw() const { return m_d.redraw; }
    void SetRedraw(bool redraw);

    // Sorts the body rows (FixedRows to Rows - 1) by the current column, or by
    // col, stably; row data and cell formats move with their rows; the current
    // cell and selection keep their positions.
    void Sort(SortKind kind) { Sort(kind, m_d.col); }
    void Sort(SortKind kind, int col);

    // The selected range: cells separated by TAB, rows by CR LF (no line end
    // after the last row), as editors and spreadsheets paste it.
    std::string Clip() const;

  private:
    struct TextRef {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct RowRecord {
        std::uint32_t id = 0;  // keys the row's cell formats; survives sorting
        std::int32_t data = 0;
        std::int32_t height = kAutoRowHeight;
        bool merge = false;
        bool hasFormat = false;
    };
    struct Column {
        int width = kDefaultColWidth;
        Alignment alignment = Alignment::General;
        std::optional<Alignment> fixedAlignment;
        bool merge = false;
    };
    struct CellFormat {
        std::optional<std::uint32_t> backColor;
        bool bold = false;
        bool underline = false;
        GridPicture picture = GridPicture::None;
        PictureAlignment pictureAlignment = PictureAlignment::Left;
        bool IsPlain() const {
            return !backColor && !bold && !underline && picture == GridPicture::None;
        }
    };
    // Everything but the observer, so copies and moves stay default.
    struct Data {
        std::vector<RowRecord> rows;
        std::vector<TextRef> cells;  // row-major, rows.size() * cols
        std::string arena;
        std::size_t garbage = 0;  // arena bytes no cell refers to
        std::vector<Column> columns;
        std::unordered_map<std::uint64_t, CellFormat> formats;  // key: row id, column
        std::uint32_t nextRowId = 0;
        int cols = 0;
        int fixedRows = 1;
        int fixedCols = 0;
        int row = 0, col = 0, rowSel = 0, colSel = 0;
        int topRow = 0;
        int mouseRow = -1, mouseCol = -1;
        SelectionMode selectionMode = SelectionMode::Free;
        bool redraw = true;
    };

    bool ValidCell(int row, int col) const {
        return row >= 0 && row < Rows() && col >= 0 && col < m_d.cols;
    }
    TextRef& Cell(int row, int col) { return m_d.cells[std::size_t(row) * m_d.cols + col]; }
    const TextRef& Cell(int row, int col) const {
        return m_d.cells[std::size_t(row) * m_d.cols + col];
    }
    TextRef Store(std::string_view text);
    void WriteCell(int row, int col, std::string_view text);
    void ReleaseRows(int first, int last);
    void CompactIfWasteful();
    void AppendEmptyRow();
    void ClampSelection();
    // ByRow: the selection across every column.
    void SpanColumnsByRow();

    static std::uint64_t FormatKey(std::uint32_t rowId, int col) {
        return (std::uint64_t(rowId) << 32) | std::uint32_t(col);
    }
    const CellFormat* FindFormat(int row, int col) const;
    // Changes one cell's format, dropping it again when it becomes plain.
    template <typename Change>
    void EditFormat(int row, int col, Change change);

    void Notify(GridChange change, int row = -1, int col = -1);

    Data m_d;
    GridObserver* m_observer = nullptr;
};

}  // namespace quaymark
