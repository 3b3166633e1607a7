#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"

namespace quaymark {

// What the general statistics count: tonnes, units or TEU. The tonnage sheet
// is the fourth display of the window.
enum class StatDisplay : std::uint8_t { Weight = 0, Units = 1, Teus = 2, TonnageSheet = 3 };
// Which containers they count.
enum class StatSelection : std::uint8_t {
    All = 0,
    Twenty = 1,
    Forty = 2,
    FortyFive = 3,
    Reefers = 4,
    Oog = 5,
    Class = 6,
};

// The window's choices that decide whether and how a container counts. Live
// and Dry matter to the Reefers selection only.
struct StatCriteria {
    StatDisplay display = StatDisplay::Weight;
    StatSelection selection = StatSelection::All;
    bool full = true;
    bool empty = true;
    bool live = true;
    bool dry = true;
};

// The operator (carrier) and owner prefix choice; nullopt takes everyone.
struct CargoOwnerChoice {
    std::optional<std::string> carrier;
    std::optional<std::string> ownerPrefix;
};

// Port of loading by port of discharge. Cell (col, row) counts from 1: the
// last column holds the row totals, the last row the column totals, and the
// bottom right cell the grand total. Weights are kilograms, else counts.
class StatMatrix {
  public:
    StatMatrix(int cols, int rows);
    int Cols() const { return m_cols; }
    int Rows() const { return m_rows; }
    long long At(int col, int row) const { return m_cells[Index(col, row)]; }
    long long& At(int col, int row) { return m_cells[Index(col, row)]; }

  private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_cols) +
               static_cast<std::size_t>(col - 1);
    }
    int m_cols;
    int m_rows;
    std::vector<long long> m_cells;
};

// The general statistics and the tonnage sheet of a plan. Every container of
// the store counts, whatever the query filter says. The store must outlive
// this and not change meanwhile.
class GeneralStatistics {
  public:
    explicit GeneralStatistics(const CargoStore& store);

    const std::vector<std::string>& DischargePorts() const { return m_pods; }
    const std::vector<std::string>& LoadPorts() const { return m_pols; }

    // Narrows the containers counted to one operator and/or owner prefix.
    void Choose(const CargoOwnerChoice& choice);
    int ChosenCount() const { return static_cast<int>(m_chosen.size()); }

    // The matrix of the chosen containers that pass the criteria, totals
    // included. A tonnage pass counts 45' containers with the 40' ones.
    StatMatrix Count(const StatCriteria& criteria, bool tonnagePass = false) const;

    // The general grid laid out and filled: "POL/POD", the discharge ports
    // across, the loading ports down, the totals, values by FormatStatValue.
    void FillGeneralGrid(Grid& grid, const StatCriteria& criteria) const;
    // The tonnage sheet laid out and filled from its six counting passes.
    void FillTonnageSheet(Grid& grid) const;

  private:
    void AddToMatrix(StatMatrix& matrix, StatDisplay display, int container) const;
    bool Counts(const StatCriteria& criteria, bool tonnagePass, int container) const;

    const CargoStore& m_store;
    std::vector<std::string> m_pods;
    std::vector<std::string> m_pols;
    // Per container (index 0 unused): its matrix column and row.
    std::vector<std::uint16_t> m_col;
    std::vector<std::uint16_t> m_row;
    std::vector<int> m_chosen;
};

// A matrix value as the grids show it: empty for 0 or less, whole numbers for
// units and TEU, tonnes with one decimal for weights.
std::string FormatStatValue(long long value, StatDisplay display);

// The option captions of the window, which the titles repeat.
std::string_view StatDisplayCaption(StatDisplay display);
std::string_view StatSelectionCaption(StatSelection selection);

// The print titles: operatorText and ownerText are the boxes' texts.
std::string GeneralStatisticsTitle(const StatCriteria& criteria, std::string_view operatorText,
                                   std::string_view ownerText);
std::string TonnageSheetTitle(std::string_view operatorText, std::string_view ownerText);

}  // namespace quaymark
