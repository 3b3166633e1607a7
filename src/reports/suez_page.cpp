#include "reports/suez_page.h"

#include <algorithm>
#include <cmath>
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

// The body's line steps: a line a row, a line and a half for a section title
// with the row after it on the same step; the remarks are not counted.
double BodySteps(const Grid& report) {
    double steps = 0;
    for (int row = report.FixedRows() + 1; row < report.Rows(); ++row) {
        if (report.RowData(row) == kSuezRemarksRow) break;
        steps += 1;
        if (report.RowData(row) == kSuezTitleRow) {
            steps += 0.5;
            ++row;
        }
    }
    return steps;
}

int RemarkLines(const Grid& report) {
    for (int row = report.FixedRows(); row < report.Rows(); ++row)
        if (report.RowData(row) == kSuezRemarksRow) return report.Rows() - row;
    return 0;
}

// 300 twips a body row; closer where a ship uses every deck and hold tier
// and the table with its remarks would run into the footer, but never closer
// than a text line.
int BodyLineHeight(const Surface& surface, const Grid& report) {
    const double textLine = surface.TextHeight("Wg");
    const int remarks = RemarkLines(report);
    const double remarksHeight = remarks > 0 ? (remarks + 1) * textLine : 0;
    const double room = surface.ScaleHeight() - kFooterRuleAbove - kSuezBodyTop - remarksHeight;
    const double steps = BodySteps(report);
    if (steps <= 0 || steps * kLineHeight <= room) return kLineHeight;
    return static_cast<int>(std::max(std::ceil(textLine), std::floor(room / steps)));
}

// Where the body ended: the table's bottom, the top of the last section
// title, and the first remark row (Rows() when there is none).
struct SuezBody {
    int lineHeight = kLineHeight;
    double bottom = kSuezBodyTop;
    double sectionLine = kSuezBodyTop;
    int remarksRow = 0;
};

SuezBody DrawBody(Surface& surface, const Grid& report, const std::vector<int>& x) {
    SuezBody body;
    body.lineHeight = BodyLineHeight(surface, report);
    const int h = body.lineHeight;
    const SurfaceFont base = surface.Font();
    double y = kSuezBodyTop;
    const int first = report.FixedRows();
    PrintLayout::At(surface, report.TextView(first, 0), x[0] + kCellInset, y);
    int row = first + 1;
    for (; row < report.Rows(); ++row) {
        if (report.RowData(row) == kSuezRemarksRow) break;
        y += h;
        if (report.RowData(row) == kSuezTitleRow) {
            // A section title takes a line and a half; the row after it is
            // printed on the same step.
            y += h / 2.0;
            body.sectionLine = y - h;
            PrintLayout::At(surface, report.TextView(row, 0), x[0] + kCellInset, body.sectionLine);
            if (++row >= report.Rows() || report.RowData(row) == kSuezRemarksRow) break;
        }
        for (int col = 0; col < report.Cols(); ++col) {
            SetListCellStyle(surface, report, row, col, base);
            PrintListCell(surface, report, row, col, x, y, h);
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
    const int h = body.lineHeight;
    surface.Line(left, kTableTop, right, bottom, kBlack, LineShape::Box);
    for (int col : {4, 7, 8}) line(x[col], kTableTop, x[col], kHeadRowY);
    line(x[1], kHeadRowY, x[7], kHeadRowY);
    line(x[1], kTableTop, x[1], kSuezBodyTop);
    line(x[1], kSuezBodyTop + h, x[1], body.sectionLine);
    line(x[1], body.sectionLine + h, x[1], bottom);
    line(left, body.sectionLine, right, body.sectionLine);
    for (int col = 2; col <= 8; ++col) line(x[col], kHeadRowY, x[col], bottom);
    line(left, bottom - h * 1.5, right, bottom - h * 1.5);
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
