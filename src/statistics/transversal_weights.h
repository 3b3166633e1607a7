#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

// The ship's rows across the weight table, port side to starboard: the even
// rows from the highest down to 02, the centre row "00" when the plan uses it,
// then the odd rows from 01 up. Every row the plan uses has its column, so
// today's ships of 22 rows and more weigh in whole.
struct RowOrder {
    std::vector<std::string> codes;
    bool centreRow = false;

    int RowCount() const { return static_cast<int>(codes.size()); }
};
RowOrder BuildRowOrder(const CargoStore& store);

// Lever arm in metres of the row at column k (from 1) of the order, 0 for the
// centre row; negative on the port side.
double RowLeverArm(const RowOrder& order, int col);

// What a computation gives besides its grids.
struct HeelingResult {
    long long portTotal = 0;       // kilogram-metres
    long long starboardTotal = 0;  // kilogram-metres
    float heelingMoment = 0;       // tonne-metres
    bool toPort = false;
    std::string SideText() const { return toPort ? "<- To Port" : "To Stbd ->"; }
};

// The transversal weight distribution of a plan: weights by bay and row,
// port and starboard moments by bay, and the list those moments give.
// Every container counts, whatever the query filter says. The store must
// outlive this and not change meanwhile.
class TransversalWeights {
  public:
    explicit TransversalWeights(const CargoStore& store);

    const RowOrder& Order() const { return m_order; }
    const std::vector<std::string>& Bays() const { return m_bays; }

    // Lays out the weight grid (bays down, rows across, totals), the moment
    // grid (bay, port, starboard, "Total", "Diff") and the list grid (GM 0.1
    // to 2.0).
    void SetUpGrids(Grid& weights, Grid& moments, Grid& list) const;

    // Fills the weight and moment grids for the discharge ports the filter
    // choice takes.
    HeelingResult Compute(const PortChoice& ports, Grid& weights, Grid& moments) const;

  private:
    const CargoStore& m_store;
    RowOrder m_order;
    std::string m_orderText;
    std::vector<std::string> m_bays;
};

// The window's figures in tonnes, as typed.
struct ListInputs {
    std::string ballast;
    std::string fuel;
    std::string lightShip;
};

// What the list computation shows: the cargo and displacement texts, and
// whether the list grid was refilled (not when the displacement is 0).
struct ListResult {
    std::string cargo;
    std::string displacement;
    bool computed = false;
};

// The cargo (the weight grid's grand total), the displacement, and the list
// angle for each GM of the list grid from the heeling moment.
ListResult ComputeList(const Grid& weights, const ListInputs& inputs, float heelingMoment,
                       Grid& list);

// Texts of the window and of its printed pages.
std::string_view TransversalExplanation();
std::string TransversalWeightsTitle(const PortChoice& ports);
std::string TransversalMomentsTitle(const PortChoice& ports);

}  // namespace quaymark
