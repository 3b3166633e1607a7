/*
 * Works out column widths in pixels from measured text. SetFonts must come first, because Measure
 * and MeasureBlocks do nothing while there is no body measurer. MeasureFixed and MeasureBody each
 * walk one part of the grid and keep their own per-column needs. Need combines them by taking the
 * larger. MeasureBlocks replaces the list of blocks merged across columns, each with the width of
 * its top-left cell, for the caller to share out over its columns.
 */
#include "gui/grid/column_fit.h"

#include <algorithm>
#include <string_view>

#include "grid/grid.h"
#include "gui/grid/text_widths.h"

namespace quaymark {

ColumnFit::ColumnFit() = default;
ColumnFit::~ColumnFit() = default;

void ColumnFit::SetFonts(const QFont& body, const QFont& fixed, const QFont& boldBase) {
    QFont bold = boldBase;
    bold.setBold(true);
    // A measurer is rebuilt only when its font differs, so widths already learnt survive a call
    // with the same fonts.
    if (!m_body || m_body->Font() != body) m_body = std::make_unique<TextWidths>(body);
    if (!m_fixed || m_fixed->Font() != fixed) m_fixed = std::make_unique<TextWidths>(fixed);
    if (!m_bold || m_bold->Font() != bold) m_bold = std::make_unique<TextWidths>(bold);
}

int ColumnFit::Need(int col) const {
    const auto part = [col](const std::vector<int>& needs) {
        // A column never measured, or outside the measured range, counts as 0.
        return col >= 0 && col < static_cast<int>(needs.size()) ? needs[col] : 0;
    };
    return std::max(part(m_fixedNeed), part(m_bodyNeed));
}

void ColumnFit::MeasureFixed(const Grid& grid, const std::vector<int>& columns,
                             const std::vector<CellSpan>& spans) {
    Measure(grid, columns, spans, true);
}

void ColumnFit::MeasureBody(const Grid& grid, const std::vector<int>& columns,
                            const std::vector<CellSpan>& spans) {
    Measure(grid, columns, spans, false);
}

void ColumnFit::Measure(const Grid& grid, const std::vector<int>& columns,
                        const std::vector<CellSpan>& spans, bool fixed) {
    if (!m_body) return;
    const int cols = grid.Cols();
    const int first = fixed ? 0 : grid.FixedRows();
    // With 2 fixed rows out of 10, the fixed walk covers rows 0..1 and the body walk rows 2..9.
    const int last = fixed ? std::min(grid.FixedRows(), grid.Rows()) - 1 : grid.Rows() - 1;
    // Cells inside a block merged across count for the block, not the column.
    std::vector<bool> merged;
    for (const CellSpan& span : spans) {
        if (span.colSpan < 2) continue;
        // The mask is allocated only when some span crosses columns, and it covers only the rows
        // of this walk, indexed (r - first) * cols + c.
        if (merged.empty()) merged.assign(std::size_t(std::max(0, last - first + 1)) * cols, false);
        // Rows of a span outside this part are skipped, so a span that crosses from the fixed rows
        // into the body marks only its own rows here.
        for (int r = std::max(span.row, first); r < span.row + span.rowSpan && r <= last; ++r)
            for (int c = span.col; c < span.col + span.colSpan && c < cols; ++c)
                merged[std::size_t(r - first) * cols + c] = true;
    }

    struct Walk {
        int col = 0;
        int need = 0;
        std::string_view previous;  // the last plain text measured
        bool previousPlain = false;
    };
    std::vector<Walk> walks;
    for (const int c : columns)
        if (c >= 0 && c < cols) walks.push_back({c, 0, {}, false});
    // Row by row, as the grid keeps its cells and texts; neighbouring rows
    // often repeat a text (a port, a size), which is measured once per run.
    for (int r = first; r <= last; ++r) {
        const bool formats = grid.RowMayHaveFormats(r);
        for (Walk& walk : walks) {
            if (!merged.empty() && merged[std::size_t(r - first) * cols + walk.col]) {
                // Clearing previousPlain stops the repeat skip from reaching across a merged cell.
                walk.previousPlain = false;
                continue;
            }
            const std::string_view text = grid.TextView(r, walk.col);
            const bool bold = formats && grid.CellFontBold(r, walk.col);
            // With an arrow in the header, every cell of row 0 is counted as holding a picture.
            const bool picture = (formats && grid.CellPicture(r, walk.col) != GridPicture::None) ||
                                 (fixed && r == 0 && m_arrowInHeader);
            const bool plain = !bold && !picture;
            // Only repeated plain texts are skipped. For example, "Rotterdam" in rows 5, 6 and 7
            // is measured once. Bold or picture cells are always measured.
            if (plain && walk.previousPlain && text == walk.previous) continue;
            walk.previous = text;
            walk.previousPlain = plain;
            walk.need = std::max(walk.need, TextNeed(text, bold, picture, fixed));
        }
    }
    std::vector<int>& needs = fixed ? m_fixedNeed : m_bodyNeed;
    // Columns not in this walk keep their earlier need, and new columns start at 0.
    needs.resize(cols, 0);
    for (const Walk& walk : walks) needs[walk.col] = walk.need;
}

int ColumnFit::CellNeed(const Grid& grid, int row, int col, bool fixed) {
    return TextNeed(
        grid.TextView(row, col), grid.CellFontBold(row, col),
        grid.CellPicture(row, col) != GridPicture::None || (fixed && row == 0 && m_arrowInHeader),
        fixed);
}

int ColumnFit::TextNeed(std::string_view text, bool bold, bool picture, bool fixed) {
    // An empty cell without a picture needs nothing, so an all-empty column reports 0.
    if (text.empty() && !picture) return 0;
    // Bold wins over fixed: a bold header cell is measured in the bold font but still gets the
    // fixed room.
    TextWidths& widths = bold ? *m_bold : fixed ? *m_fixed : *m_body;
    // For example, a 40-pixel body text with body room 7 and a picture room of 12 needs 40 + 7 +
    // 12 = 59.
    int need = widths.Width(text) + (fixed ? m_room.fixed : m_room.body);
    if (picture) need += fixed ? m_room.fixedPicture : m_room.bodyPicture;
    return need;
}

void ColumnFit::MeasureBlocks(const Grid& grid, const std::vector<CellSpan>& fixedSpans,
                              const std::vector<CellSpan>& bodySpans) {
    m_blocks.clear();
    if (!m_body) return;
    for (const auto* spans : {&fixedSpans, &bodySpans}) {
        for (const CellSpan& span : *spans) {
            if (span.colSpan < 2) continue;
            // A span counts as fixed by its top row, whichever list it came from.
            const bool fixed = span.row < grid.FixedRows();
            m_blocks.push_back(
                {span.col, span.col + span.colSpan - 1, CellNeed(grid, span.row, span.col, fixed)});
        }
    }
}

}  // namespace quaymark
