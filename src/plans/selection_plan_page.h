#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "plans/bay_entries.h"
#include "plans/bay_grid.h"
#include "plans/plan_page_context.h"
#include "plans/selection_lists.h"
#include "reports/paged_report.h"

namespace quaymark {

// The three colours of the selection bay plan.
struct SelectionColours {
    BgrColor grid = 15724527;
    BgrColor selected = 0;
    BgrColor notSelected = 6250335;
    bool operator==(const SelectionColours&) const = default;
};

// How the selection bay plan draws: its colours, its grid, and the main
// window's filter caption when the filter applies (empty: no filter, every
// box in the selected colour).
struct SelectionLook {
    SelectionColours colours;
    bool grid = true;
    bool applyFilter = false;
    std::string filterCaption;
};

// Cell size, grid corner, deck line and deck/hold gap of a page, twips. The
// cells are 1.1 times as high as wide and the grid centred on the deck line
// when deck and hold fit between the header and the note at that height;
// otherwise the cells are made lower and the grid starts under the header.
// The cell texts are sized to the cells when drawn.
struct SelectionGeometry {
    double w = 0;
    double h = 0;
    double g = 0;
    double x0 = 0;
    double y0 = 0;
    double deckLine = 0;
    // The fonts' scale on the page (before any screen zoom).
    double fontScale = 1;
    // Where the stack weights go: the two lines under the grid.
    double stackWeightsY = 0;
};
SelectionGeometry SelectionGeometryOf(const SelectionLists& lists, double pageWidth,
                                      double pageHeight);

// The grid of an entry over the selection lists.
BayGrid FillSelectionGrid(const CargoStore& store, const SelectionLists& lists,
                          const std::vector<BayEntry>& entries, int entry, bool applyFilter);

// The entries that hold a container with QueryMatch set (all of them when
// the filter does not apply).
std::vector<int> FilteredEntries(const CargoStore& store, const std::vector<BayEntry>& entries,
                                 bool applyFilter);

// One page: deck and hold of an entry with grid, deck line, boxes, tier and
// stack weights, title, note and mark key.
void DrawSelectionPlanPage(Surface& surface, const PlanPageContext& context,
                           const SelectionLists& lists, const SelectionLook& look,
                           const std::string& entry, const BayGrid& grid);

// The chosen entries, a page each.
class SelectionPlanReport : public PagedReport {
  public:
    SelectionPlanReport(PlanPageContext context, const SelectionLists& lists, SelectionLook look,
                        const std::vector<BayEntry>& entries, std::vector<int> chosen);

    ReportKind Kind() const override { return ReportKind::SelectionBayPlan; }
    std::string Caption() const override { return "Bay Plan"; }
    int Paginate(Surface&) override { return std::max(1, static_cast<int>(m_chosen.size())); }
    void DrawPage(Surface& surface, int page) override;

  private:
    PlanPageContext m_context;
    const SelectionLists& m_lists;
    SelectionLook m_look;
    const std::vector<BayEntry>& m_entries;
    std::vector<int> m_chosen;
};

}  // namespace quaymark
