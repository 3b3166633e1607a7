#include "render/painter_surface.h"

#include <QBrush>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/windows1252.h"
#include "render/hatch_lines.h"
#include "render/qt_color.h"
#include "render/qt_font.h"

namespace quaymark {

namespace {

// Qt's hatch patterns and dots are a few device pixels wide: on a screen they
// look as the program's users know them; on printers and PDF they keep the
// same size on paper, or they would print as grey.
constexpr double kScreenDpi = 96;
constexpr double kPatternPixels = 8;

constexpr double kPointsPerInch = 72;

QString CodePageText(std::string_view text) { return QString::fromUtf8(Windows1252ToUtf8(text)); }

Qt::BrushStyle PatternOf(FillStyle style) {
    switch (style) {
        case FillStyle::Solid:
            return Qt::SolidPattern;
        case FillStyle::Transparent:
            return Qt::NoBrush;
        case FillStyle::Horizontal:
            return Qt::HorPattern;
        case FillStyle::Vertical:
            return Qt::VerPattern;
        case FillStyle::UpwardDiagonal:
            return Qt::BDiagPattern;
        case FillStyle::DownwardDiagonal:
            return Qt::FDiagPattern;
        case FillStyle::Cross:
            return Qt::CrossPattern;
        case FillStyle::DiagonalCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// The arc from start to end counter-clockwise. As in the program's drawing
// language, a negative angle also draws the radius to that end, and an arc
// with both radii is a closed pie.
QPainterPath ArcPath(const QRectF& box, double startRadians, double endRadians) {
    const double from = qRadiansToDegrees(std::abs(startRadians));
    double sweep = qRadiansToDegrees(std::abs(endRadians)) - from;
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    if (startRadians < 0)
        path.moveTo(box.center());
    else
        path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep);
    if (endRadians < 0) path.lineTo(box.center());
    if (startRadians < 0 && endRadians < 0) path.closeSubpath();
    return path;
}

}  // namespace

PainterSurface::PainterSurface(QPaintDevice& device, const TwipScale& scale)
    : m_device(&device),
      m_scale(scale),
      m_screenPixel(std::max(1.0, device.logicalDpiX() / kScreenDpi)),
      m_painter(&device),
      m_metrics(m_qfont) {
    SetFont(m_font);
}

PainterSurface::PainterSurface(QPagedPaintDevice& device)
    : PainterSurface(device, ScaleOfPagedDevice(device)) {
    m_pages = &device;
}

PainterSurface::~PainterSurface() { EndPainting(); }

void PainterSurface::EndPainting() {
    if (Painting()) m_painter.end();
}

QPointF PainterSurface::ToDevice(double x, double y) const {
    return {x * m_scale.pixelsPerTwip, y * m_scale.pixelsPerTwip};
}

void PainterSurface::Print(std::string_view text) {
    const QString shown = CodePageText(text);
    if (Painting()) {
        m_painter.save();
        m_painter.translate(ToDevice(m_x, m_y));
        m_painter.scale(m_scale.pixelsPerTwip, m_scale.pixelsPerTwip);
        m_painter.setFont(m_qfont);
        m_painter.setPen(ToQColor(m_foreColor));
        m_painter.drawText(QPointF(0, m_metrics.ascent()), shown);
        m_painter.restore();
    }
    m_x += m_metrics.horizontalAdvance(shown);
}

void PainterSurface::NewLine() {
    m_y += TextHeight({});
    m_x = 0;
}

double PainterSurface::TextWidth(std::string_view text) const {
    return m_metrics.horizontalAdvance(CodePageText(text));
}

// One line of the font, its leading included, whatever the text.
double PainterSurface::TextHeight(std::string_view) const { return m_metrics.lineSpacing(); }

// A font of N points is N points of the device: on a picture zoomed out it is
// small, as the caller asked. It is held in twips of the page, though: Qt
// rounds a font to whole device pixels, which at screen sizes would change a
// text's width in twips by several percent from zoom to zoom.
void PainterSurface::SetFont(const SurfaceFont& font) {
    m_font = font;
    m_qfont = ToQFont(font);
    const double devicePixels = m_qfont.pointSizeF() * m_device->logicalDpiY() / kPointsPerInch;
    m_qfont.setPixelSize(std::max(1, int(std::lround(devicePixels / m_scale.pixelsPerTwip))));
    m_metrics = QFontMetricsF(m_qfont);
}

QPen PainterSurface::LinePen(BgrColor color) const {
    QPen pen(ToQColor(color), m_drawWidth);
    if (m_drawStyle == PenStyle::Dotted) {
        pen.setDashPattern({m_screenPixel, 2 * m_screenPixel});
        pen.setCapStyle(Qt::FlatCap);  // square caps would close the gaps of the dots
    } else {
        pen.setCapStyle(Qt::SquareCap);
    }
    return pen;
}

void PainterSurface::FillPath(const QPainterPath& devicePath) {
    if (m_fill == FillStyle::Transparent) return;
    m_painter.save();
    if (m_fill == FillStyle::Solid || m_screenPixel == 1) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QBrush(ToQColor(m_fillColor), PatternOf(m_fill)));
        m_painter.drawPath(devicePath);
    } else {
        Hatch(devicePath);
    }
    m_painter.restore();
}

// Qt's printing engines draw a hatch pattern 8 device pixels wide whatever
// the painter's or the brush's transformation, which prints as a grey tone;
// on such devices the hatch is drawn as lines 8 screen pixels apart.
void PainterSurface::Hatch(const QPainterPath& devicePath) {
    const HatchLines lines = HatchLinesOf(m_fill);
    const double step = kPatternPixels * m_screenPixel;
    const QRectF r = devicePath.boundingRect();
    auto first = [step](double from) { return std::floor(from / step) * step; };
    m_painter.setClipPath(devicePath, Qt::IntersectClip);
    m_painter.setPen(QPen(ToQColor(m_fillColor), m_screenPixel, Qt::SolidLine, Qt::FlatCap));
    if (lines.across)
        for (double y = first(r.top()); y <= r.bottom(); y += step)
            m_painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (lines.upright)
        for (double x = first(r.left()); x <= r.right(); x += step)
            m_painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // A rising line keeps x + y, a falling one x - y.
    if (lines.rising)
        for (double c = first(r.left() + r.top()); c <= r.right() + r.bottom(); c += step)
            m_painter.drawLine(QPointF(c - r.top(), r.top()), QPointF(c - r.bottom(), r.bottom()));
    if (lines.falling)
        for (double c = first(r.left() - r.bottom()); c <= r.right() - r.top(); c += step)
            m_painter.drawLine(QPointF(c + r.top(), r.top()), QPointF(c + r.bottom(), r.bottom()));
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, BgrColor color,
                          LineShape shape) {
    if (!Painting()) return;
    const QPointF from = ToDevice(x1, y1);
    const QPointF to = ToDevice(x2, y2);
    const QRectF box = QRectF(from, to).normalized();
    m_painter.setPen(LinePen(color));
    switch (shape) {
        case LineShape::Line:
            m_painter.drawLine(from, to);
            return;
        case LineShape::Box: {
            QPainterPath inside;
            inside.addRect(box);
            FillPath(inside);
            m_painter.setBrush(Qt::NoBrush);
            break;
        }
        case LineShape::FilledBox:
            m_painter.setBrush(ToQColor(color));
            break;
    }
    m_painter.drawRect(box);
}

void PainterSurface::Circle(double x, double y, double radius, BgrColor color, double startRadians,
                            double endRadians, double aspect) {
    if (!Painting()) return;
    if (aspect <= 0) aspect = 1;
    // The radius is the longer half-axis: across when the ellipse is flat,
    // upright when it is tall.
    const double halfWidth = aspect < 1 ? radius : radius / aspect;
    const double halfHeight = aspect < 1 ? radius * aspect : radius;
    const QRectF box(ToDevice(x - halfWidth, y - halfHeight),
                     ToDevice(x + halfWidth, y + halfHeight));
    const bool whole = startRadians == 0 && endRadians == 0;
    QPainterPath path;
    if (whole)
        path.addEllipse(box);
    else
        path = ArcPath(box, startRadians, endRadians);
    // Only closed figures are filled: the whole ellipse, or a pie.
    if (whole || (startRadians < 0 && endRadians < 0)) FillPath(path);
    m_painter.setPen(LinePen(color));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
}

void PainterSurface::Cls() {
    if (Painting())
        m_painter.fillRect(QRect(0, 0, m_device->width(), m_device->height()), Qt::white);
    m_x = 0;
    m_y = 0;
}

void PainterSurface::NewPage() {
    if (Painting() && m_pages != nullptr) m_pages->newPage();
    m_x = 0;
    m_y = 0;
}

void PainterSurface::EndDoc() { EndPainting(); }

void PainterSurface::KillDoc() { EndPainting(); }

}  // namespace quaymark
