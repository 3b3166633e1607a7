#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/surface.h"

namespace quaymark {

// A page that draws nothing and remembers every call, with fixed font metrics
// so that positions are known in advance: each character is 100 twips wide
// and a line 200 high for an 8-point font, in proportion for other sizes,
// whatever the name or style. Tests and the command line check what was drawn
// where with it.
class RecordingSurface : public Surface {
  public:
    // The printable area of A4 landscape.
    static constexpr double kDefaultWidth = 16118;
    static constexpr double kDefaultHeight = 11186;

    struct Pen {
        int width = 1;
        PenStyle style = PenStyle::Solid;
        FillStyle fill = FillStyle::Transparent;
        BgrColor fillColor = kBlack;

        bool operator==(const Pen&) const = default;
    };
    // Every record carries the page it was drawn on, counting from 0.
    struct DrawnText {
        int page;
        double x;
        double y;
        std::string text;
        SurfaceFont font;
        BgrColor color;
    };
    struct DrawnLine {
        int page;
        double x1;
        double y1;
        double x2;
        double y2;
        BgrColor color;
        LineShape shape;
        Pen pen;
    };
    struct DrawnCircle {
        int page;
        double x;
        double y;
        double radius;
        BgrColor color;
        double startRadians;
        double endRadians;
        double aspect;
        Pen pen;
    };

    explicit RecordingSurface(double scaleWidth = kDefaultWidth,
                              double scaleHeight = kDefaultHeight);

    const std::vector<DrawnText>& Texts() const { return m_texts; }
    const std::vector<DrawnLine>& Lines() const { return m_lines; }
    const std::vector<DrawnCircle>& Circles() const { return m_circles; }
    // The page being drawn: the number of NewPage calls so far.
    int Page() const { return m_page; }
    int ClsCount() const { return m_clsCount; }
    bool Ended() const { return m_ended; }
    bool Killed() const { return m_killed; }

    // The texts drawn, in order, without their positions.
    std::vector<std::string> TextStrings() const;
    // The first drawn text equal to text; nullptr when there is none.
    const DrawnText* FindText(std::string_view text) const;

    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void Print(std::string_view text) override;
    void NewLine() override;
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    const SurfaceFont& Font() const override { return m_font; }
    void SetFont(const SurfaceFont& font) override { m_font = font; }
    int DrawWidth() const override { return m_pen.width; }
    void SetDrawWidth(int width) override { m_pen.width = width; }
    PenStyle DrawStyle() const override { return m_pen.style; }
    void SetDrawStyle(PenStyle style) override { m_pen.style = style; }
    FillStyle Fill() const override { return m_pen.fill; }
    void SetFill(FillStyle style) override { m_pen.fill = style; }
    BgrColor FillColor() const override { return m_pen.fillColor; }
    void SetFillColor(BgrColor color) override { m_pen.fillColor = color; }
    BgrColor ForeColor() const override { return m_foreColor; }
    void SetForeColor(BgrColor color) override { m_foreColor = color; }
    void Line(double x1, double y1, double x2, double y2, BgrColor color,
              LineShape shape = LineShape::Line) override;
    void Circle(double x, double y, double radius, BgrColor color, double startRadians = 0,
                double endRadians = 0, double aspect = 1) override;
    double ScaleWidth() const override { return m_scaleWidth; }
    double ScaleHeight() const override { return m_scaleHeight; }
    // Forgets what the page showed and puts the position at the top-left.
    void Cls() override;
    void NewPage() override;
    void EndDoc() override { m_ended = true; }
    void KillDoc() override { m_killed = true; }

  private:
    double FontScale() const { return m_font.points / 8; }

    double m_scaleWidth;
    double m_scaleHeight;
    double m_x = 0;
    double m_y = 0;
    SurfaceFont m_font;
    Pen m_pen;
    BgrColor m_foreColor = kBlack;
    int m_page = 0;
    int m_clsCount = 0;
    bool m_ended = false;
    bool m_killed = false;
    std::vector<DrawnText> m_texts;
    std::vector<DrawnLine> m_lines;
    std::vector<DrawnCircle> m_circles;
};

}  // namespace quaymark
