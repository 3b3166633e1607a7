#pragma once

#include <string>

#include "plans/full_plan_layout.h"
#include "plans/plan_page_context.h"
#include "reports/paged_report.h"

namespace quaymark {

// How a full cargo plan page looks: the criterion (0..8) its letters and
// colours follow, whether the squares are coloured, whether the grid shows.
struct FullPlanLook {
    int criterion = 0;
    bool useColours = false;
    bool grid = true;
};

// Where block e (1..15) of a page stands: its top-left corner in twips, in
// the geometry of the blocks before any scaling. Blocks of lists wider or
// taller than the fixed ones stand as far apart as they need.
struct BlockCorner {
    double x = 0;
    double y = 0;
    bool operator==(const BlockCorner&) const = default;
};
BlockCorner FullPlanBlockCorner(int blockOnPage, const BayPlanLists& lists = {});

// The key of the full plan's symbols: twelve squares 200 twips apart from
// (x, y), each with its symbol and name.
inline constexpr double kSymbolKeyStep = 200;
void DrawFullPlanSymbolKey(Surface& surface, double x, double y);

// One page of the full cargo plan: fifteen bay blocks of one square per
// container, the symbol key, the colour key and the title.
void DrawFullPlanPage(Surface& surface, const PlanPageContext& context,
                      const FullPlanLayout& layout, const FullPlanLook& look, int page);

// The whole plan as a printout, fifteen entries to a page.
class FullPlanReport : public PagedReport {
  public:
    FullPlanReport(PlanPageContext context, const FullPlanLayout& layout, FullPlanLook look);

    ReportKind Kind() const override { return ReportKind::FullCargoPlan; }
    std::string Caption() const override { return "Full Bay Plan"; }
    int Paginate(Surface&) override { return m_layout.PageCount(); }
    void DrawPage(Surface& surface, int page) override;

  private:
    PlanPageContext m_context;
    const FullPlanLayout& m_layout;
    FullPlanLook m_look;
};

}  // namespace quaymark
