#pragma once

#include <string>
#include <vector>

#include "plans/bay_entries.h"
#include "plans/bay_grid.h"
#include "plans/plan_page_context.h"
#include "reports/paged_report.h"

namespace quaymark {

// One picture of the bay plan window: an entry's side in a colour criterion
// (-1: no colours).
struct BayPlanView {
    std::string entry;
    BaySide side = BaySide::Deck;
    int criterion = -1;
};

std::string_view SideText(BaySide side);
std::string_view CriterionText(int criterion);  // "No Colors" for -1

// The counts a bay plan page shows in its title.
struct BayPlanCounts {
    int twentyFoot = 0;
    int fortyFoot = 0;
};

// The page of one entry and side: row and tier headings, each occupied slot
// as a box stacked up from the bottom with its marks, texts and out-of-gauge
// boxes, the stack weights and the title with its counts.
BayPlanCounts DrawBayPlanPage(Surface& surface, const PlanPageContext& context,
                              const BayPlanView& view, const BayGrid& grid);

// The title of a bay plan page.
std::string BayPlanTitle(const BayPlanView& view, const BayPlanCounts& counts, int hiddenCount);

// The tier lines of a bay plan page: nine lines of 1000 twips from y 2000
// down to 11000 when the page leaves room under them for the stack weights
// and the footer; on a shorter page (the printable area of A4) the lines
// close up so that nothing overlaps.
struct BayPageLines {
    double top = 2000;
    double bottom = 11000;
    double pitch = 1000;
};
BayPageLines BayPageLinesOf(double pageHeight);

// The slot under a point of a bay plan page: row and tier places from 1, or
// {0, 0} outside the grid.
struct BayPlace {
    int row = 0;
    int tier = 0;
    bool operator==(const BayPlace&) const = default;
};
BayPlace BayPlaceAt(double x, double y, double pageHeight);

// The texts of an occupied cell from its top-left text corner, one line
// apart: "Occupied by 40'" for a covered slot, else its lines, the right-hand
// ones ending at right. True when the cell is an error cell, which its plan
// crosses out.
bool DrawBayCellTexts(Surface& surface, const BayCell& cell, double left, double top,
                      double lineHeight, double right);

// Which side or sides of each entry a bay plan printout shows.
enum class BaySides { Both, DeckOnly, HoldOnly };

// A printout of bay plan pages: the chosen entries, each side a page, deck
// first. The entries must be those of the store's bay-sorted DisplayIndex.
class BayPlanReport : public PagedReport {
  public:
    BayPlanReport(PlanPageContext context, const std::vector<BayEntry>& entries,
                  std::vector<int> chosen, BaySides sides, int criterion);

    ReportKind Kind() const override { return ReportKind::BayPlan; }
    std::string Caption() const override { return "Bay Plan"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

    // The entry place and side of a page (1-based).
    std::pair<int, BaySide> PageOf(int page) const { return m_pages[page - 1]; }

  private:
    PlanPageContext m_context;
    const std::vector<BayEntry>& m_entries;
    std::vector<std::pair<int, BaySide>> m_pages;
    int m_criterion;
};

// The grid of an entry's side with the previous entry's start for the
// covered slots.
BayGrid FillEntrySide(const CargoStore& store, const std::vector<BayEntry>& entries, int entry,
                      BaySide side, int criterion, const CriterionValues* values);

}  // namespace quaymark
