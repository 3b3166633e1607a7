#include "gui/grid/text_widths.h"

#include <QChar>
#include <QString>
#include <cmath>

#include "gui/common/code_page_text.h"

namespace quaymark {

namespace {

// The characters of numbers, weights, codes such as 9'6 and dates.
constexpr std::string_view kFigures = "0123456789 .,-+:/'";
// Beyond this many kept texts the cache starts again, so that a stream of
// fills with ever new texts cannot grow it without end.
constexpr std::size_t kMostKept = 1u << 20;
// Shaping works in 1/64 pixel; sums of advances may differ by that much.
constexpr double kTolerance = 1.0 / 32;

}  // namespace

TextWidths::TextWidths(const QFont& font) : m_font(font), m_metrics(font) { LearnFigures(); }

void TextWidths::LearnFigures() {
    std::array<double, 256> advance{};
    for (const char c : kFigures)
        advance[static_cast<unsigned char>(c)] = m_metrics.horizontalAdvance(QChar::fromLatin1(c));
    for (const char a : kFigures) {
        for (const char b : kFigures) {
            const QString pair = QString(QChar::fromLatin1(a)) + QChar::fromLatin1(b);
            const double sum = advance[static_cast<unsigned char>(a)] + advance[static_cast<unsigned char>(b)];
            if (std::abs(m_metrics.horizontalAdvance(pair) - sum) > kTolerance) return;
        }
    }
    m_figureAdvance = advance;
}

double TextWidths::FigureWidth(std::string_view text) const {
    double width = 0;
    for (const char c : text) {
        const double advance = m_figureAdvance[static_cast<unsigned char>(c)];
        if (advance <= 0) return -1;
        width += advance;
    }
    return width;
}

int TextWidths::Width(std::string_view text) {
    if (text.empty()) return 0;
    if (const double figures = FigureWidth(text); figures >= 0)
        return static_cast<int>(std::ceil(figures - kTolerance));
    if (const auto it = m_known.find(text); it != m_known.end()) return it->second;
    if (m_known.size() >= kMostKept) m_known.clear();
    const double shaped = m_metrics.horizontalAdvance(FromCodePage(text));
    const int width = static_cast<int>(std::ceil(shaped - kTolerance));
    m_known.emplace(std::string(text), width);
    return width;
}

}  // namespace quaymark
