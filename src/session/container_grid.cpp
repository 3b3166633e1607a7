/*
 * Keeps the main window's container grid in step with the cargo store and the grid state. Rows are
 * filled from the store's container numbers, sorted by the header sort, and each row carries its
 * container number as row data. A filter choice goes into the filter row, sets the store's
 * QueryMatch through ApplyColumnFilter, refills only the matching containers, and then rebuilds
 * the filter lists from the rows now shown, which repopulates the grid once more. Go to, selection
 * text and copy all read the grid's rows back, relying on column c showing field c.
 */
#include "session/container_grid.h"

#include <algorithm>
#include <cstdlib>

#include "grid/grid_sort.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "session/filter_lists.h"
#include "store/container_description.h"
#include "store/teu.h"

namespace quaymark {

namespace {

// Widths in twips, in the same column order as kContainerGridFormat and kHeaders.
constexpr std::array<int, kContainerGridCols> kWidths = {1200, 700, 855, 1560, 855, 800, 855, 855,
                                                         855,  855, 800, 800,  800, 800, 800};
constexpr std::array<std::string_view, kContainerGridCols> kHeaders = {
    "Disch Port", "Bay",    "Slot", "Container Id", "Size",          "Weight",  "Type",    "Class",
    "Setting",    "Height", "Full", "Load Port",    "Optional Port", "Carrier", "Del Port"};
constexpr int kFilterListMinWidth = 1095;
constexpr std::string_view kGoToTitle = "Goto container";

}  // namespace

std::string_view ContainerGridHeader(int column) {
    // Out-of-range columns give an empty view instead of indexing past the table.
    return column >= 0 && column < kContainerGridCols ? kHeaders[column] : std::string_view();
}

MainGridState::MainGridState() {
    // Every filter starts at "(All)"; this is the value that Filtered and FilterCaption treat as
    // unfiltered.
    filterValues.fill(std::string(kAllFilter));
    // The arrow keeps clear of the header text: at the left edge of the
    // centred and right-aligned columns, at the right edge of Height too.
    for (int column : {4, 5, 6, 7, 8}) sort.SetPictureAlignment(column, PictureAlignment::Left);
    // Columns 1, 10 and 14 keep HeaderSort's default arrow alignment.
    for (int column : {0, 2, 3, 9, 11, 12, 13})
        sort.SetPictureAlignment(column, PictureAlignment::Right);
}

std::string FilterCaption(const MainGridState& state) {
    const std::string lead = ",   Filtered by : ";
    // A shown query label replaces the per-column text altogether.
    if (state.queryLabelShown) return lead + state.queryLabel;
    std::string caption;
    for (int c = 0; c < kContainerGridCols; ++c) {
        if (state.filterValues[c] == kAllFilter) continue;
        caption += kHeaders[c];
        // A Disch Port filter of "A" gives ",   Filtered by : Disch Port  [A], ", with the
        // trailing comma kept.
        caption += "  [" + state.filterValues[c] + "], ";
    }
    // Unfiltered, a title says nothing of a filter.
    return caption.empty() ? caption : lead + caption;
}

ContainerGrid::ContainerGrid(CargoStore& store, const ReferenceData& reference, SessionUi ui)
    : m_store(store), m_reference(reference), m_ui(ui) {
    SetUpGrid();
}

void ContainerGrid::SetUpGrid() {
    m_grid.SetFixedCols(0);
    m_grid.SetSelectionMode(SelectionMode::ByRow);
    m_grid.SetFormatString(kContainerGridFormat);
    // Header and filter rows are the fixed rows. Setting Rows to the same count leaves the body
    // empty.
    m_grid.SetFixedRows(kFirstContainerRow);
    m_grid.SetRows(kFirstContainerRow);
    for (int c = 0; c < kContainerGridCols; ++c) m_grid.SetColWidth(c, kWidths[c]);
    WriteFilterRow();
}

void ContainerGrid::WriteFilterRow() {
    // The grid's filter row mirrors filterValues. The state is the source, so every change to the
    // values is followed by this call.
    for (int c = 0; c < kContainerGridCols; ++c)
        m_grid.SetTextMatrix(kFilterRow, c, m_state.filterValues[c]);
}

void ContainerGrid::Clear() {
    m_state.filterValues.fill(std::string(kAllFilter));
    // filterColumn is left as it is. The sort column is kept, and only its direction resets below.
    for (auto& list : m_state.filterLists) list.clear();
    WriteFilterRow();
    m_grid.SetRows(kFirstContainerRow);
    // A new plan comes up ascending by the same column.
    m_state.sort.Set(m_state.sort.Column(), SortKind::GenericAscending);
}

void ContainerGrid::ShowLoadedPlan() {
    // Every container is shown whatever its QueryMatch. BuildFilterLists then repopulates the same
    // rows in sorted order.
    FillGrid(false, false);
    m_state.filterColumn = -1;
    BuildFilterLists();
}

GridFillResult ContainerGrid::FillGrid(bool onlyQueryMatches, bool showQueryLabel) {
    m_ui.progress.BeginBusy();
    m_state.queryLabelShown = showQueryLabel;
    const int count = m_store.ContainerCount();
    std::vector<std::int32_t> containers;
    containers.reserve(count);
    double weight = 0;
    long long teu = 0;
    // Container numbers run from 1 to ContainerCount.
    for (int i = 1; i <= count; ++i) {
        if (onlyQueryMatches && !m_store.QueryMatch(i)) continue;
        containers.push_back(i);
        // Weights are summed in kilograms and shown in tonnes, so 12000 plus 8500 is shown as
        // 20.5.
        weight += LeadingNumber(m_store.Field(i, FieldWeight));
        teu += TeuOf(m_store, i);
    }
    // The arrow goes on the header before the body is written. The "From" count is always the
    // whole store, filtered or not.
    ShowSortArrow();
    Populate(SortedBySortColumn(containers));

    GridFillResult result;
    result.rows = static_cast<int>(containers.size());
    result.recordsText = "Records : " + IntText(result.rows) + "  From : " + IntText(count);
    result.weightText =
        "Weight: " + FormatNumber(weight / 1000, "###,###.###") + "    TEUS: " + IntText(teu);
    m_ui.panes.SetStatusText(StatusText::Middle, result.recordsText);
    m_ui.panes.SetStatusText(StatusText::Weight, result.weightText);
    m_ui.progress.EndBusy();
    return result;
}

void ContainerGrid::BuildFilterLists() {
    // With no container rows, the lists built earlier are kept and nothing is repopulated.
    if (m_grid.Rows() <= kFirstContainerRow) return;
    m_ui.progress.BeginBusy();
    m_ui.progress.ProgressScale(kContainerGridCols);
    FilterListBuild build = BuildFilterListsOf(m_grid);
    // The rows come back as the container numbers that BuildFilterListsOf reports, and are sorted
    // again by the current sort.
    m_state.filterLists = std::move(build.lists);
    m_ui.progress.ProgressTo(kContainerGridCols);
    Populate(SortedBySortColumn(build.rows));
    m_ui.progress.ProgressClear();
    m_ui.progress.EndBusy();
}

void ContainerGrid::HeaderClick(int column) {
    if (column < 0 || column >= kContainerGridCols) return;
    // HeaderSort works on the grid directly and does not go through Populate.
    m_state.sort.Click(m_grid, column);
}

const std::vector<std::string>& ContainerGrid::OpenFilterList(int column) {
    // Clamped so the returned list always exists: -1 opens column 0. ChooseFilter later writes
    // into this column.
    m_state.filterColumn = std::clamp(column, 0, kContainerGridCols - 1);
    return m_state.filterLists[m_state.filterColumn];
}

int ContainerGrid::FilterListWidth(int column) const {
    // Container Id, at 1560, keeps its own width, while Bay, at 700, gets 1095.
    return std::max(kFilterListMinWidth, m_grid.ColWidth(column));
}

void ContainerGrid::ChooseFilter(std::string_view value) {
    // With no filter list opened since the last plan load, a choice is ignored.
    if (m_state.filterColumn < 0 || m_state.filterColumn >= kContainerGridCols) return;
    m_state.filterValues[m_state.filterColumn] = std::string(value);
    WriteFilterRow();
    // The order matters: QueryMatch must be set before FillGrid(true) reads it, and the lists are
    // rebuilt only from the rows that are then shown.
    ApplyColumnFilter();
    FillGrid(true, false);
    BuildFilterLists();
}

void ContainerGrid::ApplyColumnFilter() {
    // Qualified call to the free function: an unqualified name would find this member, which hides
    // it.
    quaymark::ApplyColumnFilter(m_store, m_state.filterValues);
}

void ContainerGrid::RemoveFilter() {
    m_state.filterValues.fill(std::string(kAllFilter));
    WriteFilterRow();
    ApplyColumnFilter();
    FillGrid(true, false);
    BuildFilterLists();
}

bool ContainerGrid::Filtered() const {
    return std::any_of(m_state.filterValues.begin(), m_state.filterValues.end(),
                       [](const std::string& value) { return value != kAllFilter; });
}

std::string ContainerGrid::GoToPrompt() const {
    // With an empty store, the prompt ends after "format " with no example.
    return "Enter container id in format " +
           std::string(m_store.ContainerCount() > 0 ? m_store.Field(1, FieldContainerId) : "");
}

GoToResult ContainerGrid::GoToContainer(std::string_view answer) {
    const std::string id = ToUpperAscii(answer);
    // An empty answer returns the default result, Empty.
    if (id.empty()) return {};
    // After the filter is removed every container has a row, so the second
    // search finds it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The grid only holds rows that passed the filter, so a miss here may still be a container
        // in the plan.
        if (const int row = FindRow(id); row >= 0) {
            m_grid.SelectRange(row, 0, row, kContainerGridCols - 1);
            m_grid.SetTopRow(row);
            return {GoToOutcome::Shown, row};
        }
        bool inPlan = false;
        // Linear scan of the whole store for an exact, upper-case match.
        for (int i = 1; i <= m_store.ContainerCount() && !inPlan; ++i)
            inPlan = m_store.Field(i, FieldContainerId) == id;
        if (!inPlan) {
            m_ui.questions.ShowMessage(MessageKind::Warning, kGoToTitle,
                                       "Container " + id + " not found in cargo plan.");
            return {GoToOutcome::NotInPlan, -1};
        }
        const MessageAnswer remove = m_ui.questions.ShowMessage(
            MessageKind::Question, kGoToTitle,
            "Container is not currently visible due to applied filter.\r\n"
            "Do you want to remove filter and show container?");
        if (remove != MessageAnswer::Yes) return {GoToOutcome::LeftFiltered, -1};
        // After the filter is removed, the loop runs a second and last search.
        RemoveFilter();
    }
    return {GoToOutcome::LeftFiltered, -1};
}

std::string ContainerGrid::SelectRow(int row) {
    // No bounds check here. SelectionText handles rows outside the body.
    m_grid.SelectRange(row, 0, row, kContainerGridCols - 1);
    return SelectionText(row);
}

std::string ContainerGrid::SelectionText(int row) const {
    if (row < kFirstContainerRow || row >= m_grid.Rows()) return "No container selected";
    // FieldContainerId doubles as the grid column, since column c shows field c. The row data is
    // the container number that Populate stored.
    return std::string(m_grid.TextView(row, FieldContainerId)) + "\r\n" +
           DescribeCont(m_store, m_reference, m_grid.RowData(row));
}

CopyResult ContainerGrid::CopySelection() {
    m_ui.panes.SetSummaryPane("Please wait, copying list");
    m_ui.progress.BeginBusy();
    CopyResult result;
    const int last = m_grid.Rows() - 1;
    // The grid stays on the row the user was on, not on a row far away.
    const int stay =
        std::clamp(m_grid.Row(), kFirstContainerRow, std::max(kFirstContainerRow, last));
    if (last >= kFirstContainerRow) {
        // A single-row selection (Row equals RowSel) widens to every container row and column
        // before copying.
        if (m_grid.Row() == m_grid.RowSel())
            m_grid.SelectRange(kFirstContainerRow, 0, last, kContainerGridCols - 1);
        result.rows = std::abs(m_grid.RowSel() - m_grid.Row()) + 1;
        result.clip = m_grid.Clip();
    }
    m_ui.panes.SetSummaryPane(IntText(result.rows) + " containers copied to clipboard");
    // The selection collapses back to column 0 of the saved row. An empty grid is left untouched
    // and reports 0 rows.
    if (last >= kFirstContainerRow) m_grid.SelectRange(stay, 0, stay, 0);
    m_ui.progress.EndBusy();
    return result;
}

void ContainerGrid::Populate(const std::vector<std::int32_t>& containers) {
    // Drawing is suspended while the rows are written and then restored to its earlier state, not
    // simply turned on.
    const bool redraw = m_grid.Redraw();
    m_grid.SetRedraw(false);
    // The body is cut to the fixed rows first, then sized to exactly one row per container.
    m_grid.SetRows(kFirstContainerRow);
    m_grid.SetRows(kFirstContainerRow + static_cast<int>(containers.size()));
    int row = kFirstContainerRow;
    for (const std::int32_t number : containers) {
        for (int c = 0; c < kContainerGridCols; ++c)
            m_grid.SetTextMatrix(row, c, m_store.Field(number, c));
        m_grid.SetRowData(row, number);
        ++row;
    }
    m_grid.SetRedraw(redraw);
}

std::vector<std::int32_t> ContainerGrid::SortedBySortColumn(
    const std::vector<std::int32_t>& order) const {
    const int column = m_state.SortColumn();
    std::vector<std::string_view> keys;
    keys.reserve(order.size());
    // Keys are the store's field texts of the sort column, read in the order given.
    for (const std::int32_t number : order) keys.push_back(m_store.Field(number, column));
    const std::vector<std::uint32_t> permutation = SortPermutation(keys, m_state.sort.Kind());
    std::vector<std::int32_t> sorted;
    sorted.reserve(order.size());
    // The permutation indexes into order: {7, 3, 9} with keys "B", "C", "A" ascending gives {9, 7,
    // 3}.
    for (const std::uint32_t p : permutation) sorted.push_back(order[p]);
    return sorted;
}

void ContainerGrid::ShowSortArrow() {
    const int column = m_state.SortColumn();
    // Only GenericDescending shows the descending arrow; every other kind shows the ascending one.
    const GridPicture arrow = m_state.sort.Kind() == SortKind::GenericDescending
                                  ? GridPicture::SortDescending
                                  : GridPicture::SortAscending;
    m_grid.SetCellPicture(0, column, arrow, m_state.sort.PictureAlignmentOf(m_grid, column));
}

int ContainerGrid::FindRow(std::string_view containerId) const {
    // Exact text match over the body rows only, returning the first such row. Callers upper-case
    // the id first.
    for (int row = kFirstContainerRow; row < m_grid.Rows(); ++row)
        if (m_grid.TextView(row, FieldContainerId) == containerId) return row;
    return -1;
}

}  // namespace quaymark
