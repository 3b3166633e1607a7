/*
 * Finds merged cell blocks in two passes over the clamped row range. The across pass scans each
 * MergeRow row for runs of two or more equal non-empty texts and marks their cells in a flat
 * bitmap. The down pass then scans each MergeCol column and ends a run at any marked cell, so no
 * cell joins both kinds of block.
 */
#include "grid/merged_spans.h"

#include <algorithm>

#include "grid/grid.h"

namespace quaymark {

std::vector<CellSpan> MergedSpans(const Grid& grid, int first, int last) {
    std::vector<CellSpan> spans;
    // Clamping keeps requests inside the grid; an empty range or a grid without columns yields no
    // spans.
    first = std::max(first, 0);
    last = std::min(last, grid.Rows() - 1);
    const int cols = grid.Cols();
    if (first > last || cols == 0) return spans;

    // Cells inside an across block, which may not merge down as well.
    std::vector<bool> across;
    for (int r = first; r <= last; ++r) {
        if (!grid.MergeRow(r)) continue;
        for (int c = 0; c < cols;) {
            const std::string_view text = grid.TextView(r, c);
            int end = c + 1;
            while (!text.empty() && end < cols && grid.TextView(r, end) == text) ++end;
            if (end - c > 1) {
                spans.push_back({r, c, 1, end - c});
                // Allocated only at the first across span and indexed (r - first) * cols + c; an
                // empty bitmap means no cell is marked.
                if (across.empty()) across.assign(std::size_t(last - first + 1) * cols, false);
                for (int k = c; k < end; ++k) across[std::size_t(r - first) * cols + k] = true;
            }
            c = end;
        }
    }
    const auto isAcross = [&](int r, int c) {
        return !across.empty() && across[std::size_t(r - first) * cols + c];
    };
    for (int c = 0; c < cols; ++c) {
        if (!grid.MergeCol(c)) continue;
        for (int r = first; r <= last;) {
            const std::string_view text = grid.TextView(r, c);
            int end = r + 1;
            if (!text.empty() && !isAcross(r, c)) {
                while (end <= last && !isAcross(end, c) && grid.TextView(end, c) == text) ++end;
            }
            if (end - r > 1) spans.push_back({r, c, end - r, 1});
            r = end;
        }
    }
    return spans;
}

}  // namespace quaymark
