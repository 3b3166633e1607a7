/*
 * Splits a table too wide for its paper into column bands and moves each band's edges to sit right
 * after the repeated title columns.
 */
#include "reports/column_bands.h"

#include <algorithm>

namespace quaymark {

std::vector<ColumnBand> SplitColumnBands(std::span<const int> edges, int titleCols, double right) {
    const int cols = static_cast<int>(edges.size()) - 1;
    // titleCols is clamped to 0..cols. An empty edges span gives cols = -1, which the max raises
    // to 0.
    titleCols = std::clamp(titleCols, 0, std::max(cols, 0));
    std::vector<ColumnBand> bands;
    int first = titleCols;
    while (first < cols) {
        // The shift moves the band's first column left to where the title columns end.
        const int shift = edges[first] - edges[titleCols];
        int last = first;
        while (last + 1 < cols && edges[last + 2] - shift <= right) ++last;
        bands.push_back({titleCols, first, last});
        first = last + 1;
    }
    // A table with no body columns still gets one band, holding only its title columns.
    if (bands.empty()) bands.push_back({titleCols, titleCols, cols - 1});
    return bands;
}

std::vector<int> BandEdges(std::span<const int> edges, const ColumnBand& band) {
    std::vector<int> moved(edges.begin(), edges.end());
    const int cols = static_cast<int>(edges.size()) - 1;
    // A band past the table leaves the edges unchanged.
    if (band.first >= cols || band.titleCols > cols) return moved;
    const int shift = edges[band.first] - edges[band.titleCols];
    const int bandEnd = std::min(band.last + 1, cols);
    for (int e = band.titleCols; e <= cols; ++e) {
        // Edges left of the band collapse onto its first column and edges right of it onto its
        // end. With band {1,3,3} over the edges above, the result is {0,1000,1000,1000,2000}.
        const int from = std::clamp(e, band.first, bandEnd);
        moved[e] = edges[from] - shift;
    }
    return moved;
}

}  // namespace quaymark
