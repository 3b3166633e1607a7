#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quaymark {

// The font of a surface's text. Names are the program's own ("Arial"); the
// surface resolves them.
struct SurfaceFont {
    std::string name = "Arial";
    double points = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const SurfaceFont&) const = default;
};

// Pen styles of DrawStyle.
enum class PenStyle : std::uint8_t { Solid = 0, Dotted = 2 };

// Fill styles of FillStyle: 0 solid, 1 transparent (no fill), 2 horizontal
// lines, 3 vertical lines, 4 upward diagonals, 5 downward diagonals, 6 cross,
// 7 diagonal cross.
enum class FillStyle : std::uint8_t {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// How Line draws: a line, the outline of the rectangle with the two corners,
// or the rectangle filled with the line's colour.
enum class LineShape : std::uint8_t { Line, Box, FilledBox };

// Colours are 24-bit values packed blue-green-red, red in the low byte.
using BgrColor = std::uint32_t;
inline constexpr BgrColor kBlack = 0x000000;
inline constexpr BgrColor kWhite = 0xFFFFFF;
inline constexpr BgrColor kGridGrey = 0xC0C0C0;  // 12632256: inner grid lines

// A page to draw on. Page routines draw in twips of the paper (1440 to the
// inch), origin at the top-left of the drawable page, y growing downwards,
// and never know whether the page is the screen, the printer or a PDF.
class Surface {
  public:
    virtual ~Surface() = default;

    // The text position: the top-left corner of the next text.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // Draws the text at the current position; CurrentX advances by its width,
    // CurrentY stays.
    virtual void Print(std::string_view text) = 0;
    // Moves the position to the start (x 0) of the next text line.
    virtual void NewLine() = 0;
    // Size of a text in the current font, in twips.
    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight(std::string_view text) const = 0;

    virtual const SurfaceFont& Font() const = 0;
    virtual void SetFont(const SurfaceFont& font) = 0;

    // Pen width in pixels of the device (1 unless a report says otherwise).
    virtual int DrawWidth() const = 0;
    virtual void SetDrawWidth(int width) = 0;
    virtual PenStyle DrawStyle() const = 0;
    virtual void SetDrawStyle(PenStyle style) = 0;
    virtual FillStyle Fill() const = 0;
    virtual void SetFill(FillStyle style) = 0;
    virtual BgrColor FillColor() const = 0;
    virtual void SetFillColor(BgrColor color) = 0;
    virtual BgrColor ForeColor() const = 0;
    virtual void SetForeColor(BgrColor color) = 0;

    // A line from (x1, y1) to (x2, y2), or the box with these corners. A box
    // outline is filled inside by the fill style and colour.
    virtual void Line(double x1, double y1, double x2, double y2, BgrColor color,
                      LineShape shape = LineShape::Line) = 0;
    // A circle, or the arc from startRadians to endRadians counter-clockwise;
    // aspect is height / width (1 for a circle). Filled as boxes are.
    virtual void Circle(double x, double y, double radius, BgrColor color, double startRadians = 0,
                        double endRadians = 0, double aspect = 1) = 0;

    // The drawable page, twips.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Clears the page (screen surfaces).
    virtual void Cls() = 0;
    // Ends the page and starts the next (printed surfaces).
    virtual void NewPage() = 0;
    // Ends the document; aborts it.
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;
};

}  // namespace quaymark
