/*
 * Computes the transversal weight distribution of the loaded plan and the list it gives.
 * TransversalWeights fixes the row order and the sorted bay list once from the store. SetUpGrids
 * lays out the three grids. Compute sums container weights into a bay-by-row matrix, writes it to
 * the weight grid, and derives port and starboard moments for each bay. The heeling moment that
 * Compute returns then goes to ComputeList, together with the weight grid and the typed tank
 * figures, and ComputeList fills in the list angle for each GM step. Kilogram sums stay whole
 * numbers, rounded at each addition.
 */
#include "statistics/transversal_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/rows_across.h"

namespace quaymark {

namespace {

constexpr double kRowSpacing = 2.4425;  // metres: a 2.438 m box and its gap
constexpr double kHalfBox = 1.2;
constexpr int kColWidth = 735;
constexpr int kMomentWidth = 1000;
// Twenty list rows, for GM 0.1 to 2.0 in steps of 0.1.
constexpr int kGmSteps = 20;
constexpr std::uint32_t kTotalsBack = 0xFFFFC0;  // RGB (192, 255, 255)
// 180 divided by pi, turning the arctangent's radians into degrees.
constexpr double kDegreesPerRadian = 57.29578;

// Adds to a kilogram sum that stays whole, rounding halves to even each time.
void AddRounded(long long& sum, double amount) {
    // Rounding at every step makes a total the sum of rounded steps, not the rounded sum: adding
    // 0.5 twice to 0 gives 0 and then 0 again, since halves go to even, where one rounding at the
    // end would give 1.
    sum = RoundHalfEven(static_cast<double>(sum) + amount);
}

void LayOut(Grid& grid, std::string_view format, int rows) {
    // Rows drop to 0 first so no old cells survive the new format; the final count includes the
    // one fixed header row.
    grid.SetRows(0);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(format);
    grid.SetRows(rows);
}

std::string PortText(const PortChoice& ports) {
    std::string text;
    // A single-port choice is prefixed by its kind; any other choice shows the box text alone.
    if (ports.Single()) text = ports.notPort ? "all ports of dicharge except " : "for port  ";
    return text + ports.boxText;
}

}  // namespace

// Takes the row codes column by column from RowsAcross, in the port-to-starboard order RowOrder
// describes, together with the centre-row flag.
RowOrder BuildRowOrder(const CargoStore& store) {
    const RowsAcross rows(store);
    RowOrder order;
    order.centreRow = rows.CentreRow();
    for (int column = 0; column < rows.Count(); ++column)
        order.codes.push_back(rows.CodeAt(column));
    return order;
}

double RowLeverArm(const RowOrder& order, int col) {
    // The middle column, counted from 1: five rows give 3, and four rows give 3 as well, which is
    // then the first starboard column.
    const int centre = order.RowCount() / 2 + 1;
    if (order.centreRow) {
        if (col == centre) return 0;
        const int m = col < centre ? centre - col : col - centre;
        // With rows 04 02 00 01 03, column 2 has m = 1 and arm 2 × 2.4425 − 1.2 = 3.685, so it
        // returns −3.685; column 1 gives −6.1275.
        const double arm = (m + 1) * kRowSpacing - kHalfBox;
        return col < centre ? -arm : arm;
    }
    // Without a centre row, e.g. 04 02 01 03, column 2 gives −1.2425 and column 3 gives 1.2425, so
    // the sides stay symmetric; columns 1 and 4 give ∓3.685.
    if (col < centre) return -((centre - col) * kRowSpacing - kHalfBox);
    return (col - centre + 1) * kRowSpacing - kHalfBox;
}

TransversalWeights::TransversalWeights(const CargoStore& store)
    : m_store(store), m_order(BuildRowOrder(store)), m_bays(store.DistinctValues(FieldBay)) {
    // The codes joined into one string let CodeIndex find a container's row column; m_bays comes
    // back ascending by bytes, which Compute's binary search relies on.
    for (const std::string& code : m_order.codes) m_orderText += code;
}

void TransversalWeights::SetUpGrids(Grid& weights, Grid& moments, Grid& list) const {
    const int rowCount = m_order.RowCount();
    const int bayCount = static_cast<int>(m_bays.size());

    // Redraw is off while cells change; the weight grid gets a label column, one column per row
    // and Total, and a header row, one row per bay and Totals.
    weights.SetRedraw(false);
    weights.SetRows(0);
    weights.SetCols(rowCount + 2);
    weights.SetRows(bayCount + 2);
    weights.SetFixedRows(1);
    weights.SetFixedCols(1);
    for (int col = 0; col < weights.Cols(); ++col) weights.SetColWidth(col, kColWidth);
    weights.SetColAlignment(0, Alignment::Left);
    weights.SetTextMatrix(0, 0, "Bay/Row");
    for (int k = 1; k <= rowCount; ++k)
        weights.SetTextMatrix(0, k, m_order.codes[static_cast<std::size_t>(k - 1)]);
    weights.SetTextMatrix(0, rowCount + 1, "Total");
    for (int b = 1; b <= bayCount; ++b)
        weights.SetTextMatrix(b, 0, m_bays[static_cast<std::size_t>(b - 1)]);
    weights.SetTextMatrix(bayCount + 1, 0, "Totals");
    for (int col = 1; col < weights.Cols(); ++col)
        weights.SetCellBackColor(bayCount + 1, col, kTotalsBack);
    for (int row = 1; row < weights.Rows(); ++row)
        weights.SetCellBackColor(row, rowCount + 1, kTotalsBack);
    weights.SetRedraw(true);

    moments.SetRedraw(false);
    // Header, one row per bay, Total and Diff: hence bayCount + 3.
    LayOut(moments, "^Bay|>Port|>Stbd", bayCount + 3);
    moments.SetColWidth(0, kColWidth);
    moments.SetColWidth(1, kMomentWidth);
    moments.SetColWidth(2, kMomentWidth);
    for (int b = 1; b <= bayCount; ++b)
        moments.SetTextMatrix(b, 0, m_bays[static_cast<std::size_t>(b - 1)]);
    moments.SetTextMatrix(bayCount + 1, 0, "Total");
    moments.SetTextMatrix(bayCount + 2, 0, "Diff");
    // Only the Total row is shaded; the Diff row is not.
    moments.SetCellBackColor(bayCount + 1, 1, kTotalsBack);
    moments.SetCellBackColor(bayCount + 1, 2, kTotalsBack);
    moments.SetRedraw(true);

    list.SetRedraw(false);
    LayOut(list, ">GM|>List", kGmSteps + 1);
    list.SetColWidth(0, kColWidth);
    list.SetColWidth(1, kColWidth);
    // Row i shows GM i / 10, so 0.1 up to 2.0.
    for (int i = 1; i <= kGmSteps; ++i) list.SetTextMatrix(i, 0, FormatNumber(i / 10.0, "0.0"));
    list.SetRedraw(true);
}

HeelingResult TransversalWeights::Compute(const PortChoice& ports, Grid& weights,
                                          Grid& moments) const {
    const int rowCount = m_order.RowCount();
    const int bayCount = static_cast<int>(m_bays.size());
    // Grids whose shape does not match the current rows and bays are laid out again first; the
    // list grid is not needed here, so a throwaway one takes that layout.
    if (weights.Cols() != rowCount + 2 || weights.Rows() != bayCount + 2 ||
        moments.Rows() != bayCount + 3) {
        Grid list;
        SetUpGrids(weights, moments, list);
    }
    // Column 1..rowCount + 1 (totals), row 1..bayCount + 1 (totals).
    const auto width = static_cast<std::size_t>(rowCount + 1);
    // Row-major, with one extra column for bay totals and one extra row for row totals; cell takes
    // the grid's 1-based coordinates, so cell(rowCount + 1, bayCount + 1) is the grand total.
    std::vector<long long> matrix(width * static_cast<std::size_t>(bayCount + 1), 0);
    auto cell = [&](int col, int row) -> long long& {
        return matrix[static_cast<std::size_t>(row - 1) * width +
                      static_cast<std::size_t>(col - 1)];
    };

    for (int c = 1; c <= m_store.ContainerCount(); ++c) {
        // Only the discharge-port choice filters; the query match flag is not read.
        if (!ports.Takes(m_store.Field(c, FieldDischargePort))) continue;
        const std::string_view row = m_store.Field(c, FieldRow);
        const int col = CodeIndex(m_orderText, row);
        // Column 0 has no matrix cell, so a container whose row gives 0 is left out.
        if (col == 0) continue;
        const auto bay = std::lower_bound(m_bays.begin(), m_bays.end(), m_store.Field(c, FieldBay));
        // The equality check skips a bay that lower_bound did not find exactly in the list.
        if (bay == m_bays.end() || *bay != m_store.Field(c, FieldBay)) continue;
        const int bayRow = static_cast<int>(bay - m_bays.begin()) + 1;
        const double weight = LeadingNumber(m_store.Field(c, FieldWeight));
        // Each weight goes into four cells: its own, its row's total in the Totals row, its bay's
        // total in the Total column, and the grand total.
        AddRounded(cell(col, bayRow), weight);
        AddRounded(cell(col, bayCount + 1), weight);
        AddRounded(cell(rowCount + 1, bayRow), weight);
        AddRounded(cell(rowCount + 1, bayCount + 1), weight);
    }

    weights.SetRedraw(false);
    for (int row = 1; row <= bayCount + 1; ++row)
        for (int col = 1; col <= rowCount + 1; ++col)
            weights.SetTextMatrix(
                row, col,
                cell(col, row) > 0 ? TonnesText(static_cast<double>(cell(col, row))) : "");
    weights.SetRedraw(true);

    HeelingResult result;
    moments.SetRedraw(false);
    for (int bayRow = 1; bayRow <= bayCount; ++bayRow) {
        // Side sums are kept in float, each addition narrowed back to single precision.
        float port = 0;
        float starboard = 0;
        for (int col = 1; col <= rowCount; ++col) {
            const double arm = RowLeverArm(m_order, col);
            const double moment = static_cast<double>(cell(col, bayRow)) * std::abs(arm);
            // The centre row has arm 0 and adds to neither side.
            if (arm < 0) port = static_cast<float>(port + moment);
            if (arm > 0) starboard = static_cast<float>(starboard + moment);
        }
        moments.SetTextMatrix(bayRow, 1, TonnesText(port));
        moments.SetTextMatrix(bayRow, 2, TonnesText(starboard));
        // Each bay's float moment is rounded into the whole kilogram-metre totals.
        AddRounded(result.portTotal, port);
        AddRounded(result.starboardTotal, starboard);
    }
    moments.SetTextMatrix(bayCount + 1, 1, TonnesText(static_cast<double>(result.portTotal)));
    moments.SetTextMatrix(bayCount + 1, 2, TonnesText(static_cast<double>(result.starboardTotal)));
    const long long difference = std::abs(result.portTotal - result.starboardTotal);
    // Kilogram-metres divided by 1000 give tonne-metres: a port total of 1,500,000 against
    // 1,000,000 starboard gives 500 to port.
    result.heelingMoment = static_cast<float>(difference / 1000.0);
    // A tie gives toPort false, so the Diff text goes under Stbd.
    result.toPort = result.portTotal > result.starboardTotal;
    // Shown from the whole kilogram-metres, so the text does not carry the
    // single-precision noise of the moment the list is computed from.
    const std::string diff = TonnesText(static_cast<double>(difference));
    moments.SetTextMatrix(bayCount + 2, 1, result.toPort ? diff : "");
    moments.SetTextMatrix(bayCount + 2, 2, result.toPort ? "" : diff);
    moments.SetRedraw(true);
    return result;
}

ListResult ComputeList(const Grid& weights, const ListInputs& inputs, float heelingMoment,
                       Grid& list) {
    ListResult result;
    // The cargo is read back from the weight grid's bottom-right cell, the grand total Compute
    // wrote, so Compute has to run first.
    const double cargo = LeadingNumber(weights.TextView(weights.Rows() - 1, weights.Cols() - 1));
    result.cargo = PlainNumber(cargo);
    // The displacement adds cargo, ballast, fuel and light ship, each taken as the leading number
    // of its typed text.
    const double displacement = cargo + LeadingNumber(inputs.ballast) + LeadingNumber(inputs.fuel) +
                                LeadingNumber(inputs.lightShip);
    result.displacement = FormatNumber(displacement, "######0.0");
    // A zero displacement would divide by zero; the list grid is left as it was and computed stays
    // false.
    if (displacement == 0) return result;
    list.SetRedraw(false);
    // Also bounded by the list grid's rows, so a shorter grid is filled only as far as it goes.
    for (int i = 1; i <= kGmSteps && i < list.Rows(); ++i) {
        const double gm = i / 10.0;
        // tan(angle) = M / (Δ × GM): 500 tonne-metres, 25,000 tonnes and GM 1.0 give atan(0.02),
        // about 1.15 degrees.
        const double angle = std::atan(heelingMoment / displacement / gm) * kDegreesPerRadian;
        list.SetTextMatrix(i, 1, FormatNumber(angle, "#0.0") + "\xB0");
    }
    list.SetRedraw(true);
    result.computed = true;
    return result;
}

std::string_view TransversalExplanation() {
    return "This calculation shows aproximate ship list due to horizontal cargo distibution.\r\n"
           "Transversal moments of ballast and fuel tanks are not included in calculation.\r\n"
           "Calculation is applicable only to regular container ship loaded with containers "
           "2.438 mtrs wide and 4.5cm spacing.\r\n"
           "Transversal loaded containers are not included.\r\n"
           "Result is only indication of possible list, for more accurate calculation ship "
           "stability software is to be used.\r\n";
}

std::string TransversalWeightsTitle(const PortChoice& ports) {
    // The printed-page titles use PortText's wording, not the workbook titles' wording.
    return "Transversal cargo weight distribution by bay: - " + PortText(ports);
}

std::string TransversalMomentsTitle(const PortChoice& ports) {
    return "Transversal cargo moments: - " + PortText(ports);
}

}  // namespace quaymark
