/*
 * Measures cell texts for column fitting. Texts made only of figure characters are summed from
 * advances learnt once in the constructor. Other texts are shaped once and cached under a key that
 * may turn every digit into 0. LearnFigures runs first because FigureWidth and Key both read what
 * it learnt. Key asks KernsWithNoDigit, which remembers its answer per byte.
 */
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
// Shaping places glyphs in 1/64 pixel, so equal sums are equal to well
// within this.
constexpr double kTolerance = 1.0 / 256;

}  // namespace

TextWidths::TextWidths(const QFont& font) : m_font(font), m_metrics(font) { LearnFigures(); }

// Shapes every ordered pair of figure characters and keeps the single advances only if each pair's
// width equals their sum. One kerning pair returns early, leaving m_figureAdvance all zero and
// m_digitsAlike false. FigureWidth then fails for every text, and Key keeps texts as they are.
void TextWidths::LearnFigures() {
    std::array<double, 256> advance{};
    for (const char c : kFigures)
        advance[static_cast<unsigned char>(c)] = m_metrics.horizontalAdvance(QChar::fromLatin1(c));
    for (const char a : kFigures) {
        for (const char b : kFigures) {
            const QString pair = QString(QChar::fromLatin1(a)) + QChar::fromLatin1(b);
            const double sum =
                advance[static_cast<unsigned char>(a)] + advance[static_cast<unsigned char>(b)];
            if (std::abs(m_metrics.horizontalAdvance(pair) - sum) > kTolerance) return;
        }
    }
    m_figureAdvance = advance;
    m_digitsAlike = true;
    // The digits are alike only when '1' to '9' each match '0' within tolerance; only then may Key
    // fold digits.
    for (char d = '1'; d <= '9'; ++d)
        m_digitsAlike = m_digitsAlike && std::abs(advance[static_cast<unsigned char>(d)] -
                                                  advance['0']) <= kTolerance;
}

bool TextWidths::KernsWithNoDigit(unsigned char c) {
    Neighbour& known = m_besideDigits[c];
    if (known == Neighbour::Unknown) {
        // A byte that does not decode to exactly one character is counted as kerning, so texts
        // holding it are cached under their own bytes.
        const QString text = FromCodePage(std::string_view(reinterpret_cast<const char*>(&c), 1));
        if (text.size() != 1) {
            known = Neighbour::Kerns;
            return false;
        }
        const QChar other = text.at(0);
        const double alone = m_metrics.horizontalAdvance(other);
        known = Neighbour::Plain;
        // Each digit is tried on both sides of the character. The first mismatch ends the loop and
        // keeps Kerns for this byte.
        for (char d = '0'; d <= '9' && known == Neighbour::Plain; ++d) {
            const double sum = alone + m_figureAdvance[static_cast<unsigned char>(d)];
            const QChar digit = QChar::fromLatin1(d);
            if (std::abs(m_metrics.horizontalAdvance(QString(other) + digit) - sum) > kTolerance ||
                std::abs(m_metrics.horizontalAdvance(QString(digit) + other) - sum) > kTolerance)
                known = Neighbour::Kerns;
        }
    }
    return known == Neighbour::Plain;
}

std::string_view TextWidths::Key(std::string_view text) {
    if (!m_digitsAlike) return text;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    bool digits = false;
    // Only non-digits next to a digit are tested. In "AB12-C" the tests go to 'B' and '-', and one
    // kerning neighbour keeps the whole text as its key.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digits = true;
        } else if ((i > 0 && isDigit(text[i - 1])) ||
                   (i + 1 < text.size() && isDigit(text[i + 1]))) {
            if (!KernsWithNoDigit(static_cast<unsigned char>(text[i]))) return text;
        }
    }
    if (!digits) return text;
    // The folded key lives in m_key, so the returned view holds only until the next call of Key;
    // Width copies it into the cache first.
    m_key.assign(text);
    for (char& c : m_key)
        if (isDigit(c)) c = '0';
    return m_key;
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
    // The tolerance is taken off before ceil, so a sum of 21.001 gives 21, not 22.
    if (const double figures = FigureWidth(text); figures >= 0)
        return static_cast<int>(std::ceil(figures - kTolerance));
    const std::string_view key = Key(text);
    if (const auto it = m_known.find(key); it != m_known.end()) return it->second;
    // At the limit the whole cache is dropped rather than trimmed; later widths are simply shaped
    // again.
    if (m_known.size() >= kMostKept) m_known.clear();
    const double shaped = m_metrics.horizontalAdvance(FromCodePage(key));
    const int width = static_cast<int>(std::ceil(shaped - kTolerance));
    m_known.emplace(std::string(key), width);
    return width;
}

}  // namespace quaymark
