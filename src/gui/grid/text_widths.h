#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quaymark {

// The pixel width of Windows-1252 cell texts in one font, cheap enough to ask
// for every cell of a large grid: each distinct text is shaped once and kept.
// Texts made only of figures (digits, sign, point, comma, blank ...) are not
// even looked up when the font sets such characters side by side without
// kerning, which is checked pair by pair: their width is the sum of the
// characters' advances.
class TextWidths {
  public:
    explicit TextWidths(const QFont& font);

    const QFont& Font() const { return m_font; }
    // Whole pixels the text needs, rounded up; 0 for the empty text.
    int Width(std::string_view text);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    // The figures' advances when they add up, else nothing is kept there.
    void LearnFigures();
    // The sum of the advances, or a negative value when a byte is no figure.
    double FigureWidth(std::string_view text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<double, 256> m_figureAdvance{};  // 0: not a figure in this font
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_known;
};

}  // namespace quaymark
