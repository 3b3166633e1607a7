/*
 * Each Print, Line and Circle call on the recording page appends a record tagged with the current
 * page number. Text metrics come from a fixed per-character width and line height, scaled by the
 * font's points over 8. Print moves CurrentX by the text's width but leaves Y alone, and NewLine
 * moves down one line height. Cls wipes all records, while NewPage only raises the page number, so
 * the records of earlier pages stay.
 */
#include "reports/recording_surface.h"

#include <algorithm>

namespace quaymark {

namespace {

constexpr double kCharacterWidth = 100;  // twips per character at 8 points
constexpr double kLineHeight = 200;      // twips per line at 8 points

}  // namespace

RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight)
    : m_scaleWidth(scaleWidth), m_scaleHeight(scaleHeight) {}

std::vector<std::string> RecordingSurface::TextStrings() const {
    std::vector<std::string> strings;
    strings.reserve(m_texts.size());
    for (const DrawnText& drawn : m_texts) strings.push_back(drawn.text);
    return strings;
}

const RecordingSurface::DrawnText* RecordingSurface::FindText(std::string_view text) const {
    const auto found = std::find_if(m_texts.begin(), m_texts.end(),
                                    [&](const DrawnText& drawn) { return drawn.text == text; });
    return found == m_texts.end() ? nullptr : &*found;
}

void RecordingSurface::Print(std::string_view text) {
    m_texts.push_back({m_page, m_x, m_y, std::string(text), m_font, m_foreColor});
    // Advancing X keeps consecutive Print calls side by side, which PrintLayout::At relies on when
    // x is 0: printing "ab" at x 0 in 8 points leaves X at 200.
    m_x += TextWidth(text);
}

void RecordingSurface::NewLine() {
    m_x = 0;
    m_y += TextHeight("");
}

double RecordingSurface::TextWidth(std::string_view text) const {
    // For example, 5 characters at 12 points measure 5 * 100 * 1.5 = 750 twips.
    return static_cast<double>(text.size()) * kCharacterWidth * FontScale();
}

double RecordingSurface::TextHeight(std::string_view) const { return kLineHeight * FontScale(); }

void RecordingSurface::Line(double x1, double y1, double x2, double y2, BgrColor color,
                            LineShape shape) {
    m_lines.push_back({m_page, x1, y1, x2, y2, color, shape, m_pen});
}

void RecordingSurface::Circle(double x, double y, double radius, BgrColor color,
                              double startRadians, double endRadians, double aspect) {
    m_circles.push_back({m_page, x, y, radius, color, startRadians, endRadians, aspect, m_pen});
}

void RecordingSurface::Cls() {
    ++m_clsCount;
    m_texts.clear();
    m_lines.clear();
    m_circles.clear();
    m_x = 0;
    m_y = 0;
}

void RecordingSurface::NewPage() {
    ++m_page;
    m_x = 0;
    m_y = 0;
}

}  // namespace quaymark
