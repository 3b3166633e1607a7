#pragma once

#include <QFont>
#include <memory>
#include <string_view>
#include <vector>

#include "grid/merged_spans.h"

namespace quaymark {

class Grid;
class TextWidths;

// The least width of each column of a grid that shows all its cells whole:
// the widest text of the column in the font it is drawn in, fixed rows
// included, plus the room the view draws around it. A text merged across
// several columns asks for the width of its block instead.
//
// The fixed rows and the body are measured apart, so that a change in the
// header (a sort arrow that moves) does not walk the body again.
class ColumnFit {
  public:
    // Pixels that the view adds to a text's width.
    struct Room {
        int body = 0;          // margins and grid line of a body cell
        int bodyPicture = 0;   // more for a picture in a body cell
        int fixed = 0;         // margins and border of a fixed cell
        int fixedPicture = 0;  // more for a picture in a fixed cell
    };
    // A block merged across columns first..last and the width it needs in all.
    struct Block {
        int first = 0;
        int last = 0;
        int need = 0;
    };

    ColumnFit();
    ~ColumnFit();
    ColumnFit(const ColumnFit&) = delete;
    ColumnFit& operator=(const ColumnFit&) = delete;

    // The fonts of body and fixed cells; bold cells are drawn in the bold form
    // of boldBase. What was learnt of a font that did not change is kept.
    void SetFonts(const QFont& body, const QFont& fixed, const QFont& boldBase);
    void SetRoom(const Room& room) { m_room = room; }
    // True when a header cell shows a sort arrow: every header cell then
    // keeps room for one, so that moving the arrow never moves the columns.
    void SetArrowInHeader(bool arrow) { m_arrowInHeader = arrow; }

    // Measures the fixed rows, or the body rows, of the given columns; spans
    // are the merged blocks of that part, as MergedSpans gives them.
    void MeasureFixed(const Grid& grid, const std::vector<int>& columns,
                      const std::vector<CellSpan>& spans);
    void MeasureBody(const Grid& grid, const std::vector<int>& columns,
                     const std::vector<CellSpan>& spans);
    // Measures the blocks merged across columns, of both parts.
    void MeasureBlocks(const Grid& grid, const std::vector<CellSpan>& fixedSpans,
                       const std::vector<CellSpan>& bodySpans);

    // Pixels column col needs for its own cells (0 when unknown).
    int Need(int col) const;
    const std::vector<Block>& Blocks() const { return m_blocks; }

  private:
    void Measure(const Grid& grid, const std::vector<int>& columns,
                 const std::vector<CellSpan>& spans, bool fixed);
    // The need of one cell, 0 when it is empty.
    int CellNeed(const Grid& grid, int row, int col, bool fixed);
    int TextNeed(std::string_view text, bool bold, bool picture, bool fixed);

    std::unique_ptr<TextWidths> m_body;
    std::unique_ptr<TextWidths> m_fixed;
    std::unique_ptr<TextWidths> m_bold;
    Room m_room;
    bool m_arrowInHeader = false;
    std::vector<int> m_fixedNeed;
    std::vector<int> m_bodyNeed;
    std::vector<Block> m_blocks;
};

}  // namespace quaymark
