#include "reports/suez_page.h"

#include <utility>

#include "grid/grid.h"
#include "platform/numbers.h"
#include "reports/list_page.h"
#include "reports/page_layout.h"
#include "reports/suez_report.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

constexpr int kLineHeight = 300;
constexpr double kEdgeScale = 1.16;
// The captions of the second head row stand a little lower than "TIER".
constexpr int kCaptionDrop = 60;
constexpr int kHeadRowY = kTableTop + kLineHeight;     // 2100
constexpr int kSuezBodyTop = kHeadRowY + kLineHeight;  // 2400

void DrawHead(Surface& surface, const Grid& report, const std::vector<int>& x) {
    PrintLayout::Center(surface, report.TextView(0, 1), x[1], x[4], kTableTop, kHeadRowY);
    PrintLayout::Center(surface, report.TextView(0, 4), x[4], x[7], kTableTop, kHeadRowY);
    PrintLayout::At(surface, report.TextView(1, 0), x[0] + kCellInset, kHeadRowY);
    for (int col = 1; col < report.Cols(); ++col)
        PrintLayout::ToRight(surface, report.TextView(1, col), x[col + 1] - kCellInset,
                             kHeadRowY + kCaptionDrop);
}

// Where the body ended: the table's bottom, the top of the last section
// title, and the first remark row (Rows() when there is none).
struct SuezBody {
    double bottom = kSuezBodyTop;
    double sectionLine = kSuezBodyTop;
    int remarksRow = 0;
};

SuezBody DrawBody(Surface& surface, const Grid& report, const std::vector<int>& x) {
    SuezBody body;
    const SurfaceFont base = surface.Font();
    double y = kSuezBodyTop;
    const int first = report.FixedRows();
    PrintLayout::At(surface, report.TextView(first, 0), x[0] + kCellInset, y);
    int row = first + 1;
    for (; row < report.Rows(); ++row) {
        if (report.RowData(row) == kSuezRemarksRow) break;
        y += kLineHeight;
        if (report.RowData(row) == kSuezTitleRow) {
            // A section title takes a line and a half; the row after it is
            // printed on the same step.
            y += kLineHeight / 2;
            body.sectionLine = y - kLineHeight;
            PrintLayout::At(surface, report.TextView(row, 0), x[0] + kCellInset, body.sectionLine);
            if (++row >= report.Rows() || report.RowData(row) == kSuezRemarksRow) break;
        }
        for (int col = 0; col < report.Cols(); ++col) {
            SetListCellStyle(surface, report, row, col, base);
            PrintListCell(surface, report, row, col, x, y, kLineHeight);
        }
    }
    if (!(surface.Font() == base)) surface.SetFont(base);
    body.bottom = y;
    body.remarksRow = row;
    return body;
}

void DrawRemarks(Surface& surface, const Grid& report, int from, double tableBottom) {
    surface.SetCurrentY(tableBottom);
    for (int row = from; row < report.Rows(); ++row) {
        surface.NewLine();
        PrintLayout::At(surface, report.TextView(row, 0), kLeftMargin, 0);
    }
}

void DrawRules(Surface& surface, const std::vector<int>& x, const SuezBody& body) {
    const auto line = [&surface](double x1, double y1, double x2, double y2) {
        surface.Line(x1, y1, x2, y2, kBlack);
    };
    const double left = x.front();
    const double right = x.back();
    const double bottom = body.bottom;
    surface.Line(left, kTableTop, right, bottom, kBlack, LineShape::Box);
    for (int col : {4, 7, 8}) line(x[col], kTableTop, x[col], kHeadRowY);
    line(x[1], kHeadRowY, x[7], kHeadRowY);
    line(x[1], kTableTop, x[1], kSuezBodyTop);
    line(x[1], kSuezBodyTop + kLineHeight, x[1], body.sectionLine);
    line(x[1], body.sectionLine + kLineHeight, x[1], bottom);
    line(left, body.sectionLine, right, body.sectionLine);
    for (int col = 2; col <= 8; ++col) line(x[col], kHeadRowY, x[col], bottom);
    line(left, bottom - kLineHeight * 1.5, right, bottom - kLineHeight * 1.5);
}

}  // namespace

std::vector<int> SuezColumnEdges(const Grid& report) {
    std::vector<int> edges{kLeftMargin};
    for (int col = 0; col < report.Cols(); ++col) {
        edges.push_back(edges.back() +
                        static_cast<int>(RoundHalfEven(report.ColWidth(col) * kEdgeScale)));
    }
    edges.back() = kListTableRight;
    return edges;
}

void DrawSuezPage(Surface& surface, const Grid& report, const PageHeaderTexts& header) {
    PrintLayout::Header(surface, 1, kSuezPageTitle, header);
    if (report.Cols() < 9 || report.Rows() <= report.FixedRows()) return;
    const std::vector<int> x = SuezColumnEdges(report);
    DrawHead(surface, report, x);
    surface.Line(x.front(), kSuezBodyTop, x.back(), kSuezBodyTop, kBlack);
    const SuezBody body = DrawBody(surface, report, x);
    DrawRemarks(surface, report, body.remarksRow, body.bottom);
    DrawRules(surface, x, body);
}

SuezPagedReport::SuezPagedReport(const Grid& report, PageHeaderTexts header)
    : m_report(report), m_header(std::move(header)) {}

int SuezPagedReport::Paginate(Surface& surface) {
    surface.SetFont(SurfaceFont{});
    m_header.pageCount = 1;
    return 1;
}

void SuezPagedReport::DrawPage(Surface& surface, int page) {
    if (page == 1) DrawSuezPage(surface, m_report, m_header);
}

}  // namespace quaymark
