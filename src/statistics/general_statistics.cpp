/*
 * Counts chosen containers into port-to-port tables: rows are loading ports and columns discharge
 * ports, each ending in a totals row and column. GeneralStatistics places every container once
 * when built, by its position in the lists of distinct discharge and load ports. Choose then
 * narrows which containers are counted. Count builds a StatMatrix for one set of criteria.
 * FillGeneralGrid shows one such matrix, while FillTonnageSheet combines six counts into blocks of
 * three rows and three columns per port. The title functions turn criteria, operator and owner
 * texts into printed headings.
 */
#include "statistics/general_statistics.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/teu.h"

namespace quaymark {

namespace {

constexpr int kColWidth = 735;
constexpr int kRowHeight = 360;
constexpr std::uint32_t kTotalsBack = 0xFFFFC0;    // RGB (192, 255, 255)
constexpr std::uint32_t kPolTotalBack = 0xC0E0FF;  // RGB (255, 224, 192)

// 1-based place of value in an ascending list; 0 when absent.
std::uint16_t PlaceIn(const std::vector<std::string>& list, std::string_view value) {
    // lower_bound gives the right place only when list is sorted ascending; a value falling
    // between entries gives 0.
    const auto it = std::lower_bound(list.begin(), list.end(), value);
    if (it == list.end() || *it != value) return 0;
    return static_cast<std::uint16_t>(it - list.begin() + 1);
}

// The last column and last row hold totals. Example: 2 pods and 1 pol make a 3 × 2 matrix. At(3,1)
// = At(1,1) + At(2,1), At(1,2) and At(2,2) hold the column sums, and At(3,2) is their sum.
void AddTotals(StatMatrix& matrix) {
    const int lastCol = matrix.Cols();
    const int lastRow = matrix.Rows();
    long long grand = 0;
    for (int row = 1; row < lastRow; ++row) {
        long long sum = 0;
        for (int col = 1; col < lastCol; ++col) sum += matrix.At(col, row);
        matrix.At(lastCol, row) = sum;
    }
    for (int col = 1; col < lastCol; ++col) {
        long long sum = 0;
        for (int row = 1; row < lastRow; ++row) sum += matrix.At(col, row);
        matrix.At(col, lastRow) = sum;
        grand += sum;
    }
    matrix.At(lastCol, lastRow) = grand;
}

// Every column gets the same width and centred fixed cells, and every row the same height; fixed
// sets both the fixed rows and the fixed columns.
void LayOutCells(Grid& grid, int cols, int rows, int fixed) {
    grid.SetRows(0);
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(fixed);
    grid.SetFixedCols(fixed);
    for (int col = 0; col < cols; ++col) {
        grid.SetColWidth(col, kColWidth);
        grid.SetFixedAlignment(col, Alignment::Centre);
    }
    for (int row = 0; row < rows; ++row) grid.SetRowHeight(row, kRowHeight);
}

// Tonnage sheet places: block k (from 1) of three rows or columns starts at
// 3k - 1; the row offsets are Full, Empty, Total, the column offsets 20, 40, tons.
int BlockStart(int k) { return 3 * k - 1; }

// One of the six counts the tonnage sheet is built from, with the offsets inside each port block
// where its numbers go.
struct TonnagePass {
    StatDisplay display;
    StatSelection selection;
    bool full;
    int rowOffset;
    int colOffset;
};

// Units of 20s and 40s fill block columns 0 and 1, and weight of all sizes fills column 2. Full
// passes go to block row 0 and empty ones to row 1. Row 2, the total, is not counted but added
// afterwards.
constexpr std::array<TonnagePass, 6> kTonnagePasses = {{
    {StatDisplay::Units, StatSelection::Twenty, true, 0, 0},
    {StatDisplay::Units, StatSelection::Forty, true, 0, 1},
    {StatDisplay::Units, StatSelection::Twenty, false, 1, 0},
    {StatDisplay::Units, StatSelection::Forty, false, 1, 1},
    {StatDisplay::Weight, StatSelection::All, true, 0, 2},
    {StatDisplay::Weight, StatSelection::All, false, 1, 2},
}};

void LayOutTonnageSheet(Grid& grid, const std::vector<std::string>& pods,
                        const std::vector<std::string>& pols) {
    const int podCount = static_cast<int>(pods.size());
    const int polCount = static_cast<int>(pols.size());
    // Two head columns, three per discharge port and three for the totals. For example, 2 pods
    // give 11 columns, with the Total block starting at BlockStart(3) = 8.
    const int cols = 3 * podCount + 5;
    const int rows = 3 * polCount + 5;
    LayOutCells(grid, cols, rows, 2);
    grid.SetTextMatrix(0, 0, "POD");
    grid.SetTextMatrix(0, 1, "POD");
    grid.SetTextMatrix(1, 0, "POL");
    grid.SetTextMatrix(1, 1, "POL");
    constexpr std::array<std::string_view, 3> kColumnHeads = {"20", "40", "tons"};
    constexpr std::array<std::string_view, 3> kRowHeads = {"Full", "Empty", "Total"};
    for (int i = 1; i <= podCount + 1; ++i) {
        // Index podCount + 1 is the Total block after the ports.
        const std::string_view code = i <= podCount ? std::string_view(pods[i - 1]) : "Total";
        for (int k = 0; k < 3; ++k) {
            grid.SetTextMatrix(0, BlockStart(i) + k, code);
            grid.SetTextMatrix(1, BlockStart(i) + k, kColumnHeads[static_cast<std::size_t>(k)]);
        }
    }
    for (int j = 1; j <= polCount + 1; ++j) {
        const std::string_view code = j <= polCount ? std::string_view(pols[j - 1]) : "Total";
        for (int k = 0; k < 3; ++k) {
            grid.SetTextMatrix(BlockStart(j) + k, 0, code);
            grid.SetTextMatrix(BlockStart(j) + k, 1, kRowHeads[static_cast<std::size_t>(k)]);
        }
    }
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeCol(0, true);
    // The last three rows and columns are the Total blocks; each port's own Total row gets a
    // second colour across all but column 0.
    for (int row = rows - 3; row < rows; ++row)
        for (int col = 2; col < cols; ++col) grid.SetCellBackColor(row, col, kTotalsBack);
    for (int row = 2; row < rows; ++row)
        for (int col = cols - 3; col < cols; ++col) grid.SetCellBackColor(row, col, kTotalsBack);
    for (int j = 1; j <= polCount; ++j)
        for (int col = 1; col < cols; ++col)
            grid.SetCellBackColor(BlockStart(j) + 2, col, kPolTotalBack);
}

// Matrix cell (i, j) goes to the block of pod i and pol j; the matrix's last row and column, its
// totals, fill the Total blocks.
void CopyBlockToTonnage(const StatMatrix& matrix, StatDisplay display, int rowOffset, int colOffset,
                        Grid& grid) {
    for (int j = 1; j <= matrix.Rows(); ++j)
        for (int i = 1; i <= matrix.Cols(); ++i)
            grid.SetTextMatrix(BlockStart(j) + rowOffset, BlockStart(i) + colOffset,
                               FormatStatValue(matrix.At(i, j), display));
}

// Each block's Total row is read back from the Full and Empty texts above it, so it adds the
// numbers as shown, weights included; blocks run to pols + 1, so the Total block is covered too.
void AddTonnageTotalRows(Grid& grid, int blocks) {
    for (int j = 1; j <= blocks; ++j) {
        const int total = BlockStart(j) + 2;
        for (int col = 2; col < grid.Cols(); ++col)
            grid.SetTextMatrix(total, col,
                               PlainNumber(LeadingNumber(grid.TextView(total - 2, col)) +
                                           LeadingNumber(grid.TextView(total - 1, col))));
    }
}

}  // namespace

StatMatrix::StatMatrix(int cols, int rows)
    : m_cols(cols), m_rows(rows), m_cells(static_cast<std::size_t>(cols * rows), 0) {}

GeneralStatistics::GeneralStatistics(const CargoStore& store)
    : m_store(store),
      m_pods(store.DistinctValues(FieldDischargePort)),
      m_pols(store.DistinctValues(FieldLoadPort)) {
    // Indexes follow container numbers from 1; slot 0 is unused.
    const auto count = static_cast<std::size_t>(store.ContainerCount()) + 1;
    m_col.assign(count, 0);
    m_row.assign(count, 0);
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        m_col[static_cast<std::size_t>(c)] = PlaceIn(m_pods, store.Field(c, FieldDischargePort));
        m_row[static_cast<std::size_t>(c)] = PlaceIn(m_pols, store.Field(c, FieldLoadPort));
    }
    // With no carrier and no owner prefix, every container is chosen.
    Choose({});
}

void GeneralStatistics::Choose(const CargoOwnerChoice& choice) {
    m_chosen.clear();
    for (int c = 1; c <= m_store.ContainerCount(); ++c) {
        if (choice.carrier && m_store.Field(c, FieldCarrier) != *choice.carrier) continue;
        if (choice.ownerPrefix &&
            m_store.Field(c, FieldContainerId).substr(0, 4) != *choice.ownerPrefix)
            continue;
        m_chosen.push_back(c);
    }
}

bool GeneralStatistics::Counts(const StatCriteria& criteria, bool tonnagePass,
                               int container) const {
    const bool empty = m_store.Field(container, FieldLoaded) == "MT";
    // Loaded MT marks an empty; the criteria's full and empty flags decide whether each kind is
    // counted.
    if (empty ? !criteria.empty : !criteria.full) return false;
    const std::string_view size = m_store.Field(container, FieldSize);
    switch (criteria.selection) {
        case StatSelection::All:
            return true;
        case StatSelection::Twenty:
            return size == "20";
        case StatSelection::Forty:
            // Only tonnage passes count 45s with the 40s, as the sheet has no 45 column.
            return size == "40" || (tonnagePass && size == "45");
        case StatSelection::FortyFive:
            return size == "45";
        case StatSelection::Oog:
            return m_store.Field(container, FieldHeight) == "OOG";
        case StatSelection::Class:
            return !m_store.Field(container, FieldClass).empty();
        // Empty reefers count whatever their setting. Full ones need a setting: "Dry Reefer" in
        // any case counts as dry, and any other setting as live.
        case StatSelection::Reefers: {
            if (m_store.Field(container, FieldGroupType) != "RF") return false;
            if (empty) return true;
            const std::string_view setting = m_store.Field(container, FieldSetting);
            if (setting.empty()) return false;
            return EqualsNoCase(setting, "Dry Reefer") ? criteria.dry : criteria.live;
        }
    }
    return false;
}

void GeneralStatistics::AddToMatrix(StatMatrix& matrix, StatDisplay display, int container) const {
    long long& cell = matrix.At(m_col[static_cast<std::size_t>(container)],
                                m_row[static_cast<std::size_t>(container)]);
    switch (display) {
        // Example: a cell of 0 plus 2.5 rounds to 2, then plus 1.5 gives 3.5, which rounds to 4.
        case StatDisplay::Weight:
            // Rounded after each addition, as the sheet has always summed.
            cell = RoundHalfEven(static_cast<double>(cell) +
                                 LeadingNumber(m_store.Field(container, FieldWeight)));
            break;
        case StatDisplay::Teus:
            cell += TeuOf(m_store, container);
            break;
        default:
            cell += 1;
            break;
    }
}

StatMatrix GeneralStatistics::Count(const StatCriteria& criteria, bool tonnagePass) const {
    // One extra column and row for the totals that AddTotals writes.
    StatMatrix matrix(static_cast<int>(m_pods.size()) + 1, static_cast<int>(m_pols.size()) + 1);
    for (int c : m_chosen)
        if (Counts(criteria, tonnagePass, c)) AddToMatrix(matrix, criteria.display, c);
    AddTotals(matrix);
    return matrix;
}

void GeneralStatistics::FillGeneralGrid(Grid& grid, const StatCriteria& criteria) const {
    // Grid columns are the fixed port column, one per pod, then Total; matrix columns 1 to pods +
    // 1 land in grid columns of the same number.
    const int cols = static_cast<int>(m_pods.size()) + 2;
    const int rows = static_cast<int>(m_pols.size()) + 2;
    grid.SetRedraw(false);
    LayOutCells(grid, cols, rows, 1);
    grid.SetTextMatrix(0, 0, "POL/POD");
    for (int i = 1; i < cols - 1; ++i) grid.SetTextMatrix(0, i, m_pods[i - 1]);
    for (int j = 1; j < rows - 1; ++j) grid.SetTextMatrix(j, 0, m_pols[j - 1]);
    grid.SetTextMatrix(0, cols - 1, "Total");
    grid.SetTextMatrix(rows - 1, 0, "Total");
    for (int col = 1; col < cols; ++col) grid.SetCellBackColor(rows - 1, col, kTotalsBack);
    for (int row = 1; row < rows; ++row) grid.SetCellBackColor(row, cols - 1, kTotalsBack);

    const StatMatrix matrix = Count(criteria);
    for (int row = 1; row <= matrix.Rows(); ++row)
        for (int col = 1; col <= matrix.Cols(); ++col)
            grid.SetTextMatrix(row, col, FormatStatValue(matrix.At(col, row), criteria.display));
    grid.SetRedraw(true);
}

void GeneralStatistics::FillTonnageSheet(Grid& grid) const {
    grid.SetRedraw(false);
    LayOutTonnageSheet(grid, m_pods, m_pols);
    // Each pass writes to its own offsets, so their order does not matter; the Total rows are
    // added after all six.
    for (const TonnagePass& pass : kTonnagePasses) {
        StatCriteria criteria;
        criteria.display = pass.display;
        criteria.selection = pass.selection;
        criteria.full = pass.full;
        criteria.empty = !pass.full;
        CopyBlockToTonnage(Count(criteria, true), pass.display, pass.rowOffset, pass.colOffset,
                           grid);
    }
    AddTonnageTotalRows(grid, static_cast<int>(m_pols.size()) + 1);
    grid.SetRedraw(true);
}

std::string FormatStatValue(long long value, StatDisplay display) {
    // Zero and negative values show as empty cells.
    if (value <= 0) return {};
    if (display == StatDisplay::Weight) return TonnesText(static_cast<double>(value));
    return IntText(value);
}

std::string_view StatDisplayCaption(StatDisplay display) {
    constexpr std::array<std::string_view, 4> kCaptions = {"Weight", "Units", "TEUS",
                                                           "Tonnage Sheet"};
    // Indexed by the enum's value, so the captions follow the enum's order.
    return kCaptions[static_cast<std::size_t>(display)];
}

std::string_view StatSelectionCaption(StatSelection selection) {
    constexpr std::array<std::string_view, 7> kCaptions = {"All",     "20 FT", "40 FT", "45 FT",
                                                           "Reefers", "OOG",   "Class"};
    return kCaptions[static_cast<std::size_t>(selection)];
}

namespace {

std::string_view PairPart(bool first, bool second, std::string_view both, std::string_view one,
                          std::string_view other, std::string_view none) {
    if (first && second) return both;
    if (first) return one;
    return second ? other : none;
}

}  // namespace

std::string GeneralStatisticsTitle(const StatCriteria& criteria, std::string_view operatorText,
                                   std::string_view ownerText) {
    std::string title = "Display:";
    title += StatDisplayCaption(criteria.display);
    title += "; Containers:";
    title += StatSelectionCaption(criteria.selection);
    title += PairPart(criteria.full, criteria.empty, "(Full + Empty)", "(Full)", "(Empty)", "()");
    // Example: Reefers with full only, live and dry gives "Containers:Reefers(Full) (Live + Dry)";
    // empty-only reefers get no live/dry part.
    if (criteria.selection == StatSelection::Reefers && criteria.full)
        title += PairPart(criteria.live, criteria.dry, " (Live + Dry)", " (Live)", " (Dry)", " ()");
    title += "; Operator:";
    title += operatorText;
    title += "; Owner:";
    title += ownerText;
    return title;
}

std::string TonnageSheetTitle(std::string_view operatorText, std::string_view ownerText) {
    return "Operator:" + std::string(operatorText) + "; Owner:" + std::string(ownerText);
}

}  // namespace quaymark
