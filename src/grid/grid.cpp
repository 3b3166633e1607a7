/*
 * Keeps a table control's cells, row and column settings, selection and per-cell formats, and
 * reports changes to an observer. All cell texts live in one string arena, and each cell holds an
 * offset and length into it, stored row after row with m_d.cols per row. Texts that are
 * overwritten or dropped count as garbage until CompactIfWasteful rebuilds the arena. Formats sit
 * in a map keyed by a row's id and a column, so they follow rows that Sort moves. Setters clamp or
 * ignore out-of-range input and end with Notify, which stays silent while redraw is off.
 */
#include "grid/grid.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace quaymark {

namespace {

// Below this the arena is not worth compacting however much of it is waste.
constexpr std::size_t kCompactThreshold = 64 * 1024;

// When low is above high, low wins: Clamp(5, 0, -1) is 0, so an empty grid's indices come out as
// 0.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

// A new grid starts with one row, which is also its fixed header row.
Grid::Grid() {
    m_d.fixedRows = 1;
    AppendEmptyRow();
}

Grid::Grid(const Grid& other) : m_d(other.m_d) {}

// The moved-from grid is left with fresh default data, and Notify reports a Layout change for it.
Grid::Grid(Grid&& other) noexcept : m_d(std::exchange(other.m_d, Data{})) {
    other.Notify(GridChange::Layout);
}

Grid& Grid::operator=(const Grid& other) {
    if (this != &other) {
        m_d = other.m_d;
        Notify(GridChange::Layout);
    }
    return *this;
}

Grid& Grid::operator=(Grid&& other) noexcept {
    if (this != &other) {
        m_d = std::exchange(other.m_d, Data{});
        Notify(GridChange::Layout);
        other.Notify(GridChange::Layout);
    }
    return *this;
}

Grid::~Grid() {
    if (m_observer) m_observer->GridDestroyed();
}

void Grid::SetRows(int rows) {
    rows = std::max(0, rows);
    // Texts and formats of dropped rows are released while their cells still exist; the resizes
    // that follow drop the cells themselves.
    if (rows < Rows()) {
        ReleaseRows(rows, Rows() - 1);
        m_d.rows.resize(rows);
        m_d.cells.resize(std::size_t(rows) * m_d.cols);
        CompactIfWasteful();
    }
    while (Rows() < rows) AppendEmptyRow();
    m_d.fixedRows = std::min(m_d.fixedRows, rows);
    ClampSelection();
    Notify(GridChange::Layout);
}

void Grid::SetCols(int cols) {
    cols = std::max(0, cols);
    if (cols == m_d.cols) return;
    // Cells are stored row by row with m_d.cols per row, so a new column count needs a new vector
    // with the new stride. Texts of columns that are cut off become arena garbage.
    std::vector<TextRef> cells(std::size_t(Rows()) * cols);
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < m_d.cols; ++c) {
            if (c < cols)
                cells[std::size_t(r) * cols + c] = Cell(r, c);
            else
                m_d.garbage += Cell(r, c).length;
        }
    }
    if (cols < m_d.cols) {
        // Formats are dropped for keys whose low 32 bits are at or beyond the new column count.
        std::erase_if(m_d.formats, [&](const auto& entry) {
            return static_cast<int>(entry.first & 0xFFFFFFFFu) >= cols;
        });
    }
    m_d.cells = std::move(cells);
    m_d.cols = cols;
    m_d.columns.resize(cols);
    m_d.fixedCols = std::min(m_d.fixedCols, cols);
    CompactIfWasteful();
    ClampSelection();
    Notify(GridChange::Layout);
}

void Grid::SetFixedRows(int fixedRows) {
    fixedRows = std::max(0, fixedRows);
    while (Rows() < fixedRows) AppendEmptyRow();
    m_d.fixedRows = fixedRows;
    ClampSelection();
    Notify(GridChange::Layout);
}

void Grid::SetFixedCols(int fixedCols) {
    m_d.fixedCols = Clamp(fixedCols, 0, m_d.cols);
    Notify(GridChange::Layout);
}

void Grid::SetFormatString(std::string_view format) {
    std::vector<std::string_view> headers;
    // Headers are split at '|', and a trailing bar adds an empty last header. For example,
    // "<Name|>Cost|" gives three columns: Name aligned left, Cost aligned right and an empty one
    // with general alignment. An empty format gives no columns.
    while (!format.empty()) {
        const std::size_t bar = format.find('|');
        headers.push_back(format.substr(0, bar));
        if (bar == std::string_view::npos) break;
        format.remove_prefix(bar + 1);
        if (format.empty()) headers.emplace_back();
    }
    // The texts may live in this grid's arena; copy them before it moves.
    std::vector<std::string> texts(headers.begin(), headers.end());
    // Redraw is off during the rebuild, so SetCols, SetRows and the header writes send nothing.
    // One Layout notice follows, and only if redraw was on before.
    const bool redraw = m_d.redraw;
    m_d.redraw = false;
    SetCols(static_cast<int>(texts.size()));
    // Row 0 must exist to take the headers.
    if (Rows() < 1) SetRows(1);
    for (int c = 0; c < m_d.cols; ++c) {
        std::string_view text = texts[c];
        Alignment alignment = Alignment::General;
        if (!text.empty()) {
            switch (text.front()) {
                case '<':
                    alignment = Alignment::Left;
                    break;
                case '^':
                    alignment = Alignment::Centre;
                    break;
                case '>':
                    alignment = Alignment::Right;
                    break;
                default:
                    break;
            }
            if (alignment != Alignment::General) text.remove_prefix(1);
        }
        m_d.columns[c].alignment = alignment;
        WriteCell(0, c, text);
    }
    m_d.redraw = redraw;
    Notify(GridChange::Layout);
}

std::string_view Grid::TextView(int row, int col) const {
    if (!ValidCell(row, col)) return {};
    const TextRef ref = Cell(row, col);
    // The view points into the arena, so any later write or compaction may leave it dangling.
    return std::string_view(m_d.arena).substr(ref.offset, ref.length);
}

void Grid::SetTextMatrix(int row, int col, std::string_view text) {
    if (!ValidCell(row, col)) return;
    WriteCell(row, col, text);
    Notify(GridChange::Cell, row, col);
}

void Grid::AddItem(std::string_view text) {
    // A text from this grid's arena is copied first: each Store may grow and move the arena while
    // the rest of the text is still to be read.
    std::string copy;
    if (!m_d.arena.empty() && text.data() >= m_d.arena.data() &&
        text.data() < m_d.arena.data() + m_d.arena.size()) {
        copy.assign(text);
        text = copy;
    }
    AppendEmptyRow();
    const int row = Rows() - 1;
    // Tab-separated pieces fill the columns from the left. Pieces beyond the last column are
    // ignored, and missing ones leave cells empty.
    for (int c = 0; c < m_d.cols; ++c) {
        const std::size_t tab = text.find('\t');
        Cell(row, c) = Store(text.substr(0, tab));
        if (tab == std::string_view::npos) break;
        text.remove_prefix(tab + 1);
    }
    Notify(GridChange::Layout);
}

std::int32_t Grid::RowData(int row) const {
    return row >= 0 && row < Rows() ? m_d.rows[row].data : 0;
}

void Grid::SetRowData(int row, std::int32_t data) {
    if (row >= 0 && row < Rows()) m_d.rows[row].data = data;
}

void Grid::SetRow(int row) {
    m_d.row = m_d.rowSel = Clamp(row, 0, Rows() - 1);
    Notify(GridChange::Selection);
}

void Grid::SetCol(int col) {
    m_d.col = m_d.colSel = Clamp(col, 0, m_d.cols - 1);
    SpanColumnsByRow();
    Notify(GridChange::Selection);
}

void Grid::SetRowSel(int row) {
    m_d.rowSel = Clamp(row, 0, Rows() - 1);
    Notify(GridChange::Selection);
}

void Grid::SetColSel(int col) {
    m_d.colSel = Clamp(col, 0, m_d.cols - 1);
    SpanColumnsByRow();
    Notify(GridChange::Selection);
}

void Grid::SelectRange(int row, int col, int rowSel, int colSel) {
    m_d.row = Clamp(row, 0, Rows() - 1);
    m_d.col = Clamp(col, 0, m_d.cols - 1);
    m_d.rowSel = Clamp(rowSel, 0, Rows() - 1);
    m_d.colSel = Clamp(colSel, 0, m_d.cols - 1);
    SpanColumnsByRow();
    Notify(GridChange::Selection);
}

void Grid::SetSelectionMode(SelectionMode mode) {
    m_d.selectionMode = mode;
    SpanColumnsByRow();
    Notify(GridChange::Layout);
}

void Grid::SetMouseCell(int row, int col) {
    m_d.mouseRow = row;
    m_d.mouseCol = col;
}

void Grid::SetTopRow(int row) {
    // The top row never lies among the fixed rows; with no room below them it still becomes
    // fixedRows.
    m_d.topRow = std::max(m_d.fixedRows, std::min(row, Rows() - 1));
    Notify(GridChange::Selection);
}

int Grid::ColWidth(int col) const {
    return col >= 0 && col < m_d.cols ? m_d.columns[col].width : kDefaultColWidth;
}

void Grid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= m_d.cols) return;
    m_d.columns[col].width = std::max(0, twips);
    Notify(GridChange::Layout);
}

int Grid::RowHeight(int row) const {
    return row >= 0 && row < Rows() ? m_d.rows[row].height : kAutoRowHeight;
}

void Grid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows()) return;
    m_d.rows[row].height = twips < 0 ? kAutoRowHeight : twips;
    Notify(GridChange::Layout);
}

Alignment Grid::ColAlignment(int col) const {
    return col >= 0 && col < m_d.cols ? m_d.columns[col].alignment : Alignment::General;
}

void Grid::SetColAlignment(int col, Alignment alignment) {
    if (col < 0 || col >= m_d.cols) return;
    m_d.columns[col].alignment = alignment;
    Notify(GridChange::Layout);
}

Alignment Grid::FixedAlignment(int col) const {
    if (col < 0 || col >= m_d.cols) return Alignment::General;
    // A fixed cell without an alignment of its own takes its column's.
    return m_d.columns[col].fixedAlignment.value_or(m_d.columns[col].alignment);
}

void Grid::SetFixedAlignment(int col, Alignment alignment) {
    if (col < 0 || col >= m_d.cols) return;
    m_d.columns[col].fixedAlignment = alignment;
    Notify(GridChange::Layout);
}

bool Grid::MergeRow(int row) const { return row >= 0 && row < Rows() && m_d.rows[row].merge; }

void Grid::SetMergeRow(int row, bool merge) {
    if (row < 0 || row >= Rows()) return;
    m_d.rows[row].merge = merge;
    Notify(GridChange::Layout);
}

bool Grid::MergeCol(int col) const { return col >= 0 && col < m_d.cols && m_d.columns[col].merge; }

void Grid::SetMergeCol(int col, bool merge) {
    if (col < 0 || col >= m_d.cols) return;
    m_d.columns[col].merge = merge;
    Notify(GridChange::Layout);
}

std::optional<std::uint32_t> Grid::CellBackColor(int row, int col) const {
    const CellFormat* format = FindFormat(row, col);
    return format ? format->backColor : std::nullopt;
}

void Grid::SetCellBackColor(int row, int col, std::uint32_t bgr) {
    // Only the low 24 bits of the colour are kept.
    EditFormat(row, col, [&](CellFormat& f) { f.backColor = bgr & 0xFFFFFFu; });
}

void Grid::ClearCellBackColor(int row, int col) {
    EditFormat(row, col, [](CellFormat& f) { f.backColor.reset(); });
}

bool Grid::CellFontBold(int row, int col) const {
    const CellFormat* format = FindFormat(row, col);
    return format && format->bold;
}

void Grid::SetCellFontBold(int row, int col, bool bold) {
    EditFormat(row, col, [&](CellFormat& f) { f.bold = bold; });
}

bool Grid::CellFontUnderline(int row, int col) const {
    const CellFormat* format = FindFormat(row, col);
    return format && format->underline;
}

void Grid::SetCellFontUnderline(int row, int col, bool underline) {
    EditFormat(row, col, [&](CellFormat& f) { f.underline = underline; });
}

GridPicture Grid::CellPicture(int row, int col) const {
    const CellFormat* format = FindFormat(row, col);
    return format ? format->picture : GridPicture::None;
}

PictureAlignment Grid::CellPictureAlignment(int row, int col) const {
    const CellFormat* format = FindFormat(row, col);
    return format ? format->pictureAlignment : PictureAlignment::Left;
}

void Grid::SetCellPicture(int row, int col, GridPicture picture, PictureAlignment alignment) {
    EditFormat(row, col, [&](CellFormat& f) {
        f.picture = picture;
        f.pictureAlignment = alignment;
    });
}

void Grid::SetRedraw(bool redraw) {
    if (redraw == m_d.redraw) return;
    m_d.redraw = redraw;
    // The Redraw change goes straight to the observer, not through Notify, so it is heard when
    // redraw turns off as well as on.
    if (m_observer) m_observer->GridChanged(GridChange::Redraw, -1, -1);
    if (redraw) Notify(GridChange::Layout);
}

void Grid::Sort(SortKind kind, int col) {
    // Only rows below the fixed ones are sorted. Fewer than two such rows, or a column outside the
    // grid, leave the grid as it is.
    const int first = m_d.fixedRows;
    const int count = Rows() - first;
    if (col < 0 || col >= m_d.cols || count < 2) return;

    // The keys are views into the arena, and nothing writes to the arena while the sort runs.
    std::vector<std::string_view> keys(count);
    for (int i = 0; i < count; ++i) keys[i] = TextView(first + i, col);
    const std::vector<std::uint32_t> order = SortPermutation(keys, kind);

    std::vector<RowRecord> rows(count);
    std::vector<TextRef> cells(std::size_t(count) * m_d.cols);
    // order[i] names the row that ends up at place i. Rows and cells are gathered into new vectors
    // first, since copying in place would overwrite rows still to be read. Each RowRecord keeps
    // its id, so its formats move with it.
    for (int i = 0; i < count; ++i) {
        const int from = first + static_cast<int>(order[i]);
        rows[i] = m_d.rows[from];
        std::copy_n(&Cell(from, 0), m_d.cols, &cells[std::size_t(i) * m_d.cols]);
    }
    std::copy(rows.begin(), rows.end(), m_d.rows.begin() + first);
    std::copy(cells.begin(), cells.end(), m_d.cells.begin() + std::size_t(first) * m_d.cols);
    Notify(GridChange::Content);
}

std::string Grid::Clip() const {
    if (Rows() == 0 || m_d.cols == 0) return {};
    // Covers the rectangle between the anchor and the selection end in either direction. Cells are
    // tab-separated and rows CRLF-separated with no trailing break, e.g. a 2×2 selection gives
    // "a\tb\r\nc\td".
    const int r1 = std::min(m_d.row, m_d.rowSel);
    const int r2 = std::max(m_d.row, m_d.rowSel);
    const int c1 = std::min(m_d.col, m_d.colSel);
    const int c2 = std::max(m_d.col, m_d.colSel);
    std::string clip;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) clip += "\r\n";
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) clip += '\t';
            clip += TextView(r, c);
        }
    }
    return clip;
}

Grid::TextRef Grid::Store(std::string_view text) {
    if (text.empty()) return {};
    std::string copy;
    // A text that lies in the arena is copied first, since append may reallocate the arena. Past
    // the 32-bit limit below nothing is stored, and the ref equals that of an empty text.
    if (text.data() >= m_d.arena.data() && text.data() < m_d.arena.data() + m_d.arena.size()) {
        copy.assign(text);
        text = copy;
    }
    // Offsets are 32-bit; a grid of 4 GB of text is beyond any table here.
    if (m_d.arena.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) return {};
    const TextRef ref{static_cast<std::uint32_t>(m_d.arena.size()),
                      static_cast<std::uint32_t>(text.size())};
    m_d.arena.append(text);
    return ref;
}

void Grid::WriteCell(int row, int col, std::string_view text) {
    TextRef& ref = Cell(row, col);
    // A new text no longer than the old one overwrites it in place, and only the freed tail
    // becomes garbage: 10 bytes replaced by 4 adds 6. An empty text takes the other path, so its
    // whole old length counts as garbage.
    if (!text.empty() && text.size() <= ref.length) {
        // memmove: the new text may be part of the old one.
        std::memmove(m_d.arena.data() + ref.offset, text.data(), text.size());
        m_d.garbage += ref.length - text.size();
        ref.length = static_cast<std::uint32_t>(text.size());
        return;
    }
    const TextRef stored = Store(text);
    m_d.garbage += Cell(row, col).length;
    Cell(row, col) = stored;
    CompactIfWasteful();
}

void Grid::ReleaseRows(int first, int last) {
    for (int r = first; r <= last; ++r) {
        // Each dropped cell's length counts as garbage. Formats are looked up only for rows
        // flagged as having one.
        for (int c = 0; c < m_d.cols; ++c) m_d.garbage += Cell(r, c).length;
        if (m_d.rows[r].hasFormat) {
            for (int c = 0; c < m_d.cols; ++c) m_d.formats.erase(FormatKey(m_d.rows[r].id, c));
        }
    }
}

void Grid::CompactIfWasteful() {
    if (m_d.garbage == 0) return;
    if (m_d.garbage >= m_d.arena.size()) {
        // Nothing left refers to the arena: keep its buffer for the next fill.
        m_d.arena.clear();
        m_d.garbage = 0;
        return;
    }
    // Compaction waits for at least 64 KiB of garbage that is also at least half the arena. For
    // example, 100 KiB of garbage in a 200 KiB arena compacts, while 90 KiB does not.
    if (m_d.garbage < kCompactThreshold || m_d.garbage * 2 < m_d.arena.size()) return;
    std::string arena;
    arena.reserve(m_d.arena.size() - m_d.garbage);
    // Live texts are copied in cell order, and each ref gets its new offset; empty refs are
    // skipped.
    for (TextRef& ref : m_d.cells) {
        if (ref.length == 0) continue;
        const std::uint32_t offset = static_cast<std::uint32_t>(arena.size());
        arena.append(m_d.arena, ref.offset, ref.length);
        ref.offset = offset;
    }
    m_d.arena = std::move(arena);
    m_d.garbage = 0;
}

void Grid::AppendEmptyRow() {
    RowRecord record;
    // Ids come from a counter that only grows, so no two rows of this grid share one and formats
    // keyed by id stay with their row.
    record.id = m_d.nextRowId++;
    m_d.rows.push_back(record);
    m_d.cells.resize(m_d.cells.size() + m_d.cols);
}

void Grid::ClampSelection() {
    // On an empty grid the last index is kept at 0, so the selection falls to row and column 0.
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, m_d.cols - 1);
    m_d.row = Clamp(m_d.row, 0, lastRow);
    m_d.rowSel = Clamp(m_d.rowSel, 0, lastRow);
    m_d.col = Clamp(m_d.col, 0, lastCol);
    m_d.colSel = Clamp(m_d.colSel, 0, lastCol);
    m_d.topRow = std::max(m_d.fixedRows, std::min(m_d.topRow, lastRow));
    SpanColumnsByRow();
}

void Grid::SpanColumnsByRow() {
    // In row selection mode the selection always spans every column.
    if (m_d.selectionMode != SelectionMode::ByRow) return;
    m_d.col = 0;
    m_d.colSel = std::max(0, m_d.cols - 1);
}

const Grid::CellFormat* Grid::FindFormat(int row, int col) const {
    // A row without the hasFormat flag skips the map lookup.
    if (!ValidCell(row, col) || !m_d.rows[row].hasFormat) return nullptr;
    const auto it = m_d.formats.find(FormatKey(m_d.rows[row].id, col));
    return it == m_d.formats.end() ? nullptr : &it->second;
}

template <typename Change>
void Grid::EditFormat(int row, int col, Change change) {
    if (!ValidCell(row, col)) return;
    const std::uint64_t key = FormatKey(m_d.rows[row].id, col);
    const auto it = m_d.formats.find(key);
    CellFormat format = it == m_d.formats.end() ? CellFormat{} : it->second;
    change(format);
    // Plain formats are removed rather than stored, so the map holds only cells that differ from
    // the default. hasFormat is not cleared here and stays a hint for FindFormat.
    if (format.IsPlain()) {
        if (it != m_d.formats.end()) m_d.formats.erase(it);
    } else {
        m_d.formats[key] = format;
        m_d.rows[row].hasFormat = true;
    }
    Notify(GridChange::Cell, row, col);
}

void Grid::Notify(GridChange change, int row, int col) {
    if (m_observer && m_d.redraw) m_observer->GridChanged(change, row, col);
}

}  // namespace quaymark
