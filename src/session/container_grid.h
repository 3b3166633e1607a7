#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "query/column_filter.h"
#include "session/session_ui.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// The container grid of the main window (grdPort): row 0 the headers, row 1
// the filter row (one filter value per column), container rows from row 2,
// each keeping its container number as row data. Column c shows Fields c.
inline constexpr int kContainerGridCols = 15;
inline constexpr int kFilterRow = 1;
inline constexpr int kFirstContainerRow = 2;
inline constexpr std::string_view kContainerGridFormat =
    "<Disch Port|^Bay|<Slot|<Container Id|^Size|>Weight|^Type|^Class|^Setting|^Height|^Full|"
    "<Load Port|<Optional Port|<Carrier|^Del Port";
// The header text of a column, without its alignment mark ("Disch Port").
std::string_view ContainerGridHeader(int column);

// The state of the main window's container grid.
struct MainGridState {
    // SortColumn and SortOrder: the header-click sort (column 0 ascending at start).
    HeaderSort sort;
    // Column whose filter list is open; -1 when none.
    int filterColumn = -1;
    // The filter row: per column "(All)" or the chosen value.
    ColumnFilterValues filterValues;
    // Per column the choices of its filter list, as BuildFilterLists made them.
    std::array<std::vector<std::string>, kContainerGridCols> filterLists;
    // Set by FillGrid's showQueryLabel: the "Query result" label is shown, and
    // the filter caption names the query (queryLabel, the text of lblQr).
    bool queryLabelShown = false;
    std::string queryLabel;

    MainGridState();
    int SortColumn() const { return sort.Column(); }
    // 1 ascending, 2 descending.
    int SortOrder() const { return static_cast<int>(sort.Kind()); }
};

// ",   Filtered by : " followed by the query label when a query result is
// shown, else by header + "  [" + value + "], " for every filtered column;
// empty when nothing is filtered.
std::string FilterCaption(const MainGridState& state);

// The two status texts that FillGrid writes.
struct GridFillResult {
    int rows = 0;             // container rows shown
    std::string recordsText;  // "Records : " + rows + "  From : " + ContainerCount
    std::string weightText;   // "Weight: " + tonnes "###,###.###" + "    TEUS: " + TEU
};

// Where Go to container ended.
enum class GoToOutcome {
    Empty,         // the answer was empty: nothing done
    Shown,         // the container's row is current and selected
    NotInPlan,     // no such container: the warning was shown
    LeftFiltered,  // filtered out and the user answered No: grid unchanged
};
struct GoToResult {
    GoToOutcome outcome = GoToOutcome::Empty;
    int row = -1;  // the row shown, for Shown
};

// What Copy Selection put together; the window puts clip on the clipboard.
struct CopyResult {
    int rows = 0;
    std::string clip;  // cells separated by TAB, rows by CR LF
};

// The rules of the container grid without a window. It owns the Grid that the
// window's view shows and the MainGridState, changes QueryMatch of the store's
// containers through its filters, and reports through the window (busy cursor,
// status texts Middle and Weight, summary pane, progress bar, message boxes).
// The window keeps its GridsBusy flag set around these calls so that the
// changes they make to the grid are not taken for user clicks.
class ContainerGrid {
  public:
    ContainerGrid(CargoStore& store, const ReferenceData& reference, SessionUi ui);

    Grid& Table() { return m_grid; }
    const Grid& Table() const { return m_grid; }
    MainGridState& State() { return m_state; }
    const MainGridState& State() const { return m_state; }

    // A reader emptied the store: every filter cell back to "(All)", the body
    // cut to the header and filter rows, the filter lists emptied.
    void Clear();
    // The grid after a BAPLIE load: sort order ascending, FillGrid(false),
    // no open filter column, BuildFilterLists.
    void ShowLoadedPlan();

    // Refills the rows: every container in table order, or with
    // onlyQueryMatches those whose QueryMatch is true; sorts them by
    // SortColumn and SortOrder (two numbers by value, else as text), shows the
    // sort arrow and writes the Middle and Weight status texts.
    // showQueryLabel is remembered as queryLabelShown.
    GridFillResult FillGrid(bool onlyQueryMatches, bool showQueryLabel = false);
    // Rebuilds the filter lists from the rows now in the grid and sorts the
    // rows again by SortColumn and SortOrder.
    void BuildFilterLists();
    // A click on header cell column: the header-click sort.
    void HeaderClick(int column);

    // The filter list of column opens: FilterColumn := column; returns its choices.
    const std::vector<std::string>& OpenFilterList(int column);
    // Width in twips of the open filter list: 1095, or the column's width if larger.
    int FilterListWidth(int column) const;
    // A choice from the open filter list (FilterColumn): written into the
    // filter row, then ApplyColumnFilter, FillGrid(true) and BuildFilterLists.
    void ChooseFilter(std::string_view value);
    // QueryMatch of every container := it matches the 15 filter values.
    void ApplyColumnFilter();
    // Options > Remove Filter and a double click on the grid: every filter
    // value "(All)", then as ChooseFilter.
    void RemoveFilter();
    // True when any filter value is not "(All)".
    bool Filtered() const;

    // The prompt of Go to container: "Enter container id in format " + the
    // Container Id of container 1.
    std::string GoToPrompt() const;
    // Go to container with the user's answer (upper-cased here). A container
    // that is filtered out asks whether to remove the
    // filter; on Yes the filter goes and the search runs again.
    GoToResult GoToContainer(std::string_view answer);

    // The current row changed to row: selects it whole and returns the text of
    // the summary pane (see SelectionText).
    std::string SelectRow(int row);
    // Container Id + CR LF + DescribeCont of the row's container;
    // "No container selected" for the header and filter rows.
    std::string SelectionText(int row) const;

    // Options > Copy Selection: without a range of rows, every container row
    // and column is selected first. Writes the summary pane and moves the
    // current cell to column 0 of the row before the last.
    CopyResult CopySelection();

  private:
    void SetUpGrid();
    void WriteFilterRow();
    // Refills the body with these containers, in this order.
    void Populate(const std::vector<std::int32_t>& containers);
    // The permutation of order that the grid's sort by SortColumn gives.
    std::vector<std::int32_t> SortedBySortColumn(const std::vector<std::int32_t>& order) const;
    void ShowSortArrow();
    int FindRow(std::string_view containerId) const;

    CargoStore& m_store;
    const ReferenceData& m_reference;
    SessionUi m_ui;
    Grid m_grid;
    MainGridState m_state;
};

}  // namespace quaymark
