/*
 * Writes report pages straight into a PDF file. Each page's drawing gathers as content-stream text
 * in m_content, in twips with y downwards. StartPageContent opens it with a matrix to PDF points,
 * and FinishPage writes it as a stream plus a page object. PdfDocument holds what pages share: the
 * writer, the object numbers reserved up front for catalog, page tree and resources, the page
 * list, and the faces, named /F plus their index in the content. EndDoc writes the font objects
 * and shared objects and commits the file; KillDoc or the destructor abandons it. Without a file,
 * pages are only measured.
 */
#include "render/pdf_surface.h"

#include <QFile>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/atomic_file_writer.h"
#include "render/hatch_lines.h"
#include "render/page_layouts.h"
#include "render/pdf_file_writer.h"
#include "render/pdf_font_face.h"
#include "render/pdf_font_subset.h"
#include "render/twip_scale.h"

namespace quaymark {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kMillimetresPerInch = 25.4;
// Pen widths are pixels of the PDF printer; dots and hatches keep the size
// they have on a screen, as on the printer.
constexpr double kTwipsPerDevicePixel = kTwipsPerInch / kPdfPrinterDpi;
// A screen pixel at 96 dpi; a twip being 1/1440 inch, this is 15 twips, so a hatch step is 120
// twips.
constexpr double kTwipsPerScreenPixel = kTwipsPerInch / 96;
constexpr double kHatchStep = 8 * kTwipsPerScreenPixel;
// Qt refuses a font size of zero; a tiny font stays a speck.
constexpr double kSmallestFontTwips = 10;

// Rounds the size to whole twips, 20 to a point, with 10 twips as the floor: 8 points give 160
// twips, while 0.2 points would give 4 and become 10.
double FontTwips(const SurfaceFont& font) {
    return std::max(kSmallestFontTwips, std::round(font.points * kTwipsPerPoint));
}

// Writes the red, green and blue levels in that order (low byte first, as BgrColor packs them),
// each followed by a space, ready for an RG or rg operator. A byte is scaled to thousandths and
// written as 0, 1 or a fraction without trailing zeros: 128 gives 502 and ".502", and 51 gives 200
// and ".2".
void AppendColor(std::string& out, BgrColor color) {
    for (int shift : {0, 8, 16}) {
        const int level = std::lround(((color >> shift) & 0xFF) * 1000 / 255.0);
        if (level == 0) {
            out += '0';
        } else if (level == 1000) {
            out += '1';
        } else {
            // Room for the point, three digits and the terminating nul.
            char digits[6];
            std::snprintf(digits, sizeof digits, ".%03d", level);
            std::string_view text(digits);
            while (text.back() == '0') text.remove_suffix(1);
            out += text;
        }
        out += ' ';
    }
}

}  // namespace

// A face of the document: its metrics, and once a page shows it, its font
// object and the characters printed in it.
struct PdfDocumentFace {
    // The font as first asked for; its size and underline play no part in matching faces.
    SurfaceFont key;
    PdfFontFace face;
    // Zero until a drawn page prints in the face; EndDoc writes font objects only for faces with a
    // number here.
    int object = 0;
    // Every byte printed in the face, which decides the subset and its tag.
    PdfCharacterSet used;
};

// The file, its writer and what the document shares between pages. A file
// that cannot be opened is not written; EndDoc tells why. The pages go
// through the program's one file writer, so a link at the path is replaced
// rather than written through.
struct PdfDocument {
    // writer is initialised from Opened(), which sets embedFonts, drawing and openError. Those
    // members are declared before writer, so their default initialisers have already run and
    // cannot undo what Opened sets.
    PdfDocument(const QString& path, const QPageLayout& pageLayout)
        : file(std::make_unique<AtomicFileWriter>(QFile::encodeName(path).toStdString())),
          layout(pageLayout),
          writer(Opened()) {
        Reserve();
    }
    // No file: file stays null, drawing and embedFonts stay false, and EndDoc ends with an empty
    // error.
    explicit PdfDocument(const QPageLayout& pageLayout) : layout(pageLayout), writer(nullptr) {
        Reserve();
    }

    // Set before the check, so a document whose file failed to open loads its faces with the same
    // argument as one that opened; only a measuring document passes false.
    AtomicFileWriter* Opened() {
        embedFonts = true;
        if (file->Error().empty()) {
            drawing = true;
            return file.get();
        }
        // drawing stays false and the writer gets no file, so pages are only measured; EndDoc
        // reports this text.
        openError = QFile::decodeName(QByteArray::fromStdString(file->Error()));
        return nullptr;
    }
    // The three shared objects get their numbers first, so each page object can refer to the page
    // tree and resources that EndDoc writes last.
    void Reserve() {
        catalog = writer.ReserveObject();
        pages = writer.ReserveObject();
        resources = writer.ReserveObject();
    }

    std::unique_ptr<AtomicFileWriter> file;
    QString openError;
    bool embedFonts = false;
    bool drawing = false;  // false when nothing will be written
    QPageLayout layout;
    PdfFileWriter writer;
    int catalog = 0;
    int pages = 0;
    int resources = 0;
    std::vector<int> pageObjects;
    std::vector<PdfDocumentFace> faces;
};

QPageLayout PdfSurface::DefaultLayout() { return PdfPrinterLayout(QPageLayout::Portrait); }

PdfSurface::PdfSurface(const QString& path, const QPageLayout& layout)
    : PdfSurface(std::make_unique<PdfDocument>(path, layout), layout) {}

PdfSurface::PdfSurface(const QPageLayout& layout)
    : PdfSurface(std::make_unique<PdfDocument>(layout), layout) {}

PdfSurface::PdfSurface(std::unique_ptr<PdfDocument> document, const QPageLayout& layout)
    : m_document(std::move(document)) {
    // Millimetres, not points: Qt keeps paper sizes in whole points, and A4
    // would lose a few twips.
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Rounded once here and reported by ScaleWidth and ScaleHeight: a 190 mm paint width gives 190
    // × 1440 / 25.4 ≈ 10772 twips.
    m_drawableWidth = std::round(paint.width() * kTwipsPerInch / kMillimetresPerInch);
    m_drawableHeight = std::round(paint.height() * kTwipsPerInch / kMillimetresPerInch);
    // Loads the default font's face as faces[0] before anything can call Face(), which indexes
    // faces by m_faceIndex.
    SetFont(m_font);
    // Opens the first page, so EndDoc always has a page to finish.
    StartPageContent();
}

// After EndDoc m_document is null and this does nothing; a surface dropped before EndDoc abandons
// its file.
PdfSurface::~PdfSurface() { KillDoc(); }

const PdfFontFace& PdfSurface::Face() const { return m_document->faces[m_faceIndex].face; }

void PdfSurface::SetFont(const SurfaceFont& font) {
    // Kept even without a document, so Font() still reports it. Faces match on name, bold and
    // italic only: sizes and underline share one face and one /F resource, and FontTwips takes the
    // size from m_font.
    m_font = font;
    if (m_document == nullptr) return;
    auto& faces = m_document->faces;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const SurfaceFont& key = faces[i].key;
        if (key.name == font.name && key.bold == font.bold && key.italic == font.italic) {
            m_faceIndex = static_cast<int>(i);
            return;
        }
    }
    // A new face goes at the end, so earlier indexes, and the /F names already in page content,
    // stay valid.
    faces.push_back({font, LoadPdfFontFace(font, m_document->embedFonts), 0, {}});
    m_faceIndex = static_cast<int>(faces.size() - 1);
}

double PdfSurface::TextWidth(std::string_view text) const {
    if (m_document == nullptr) return 0;
    // Face widths are in ems: an advance of 0.5 em at 8 points is 0.5 × 160 = 80 twips.
    return Face().Width(text) * FontTwips(m_font);
}

// One line of the font, its leading included, whatever the text.
double PdfSurface::TextHeight(std::string_view) const {
    if (m_document == nullptr) return 0;
    return Face().LineSpacing() * FontTwips(m_font);
}

// False for a measuring page, for a file that failed to open, and after EndDoc or KillDoc.
bool PdfSurface::Drawing() const { return m_document != nullptr && m_document->drawing; }

void PdfSurface::Print(std::string_view text) {
    if (m_document == nullptr) return;
    const double size = FontTwips(m_font);
    const double width = Face().Width(text) * size;
    // Measured pages still advance x by the same width, so layout is the same whether or not
    // anything is written.
    if (!Drawing()) {
        m_x += width;
        return;
    }
    // m_y is the top of the line; the baseline lies one ascent lower, since y grows downwards.
    const double baseline = m_y + Face().ascent * size;
    PdfDocumentFace& face = m_document->faces[m_faceIndex];
    // Reserved even for empty text, so the face is listed among the document's fonts.
    if (face.object == 0) face.object = m_document->writer.ReserveObject();
    if (!text.empty()) {
        // Each byte is a WinAnsi code; the set chooses the glyphs kept in the subset.
        for (unsigned char c : text) face.used.set(c);
        SetFillColorOfContent(m_foreColor);
        m_content += "BT /F";
        m_content += std::to_string(m_faceIndex);
        m_content += ' ';
        AppendPdfNumber(m_content, size);
        // The page matrix flips y; this text matrix flips it back so glyphs stand upright. Tf
        // takes the size in twips because the page matrix already scales twips to points.
        m_content += " Tf 1 0 0 -1 ";
        AppendPoint(m_x, baseline);
        m_content += "Tm ";
        AppendPdfString(m_content, text);
        m_content += " Tj ET\n";
    }
    if (m_font.underline && width > 0) {
        SetFillColorOfContent(m_foreColor);
        // The underline is a filled rectangle as long as the text, at least one printer pixel
        // thick, centred at baseline + underlinePosition × size.
        const double thickness = std::max(Face().lineThickness * size, kTwipsPerDevicePixel);
        AppendPoint(m_x, baseline + Face().underlinePosition * size - thickness / 2);
        AppendPdfNumber(m_content, width);
        m_content += ' ';
        AppendPdfNumber(m_content, thickness);
        m_content += " re f\n";
    }
    m_x += width;
}

void PdfSurface::NewLine() {
    // A line's height is the face's spacing at the current size whatever the text, so an empty
    // string measures it.
    m_y += TextHeight({});
    m_x = 0;
}

// Each number is followed by a space, so an operator can follow straight away.
void PdfSurface::AppendPoint(double x, double y) {
    AppendPdfNumber(m_content, x);
    m_content += ' ';
    AppendPdfNumber(m_content, y);
    m_content += ' ';
}

void PdfSurface::SetStrokeColor(BgrColor color) {
    // Colours are written only when they change; StartPageContent resets this cache to black,
    // PDF's starting colour for stroke and fill.
    if (color == m_contentStroke) return;
    m_contentStroke = color;
    AppendColor(m_content, color);
    m_content += "RG\n";
}

void PdfSurface::SetFillColorOfContent(BgrColor color) {
    if (color == m_contentFill) return;
    m_contentFill = color;
    AppendColor(m_content, color);
    m_content += "rg\n";
}

// Solid pens have square ends as on the printer; dotted ones flat ends, or
// the ends would close the gaps.
void PdfSurface::SetPen(double width, bool dotted) {
    const int kind = dotted ? 1 : 0;
    // The -1 set by StartPageContent matches no width, so the first pen of each page is always
    // written.
    if (width == m_contentPenWidth && kind == m_contentPenKind) return;
    m_contentPenWidth = width;
    m_contentPenKind = kind;
    AppendPdfNumber(m_content, width);
    if (dotted) {
        m_content += " w 0 J [";
        // Dash and gap scale with the pen: a pen one printer pixel wide draws one screen pixel on
        // and two off, as dots look on screen.
        AppendPdfNumber(m_content, width / kTwipsPerDevicePixel * kTwipsPerScreenPixel);
        m_content += ' ';
        AppendPdfNumber(m_content, 2 * width / kTwipsPerDevicePixel * kTwipsPerScreenPixel);
        m_content += "] 0 d\n";
    } else {
        m_content += " w 2 J [] 0 d\n";
    }
}

void PdfSurface::FillCurrentPath(const std::string& path, double left, double top, double right,
                                 double bottom) {
    // path holds the outline's operands without a painting operator; a transparent fill adds
    // nothing.
    if (m_fill == FillStyle::Transparent) return;
    if (m_fill == FillStyle::Solid) {
        SetFillColorOfContent(m_fillColor);
        m_content += path;
        m_content += "f\n";
        return;
    }
    // The hatch clips to the outline inside q/Q. The closing Q restores clip, stroke colour and
    // pen, so the colour and pen caches, which the hatch bypasses, stay true.
    m_content += "q\n";
    m_content += path;
    m_content += "W n\n";
    Hatch(left, top, right, bottom);
    m_content += "Q\n";
    // The graphics state came back from before the hatch.
}

// The hatch of a fill: lines 8 screen pixels apart, one screen pixel wide,
// counted from the page's corner so neighbouring boxes line up.
void PdfSurface::Hatch(double left, double top, double right, double bottom) {
    const HatchLines lines = HatchLinesOf(m_fill);
    // Rounds down to a multiple of the step, so lines fall on a grid from the page's origin: with
    // a 120-twip step, a box starting at x = 250 starts its lines at 240, and the clip trims the
    // overhang.
    auto first = [](double from) { return std::floor(from / kHatchStep) * kHatchStep; };
    // Set directly, not through SetStrokeColor, since the enclosing Q undoes it.
    AppendColor(m_content, m_fillColor);
    m_content += "RG ";
    AppendPdfNumber(m_content, kTwipsPerScreenPixel);
    m_content += " w 0 J [] 0 d\n";
    auto line = [this](double x1, double y1, double x2, double y2) {
        AppendPoint(x1, y1);
        m_content += "m ";
        AppendPoint(x2, y2);
        m_content += "l\n";
    };
    if (lines.across)
        for (double y = first(top); y <= bottom; y += kHatchStep) line(left, y, right, y);
    if (lines.upright)
        for (double x = first(left); x <= right; x += kHatchStep) line(x, top, x, bottom);
    // A rising line keeps x + y, a falling one x - y.
    if (lines.rising)
        for (double c = first(left + top); c <= right + bottom; c += kHatchStep)
            line(c - top, top, c - bottom, bottom);
    // A falling line x − y = c crosses the top at x = c + top and the bottom at x = c + bottom. c
    // runs from left − bottom to right − top, so every line that meets the box is drawn.
    if (lines.falling)
        for (double c = first(left - bottom); c <= right - top; c += kHatchStep)
            line(c + top, top, c + bottom, bottom);
    // One stroke for all the lines.
    m_content += "S\n";
}

void PdfSurface::Line(double x1, double y1, double x2, double y2, BgrColor color, LineShape shape) {
    if (!Drawing()) return;
    // Corners are normalised so the rectangle has non-negative width and height, whatever order
    // the points came in.
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double right = std::max(x1, x2);
    const double bottom = std::max(y1, y2);
    std::string box;
    if (shape != LineShape::Line) {
        // Swapping m_content out lets AppendPoint write the rectangle into box, which is then used
        // once for the fill and again for the outline.
        std::swap(box, m_content);
        AppendPoint(left, top);
        AppendPdfNumber(m_content, right - left);
        m_content += ' ';
        AppendPdfNumber(m_content, bottom - top);
        m_content += " re ";
        std::swap(box, m_content);
    }
    // A plain box is filled in the fill style first, then outlined on top.
    if (shape == LineShape::Box) FillCurrentPath(box, left, top, right, bottom);
    SetStrokeColor(color);
    SetPen(m_drawWidth * kTwipsPerDevicePixel, m_drawStyle == PenStyle::Dotted);
    switch (shape) {
        case LineShape::Line:
            AppendPoint(x1, y1);
            m_content += "m ";
            AppendPoint(x2, y2);
            m_content += "l S\n";
            return;
        case LineShape::Box:
            m_content += box;
            m_content += "S\n";
            return;
        // A filled box is filled in the line colour, not the fill style, and B fills and strokes
        // it in one operator.
        case LineShape::FilledBox:
            SetFillColorOfContent(color);
            m_content += box;
            m_content += "B\n";
            return;
    }
}

// Four quarter curves, from the right-hand point counter-clockwise.
void PdfSurface::AppendEllipse(double x, double y, double halfWidth, double halfHeight) {
    AppendPoint(x + halfWidth, y);
    m_content += "m ";
    AppendArc(x, y, halfWidth, halfHeight, 0, 2 * std::numbers::pi);
    m_content += "h ";
}

// Bezier pieces of at most a quarter turn; angles run counter-clockwise as
// seen on the page, from the right-hand point.
void PdfSurface::AppendArc(double x, double y, double halfWidth, double halfHeight,
                           double startRadians, double endRadians) {
    // At most a quarter turn per piece, and at least one piece. The epsilon keeps a span that is a
    // quarter turn up to rounding from becoming two pieces; a whole turn gives 4.
    const int pieces =
        std::max(1, int(std::ceil((endRadians - startRadians) / (std::numbers::pi / 2) - 1e-9)));
    const double step = (endRadians - startRadians) / pieces;
    // The usual cubic Bezier handle length for a circular arc of this step, applied to both
    // half-axes.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a0 = startRadians + i * step;
        const double a1 = a0 + step;
        const double c0 = std::cos(a0), s0 = std::sin(a0);
        const double c1 = std::cos(a1), s1 = std::sin(a1);
        // Controls lie along the tangent (−sin, cos). y is subtracted because the page's y grows
        // downwards, so angles turn counter-clockwise as seen. The caller must already be at the
        // start point.
        AppendPoint(x + halfWidth * (c0 - k * s0), y - halfHeight * (s0 + k * c0));
        AppendPoint(x + halfWidth * (c1 + k * s1), y - halfHeight * (s1 - k * c1));
        AppendPoint(x + halfWidth * c1, y - halfHeight * s1);
        m_content += "c\n";
    }
}

void PdfSurface::Circle(double x, double y, double radius, BgrColor color, double startRadians,
                        double endRadians, double aspect) {
    if (!Drawing()) return;
    // A zero or negative aspect is treated as a circle.
    if (aspect <= 0) aspect = 1;
    // The radius is the longer half-axis: across when the ellipse is flat,
    // upright when it is tall.
    const double halfWidth = aspect < 1 ? radius : radius / aspect;
    // Aspect 0.5 with radius 100 gives half-axes of 100 by 50; aspect 2 gives 50 by 100.
    const double halfHeight = aspect < 1 ? radius * aspect : radius;
    // Both angles zero mean the whole ellipse.
    const bool whole = startRadians == 0 && endRadians == 0;
    std::string path;
    std::swap(path, m_content);
    if (whole) {
        AppendEllipse(x, y, halfWidth, halfHeight);
    } else {
        // As in the program's drawing language, a negative angle also draws
        // the radius to that end, and an arc with both radii is a pie.
        const double from = std::abs(startRadians);
        double to = std::abs(endRadians);
        // The arc always runs counter-clockwise from start to end: 3π/2 to π/2 becomes 3π/2 to
        // 5π/2, and equal angles give a full turn.
        if (to <= from) to += 2 * std::numbers::pi;
        if (startRadians < 0) {
            AppendPoint(x, y);
            m_content += "m ";
            AppendPoint(x + halfWidth * std::cos(from), y - halfHeight * std::sin(from));
            m_content += "l ";
        } else {
            AppendPoint(x + halfWidth * std::cos(from), y - halfHeight * std::sin(from));
            m_content += "m ";
        }
        AppendArc(x, y, halfWidth, halfHeight, from, to);
        if (endRadians < 0) {
            AppendPoint(x, y);
            m_content += "l ";
        }
        // Only when both radii are drawn is the path closed, making a pie.
        if (startRadians < 0 && endRadians < 0) m_content += "h ";
    }
    // path now holds the figure. For a pie too, the hatch box is the whole ellipse's bounding box.
    std::swap(path, m_content);
    // Only closed figures are filled: the whole ellipse, or a pie.
    if (whole || (startRadians < 0 && endRadians < 0))
        FillCurrentPath(path, x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
    SetStrokeColor(color);
    SetPen(m_drawWidth * kTwipsPerDevicePixel, m_drawStyle == PenStyle::Dotted);
    m_content += path;
    m_content += "S\n";
}

// Page twips, y downwards from the drawable page's corner, become PDF points
// from the paper's lower-left corner.
void PdfSurface::StartPageContent() {
    // Each page restarts from PDF's default graphics state, so the colour and pen caches go back
    // to black and to no pen.
    m_content.clear();
    m_contentStroke = kBlack;
    m_contentFill = kBlack;
    m_contentPenWidth = -1;
    m_contentPenKind = -1;
    if (!Drawing()) return;
    const QRectF paper = m_document->layout.fullRect(QPageLayout::Point);
    const QRectF paint = m_document->layout.paintRect(QPageLayout::Point);
    // This q is closed by FinishPage's Q. The matrix scales by 1/20 (twips to points) and flips y,
    // putting twip (0, 0) at the paint rect's top-left: on paper 842 points high with a 36-point
    // top margin, y = 0 lies at 806 points and y = 1440 at 734.
    m_content = "q 0.05 0 0 -0.05 ";
    AppendPoint(paint.left(), paper.height() - paint.top());
    m_content += "cm\n";
}

// Called only while drawing. The content stream gets its object number before the page that refers
// to it; the page points at the shared page tree and resources, which EndDoc writes later.
void PdfSurface::FinishPage() {
    PdfDocument& document = *m_document;
    m_content += "Q\n";
    const int contents = document.writer.ReserveObject();
    document.writer.WriteStream(
        contents, {}, QByteArray::fromRawData(m_content.data(), qsizetype(m_content.size())));
    // The media box is the whole paper; the content's margin offset comes from the page matrix.
    const QRectF paper = document.layout.fullRect(QPageLayout::Point);
    std::string page =
        "<</Type /Page /Parent " + std::to_string(document.pages) + " 0 R /MediaBox [0 0 ";
    AppendPdfNumber(page, paper.width());
    page += ' ';
    AppendPdfNumber(page, paper.height());
    page += "] /Resources " + std::to_string(document.resources) + " 0 R /Contents " +
            std::to_string(contents) + " 0 R>>";
    const int pageObject = document.writer.ReserveObject();
    document.writer.WriteObject(pageObject, page);
    // Kept in page order for the page tree's Kids.
    document.pageObjects.push_back(pageObject);
}

void PdfSurface::Cls() {
    // Drops the content so far but keeps the page's place in the document; no page is written.
    StartPageContent();
    m_x = 0;
    m_y = 0;
}

void PdfSurface::NewPage() {
    // When nothing is written, only the position resets.
    if (Drawing()) {
        FinishPage();
        StartPageContent();
    }
    m_x = 0;
    m_y = 0;
}

namespace {

// The font file a face embeds: only the glyphs its pages print, the whole
// font where it cannot be cut. Empty for a face not embedded.
struct EmbeddedFont {
    std::string name;
    QByteArray file;
};

// A face with no font file is named but not embedded. A font the subsetter cannot cut is embedded
// whole under its plain name. Otherwise the subset is named with the tag of its characters.
EmbeddedFont FontToEmbed(const PdfDocumentFace& face) {
    const PdfFontFace& font = face.face;
    if (font.fontFile.isEmpty()) return {font.postScriptName, {}};
    QByteArray subset = SubsetTrueTypeFont(font.fontFile, face.used);
    if (subset.isEmpty()) return {font.postScriptName, font.fontFile};
    return {PdfSubsetTag(face.used) + "+" + font.postScriptName, std::move(subset)};
}

void WriteFontObjects(PdfFileWriter& writer, const PdfDocumentFace& face) {
    const PdfFontFace& font = face.face;
    const EmbeddedFont embedded = FontToEmbed(face);
    // Em fractions become thousandths: 0.556 em gives 556.
    auto thousandths = [](double ems) { return std::to_string(std::lround(ems * 1000)); };
    // The font dictionary needs the descriptor's number, so the descriptor is reserved before it
    // and written after.
    const int descriptor = writer.ReserveObject();
    std::string dictionary = "<</Type /Font /Subtype /TrueType /BaseFont /" + embedded.name +
                             " /FirstChar 0 /LastChar 255 /Widths [";
    // FirstChar 0 and LastChar 255 call for exactly 256 widths, one per code, used or not.
    for (int c = 0; c < 256; ++c) dictionary += (c ? " " : "") + thousandths(font.advance[c]);
    dictionary +=
        "] /Encoding /WinAnsiEncoding /FontDescriptor " + std::to_string(descriptor) + " 0 R>>";
    writer.WriteObject(face.object, dictionary);

    int fontFile = 0;
    if (!embedded.file.isEmpty()) {
        fontFile = writer.ReserveObject();
        // Length1 gives the font file's uncompressed size, as a FontFile2 stream requires.
        writer.WriteStream(fontFile, " /Length1 " + std::to_string(embedded.file.size()),
                           embedded.file);
    }
    // Flags 32 marks the font non-symbolic; 96 adds the italic bit, 64.
    std::string description = "<</Type /FontDescriptor /FontName /" + embedded.name + " /Flags " +
                              (font.italic ? "96" : "32") + " /FontBBox [";
    for (int k = 0; k < 4; ++k) description += (k ? " " : "") + thousandths(font.boundingBox[k]);
    // Descent is kept as a positive em fraction and written negative: 0.212 gives −212.
    description += "] /ItalicAngle " + std::string(font.italic ? "-12" : "0") + " /Ascent " +
                   thousandths(font.ascent) + " /Descent -" + thousandths(font.descent) +
                   " /CapHeight " + thousandths(font.capHeight) + " /StemV 80";
    if (fontFile != 0) description += " /FontFile2 " + std::to_string(fontFile) + " 0 R";
    description += ">>";
    writer.WriteObject(descriptor, description);
}

}  // namespace

void PdfSurface::EndDoc() {
    if (m_document == nullptr) return;
    PdfDocument& document = *m_document;
    // A document with nothing written ends with its open error, empty for a measuring one, and
    // writes no pages.
    if (!document.drawing) {
        m_error = document.openError;
        m_document.reset();
        return;
    }
    // The page in progress is always finished, so a document has at least one page.
    FinishPage();
    PdfFileWriter& writer = document.writer;
    std::string fonts;
    for (std::size_t i = 0; i < document.faces.size(); ++i) {
        const PdfDocumentFace& face = document.faces[i];
        // Faces never printed on a drawn page get no font objects and no resource entry; i is the
        // same index the content streams name after /F.
        if (face.object == 0) continue;
        WriteFontObjects(writer, face);
        fonts += " /F" + std::to_string(i) + " " + std::to_string(face.object) + " 0 R";
    }
    // One resources dictionary is shared by every page.
    writer.WriteObject(document.resources, "<</Font <<" + fonts + ">>>>");
    std::string kids;
    for (int page : document.pageObjects) kids += std::to_string(page) + " 0 R ";
    writer.WriteObject(document.pages, "<</Type /Pages /Kids [" + kids + "] /Count " +
                                           std::to_string(document.pageObjects.size()) + ">>");
    writer.WriteObject(document.catalog,
                       "<</Type /Catalog /Pages " + std::to_string(document.pages) + " 0 R>>");
    const int info = writer.ReserveObject();
    writer.WriteObject(info, "<</Creator (Quaymark) /Producer (Quaymark)>>");
    // Finish gets the catalog and info numbers. The file is then committed, and any error text
    // from Commit becomes what ErrorString reports.
    writer.Finish(document.catalog, info);
    if (!document.openError.isEmpty())
        m_error = document.openError;
    else if (const std::string error = document.file->Commit(); !error.empty())
        m_error = QFile::decodeName(QByteArray::fromStdString(error));
    // With the document gone, further drawing does nothing and the destructor's KillDoc returns at
    // once.
    m_document.reset();
}

void PdfSurface::KillDoc() {
    if (m_document == nullptr) return;
    // A measuring document has no file to abandon.
    if (m_document->file) m_document->file->Abandon();
    m_document.reset();
}

}  // namespace quaymark
