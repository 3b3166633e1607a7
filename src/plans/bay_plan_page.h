#pragma once

#include <string>
#include <vector>

#include "plans/bay_entries.h"
#include "plans/bay_grid.h"
#include "plans/bay_plan_lists.h"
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
// as a box in its tier line with its marks, texts and out-of-gauge boxes,
// blocked locations crossed with their reason, the stack weights and the
// title with its counts.
BayPlanCounts DrawBayPlanPage(Surface& surface, const PlanPageContext& context,
                              const BayPlanLists& lists, const BayPlanView& view,
                              const BayGrid& grid);

// The title of a bay plan page.
std::string BayPlanTitle(const BayPlanView& view, const BayPlanCounts& counts, int hiddenCount);

// Where the rows and tier lines of a bay plan page lie. Where the page has
// room, the described slot: columns 800 wide from x 590, boxes 1000 high, and
// a high cube 100 higher still inside its own tier line, the lines from y
// 2000 down. Where it has not (more rows or tiers, or the printable area of
// A4), columns and lines are narrowed to fit between the tier headings and
// the right margin, the row headings and the stack weights.
struct BayPageGeometry {
    int rows = 0;
    int tiers = 0;
    double left = 590;
    double cellWidth = 800;
    double top = 2000;
    double pitch = 1100;

    double RowX(int row) const { return left + cellWidth * (row - 1); }
    double LineTop(int tier) const { return top + pitch * (tier - 1); }
    double Bottom() const { return top + pitch * tiers; }
    // A box other than a high cube's.
    double BoxHeight() const;
};
BayPageGeometry BayPageGeometryOf(int rows, int tiers, double pageWidth, double pageHeight);

// The slot under a point of a bay plan page: row and tier places from 1, or
// {0, 0} outside the grid.
struct BayPlace {
    int row = 0;
    int tier = 0;
    bool operator==(const BayPlace&) const = default;
};
BayPlace BayPlaceAt(const BayPageGeometry& geometry, double x, double y);

// Which side or sides of each entry a bay plan printout shows.
enum class BaySides { Both, DeckOnly, HoldOnly };

// A printout of bay plan pages: the chosen entries, each side a page, deck
// first. The entries must be those of the store's bay-sorted DisplayIndex.
class BayPlanReport : public PagedReport {
  public:
    // The lists must outlive the report.
    BayPlanReport(PlanPageContext context, const BayPlanLists& lists,
                  const std::vector<BayEntry>& entries, std::vector<int> chosen, BaySides sides,
                  int criterion);

    ReportKind Kind() const override { return ReportKind::BayPlan; }
    std::string Caption() const override { return "Bay Plan"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

    // The entry place and side of a page (1-based).
    std::pair<int, BaySide> PageOf(int page) const { return m_pages[page - 1]; }

  private:
    PlanPageContext m_context;
    const BayPlanLists& m_lists;
    const std::vector<BayEntry>& m_entries;
    std::vector<std::pair<int, BaySide>> m_pages;
    int m_criterion;
};

// The grid of an entry's side with the previous entry's start for the
// covered slots.
BayGrid FillEntrySide(const CargoStore& store, const BayPlanLists& lists,
                      const std::vector<BayEntry>& entries, int entry, BaySide side, int criterion,
                      const CriterionValues* values);

}  // namespace quaymark
