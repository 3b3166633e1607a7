#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/column_bands.h"
#include "reports/paged_report.h"
#include "reports/pagination.h"
#include "reports/print_layout.h"

namespace quaymark {

class Grid;
class Surface;

// What the moments page prints beside its table, from the weight window.
struct TransversalListTexts {
    const Grid* list = nullptr;  // GM and list angle
    std::string explanation;
    // Cargo, Ballast, Fuel, Light Ship and Displacement as shown.
    std::array<std::string, 5> values;
};

// The transversal weights (kind TransversalWeights: bays by rows in cells of
// 712 twips) or moments (kind TransversalMoments: port and starboard by bay,
// with the list by GM, the window's figures and its explanation beside),
// paged by rows as the statistics preview pages its tables.
class TransversalPagedReport : public PagedReport {
  public:
    // table: the weight or moment grid, which must outlive this, as must the
    // list grid of texts; title: TransversalWeightsTitle or
    // TransversalMomentsTitle.
    TransversalPagedReport(ReportKind kind, const Grid& table, std::string title,
                           PageHeaderTexts header, TransversalListTexts texts = {});

    ReportKind Kind() const override { return m_kind; }
    std::string Caption() const override { return "Preview"; }
    int Paginate(Surface& surface) override;
    void DrawPage(Surface& surface, int page) override;

  private:
    ReportKind m_kind;
    const Grid& m_table;
    std::string m_title;
    PageHeaderTexts m_header;
    TransversalListTexts m_texts;
    PageTable m_pages;
    std::vector<ColumnBand> m_bands;  // each page of rows prints every band
};

}  // namespace quaymark
