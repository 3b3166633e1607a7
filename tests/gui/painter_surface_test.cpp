/*
 * Tests the drawing surfaces behind the screen preview, PDF files and printing. PainterSurface
 * draws into a QImage whose pixels are then inspected; at zoom 1 each pixel is 15 twips of a 14400
 * x 10800 twip page. PdfSurface writes its own PDF, which is read back with pdftoppm, pdffonts and
 * the test's PDF helpers, and is compared pixel by pixel with the same scene drawn on screen.
 * Drawing is in twips through SetCurrentX/Y, Print, Line and Circle. A file appears only on
 * EndDoc, while KillDoc, a dropped surface or a failed write leaves no file or the earlier one.
 * Text widths are checked against Arial's metrics, which Liberation Sans shares.
 */
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPrinter>
#include <QRawFont>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "file_size_limit.h"
#include "pdf_text.h"
#include "render/page_layouts.h"
#include "render/page_picture.h"
#include "render/painter_surface.h"
#include "render/pdf_font_face.h"
#include "render/pdf_surface.h"
#include "render/printer_surface.h"
#include "render/qt_font.h"
#include "temp_folder.h"

// Registered so that FillStyle and PenStyle can be used as data-driven test columns through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(quaymark::FillStyle)
Q_DECLARE_METATYPE(quaymark::PenStyle)

namespace quaymark {

namespace {

// A page of 10 x 7.5 inches: at zoom 1 on a 96 dpi screen a pixel is 15 twips.
const QSizeF kPage(14400, 10800);
// 1440 twips per inch divided by 96 pixels per inch.
constexpr double kTwipsPerScreenPixel = 15;

// Arial's advance widths in font units of 2048 to the em: "P" 1366, "a", "g",
// "e" and "1" 1139 each, the space 569; its line is 1854 + 434 + 67 units.
// Liberation Sans has the same metrics, so these are the twips of Arial 8.
constexpr double kArial8Twips = 8 * 20.0 / 2048;
constexpr double kPage1WidthTwips = (1366 + 3 * 1139 + 569 + 1139) * kArial8Twips;
// 2355 units times 0.078125, about 184 twips per line of Arial 8.
constexpr double kLineTwips = (1854 + 434 + 67) * kArial8Twips;

// Draws on a blank page picture whose scale maps the page's twips onto its pixels, and ends the
// document before the picture is returned.
QImage Draw(double zoom, const std::function<void(Surface&)>& draw) {
    QImage picture = NewPagePicture(kPage, zoom);
    PainterSurface surface(picture, ScaleOfPicture(picture, kPage));
    draw(surface);
    surface.EndDoc();
    return picture;
}

int Pixel(double twips, double zoom) {
    // Twips to a rounded pixel index: 3000 twips at zoom 1.5 gives 3000 / 15 x 1.5 = 300.
    return int(std::lround(twips / kTwipsPerScreenPixel * zoom));
}

// Dark means grey below 128; White means pure white only, so anti-aliased edge pixels count as
// neither.
bool Dark(QRgb pixel) { return qGray(pixel) < 128; }
bool White(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

// Whether a dark pixel lies within one pixel of (x, y): a one-pixel line may
// land on either side of a coordinate between two pixels.
bool DarkNear(const QImage& picture, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Dark(picture.pixel(x + dx, y + dy))) return true;
    return false;
}

// Unites a one-pixel rectangle for each dark pixel; with no dark pixels the result stays an empty
// QRect.
QRect DarkBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (Dark(picture.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// What a patch of fill shows, told from its pixels alone; nothing when it
// holds another colour or no known pattern.
std::optional<FillStyle> PatternOf(const QImage& picture, const QRect& patch, QRgb fill) {
    // Each pixel is either exactly the fill colour (on) or pure white (off); any other colour,
    // such as an outline or a blended edge, ends the search with nothing. The patch must lie
    // wholly inside the picture.
    const int w = patch.width();
    const int h = patch.height();
    std::vector<bool> on(std::size_t(w * h));
    auto at = [&](int x, int y) { return on[std::size_t(y * w + x)]; };
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = picture.pixel(patch.x() + x, patch.y() + y);
            if (pixel != fill && !White(pixel)) return std::nullopt;
            on[std::size_t(y * w + x)] = pixel == fill;
            count += pixel == fill;
        }
    if (count == 0) return FillStyle::Transparent;
    if (count == w * h) return FillStyle::Solid;
    // Full rows and full columns mark horizontal and vertical hatching. An upPair is an on pixel
    // whose neighbour up and to the right is also on, a line rising to the right; a downPair is
    // the same with the neighbour down and to the right.
    int fullRows = 0, fullColumns = 0, upPairs = 0, downPairs = 0;
    for (int y = 0; y < h; ++y) {
        bool full = true;
        for (int x = 0; x < w; ++x) full = full && at(x, y);
        fullRows += full;
    }
    for (int x = 0; x < w; ++x) {
        bool full = true;
        for (int y = 0; y < h; ++y) full = full && at(x, y);
        fullColumns += full;
    }
    // Starting at y 1 and stopping before the last row and column keeps y - 1, y + 1 and x + 1
    // inside the patch.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            upPairs += at(x, y) && at(x + 1, y - 1);
            downPairs += at(x, y) && at(x + 1, y + 1);
        }
    // Cross is tested first, because crossing lines would also meet the horizontal and vertical
    // tests. The diagonal styles require that no row or column is fully on.
    if (fullRows > 0 && fullColumns > 0) return FillStyle::Cross;
    if (fullRows > 0 && upPairs + downPairs == 0) return FillStyle::Horizontal;
    if (fullColumns > 0 && upPairs + downPairs == 0) return FillStyle::Vertical;
    if (fullRows + fullColumns == 0 && upPairs > 0 && downPairs == 0)
        return FillStyle::UpwardDiagonal;
    if (fullRows + fullColumns == 0 && downPairs > 0 && upPairs == 0)
        return FillStyle::DownwardDiagonal;
    if (fullRows + fullColumns == 0 && upPairs > 0 && downPairs > 0)
        return FillStyle::DiagonalCross;
    return std::nullopt;
}

using test::PdfPages;

QString PathOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Hidden files are listed too, so a test that expects exactly one name, or none, also fails on any
// hidden file left behind.
QStringList FolderContents(const test::TempFolder& folder) {
    return QDir(PathOf(folder.Path())).entryList(QDir::Files | QDir::Hidden);
}

void DrawTwoPages(Surface& surface) {
    surface.SetCurrentX(900);
    surface.SetCurrentY(300);
    surface.Print("Page 1");
    surface.NewLine();
    // Single-byte code-page characters \xE9 and \x80, plus parentheses and a backslash, which
    // CheckTwoPages expects to read back as é, € and the same punctuation.
    surface.Print("Caf\xE9 (\x80) \\");
    // A rule across the page between 900-twip margins, drawn below the two lines of text.
    surface.Line(900, 1560, surface.ScaleWidth() - 900, 1560, kBlack);
    // Everything after NewPage must land on the second page.
    surface.NewPage();
    surface.SetCurrentX(900);
    surface.SetCurrentY(300);
    surface.Print("Page 2");
}

void CheckTwoPages(const QString& path) {
    const QStringList pages = PdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[0].contains(QStringLiteral("Page 1")), qPrintable(pages[0]));
    QVERIFY2(pages[0].contains(QStringLiteral("Caf\u00E9 (\u20AC) \\")), qPrintable(pages[0]));
    QVERIFY2(pages[1].contains(QStringLiteral("Page 2")), qPrintable(pages[1]));
    // Page 2's text must not appear on page 1, which shows that NewPage actually split the pages.
    QVERIFY(!pages[0].contains(QStringLiteral("Page 2")));
}

// The scenes a PDF page must show as the screen does, by row name.
void DrawScene(Surface& surface, const QString& scene) {
    // Every scene uses a draw width of 2; a name that matches no scene draws nothing. Colours are
    // BgrColor values, with red in the low byte.
    surface.SetDrawWidth(2);
    if (scene == QLatin1String("line")) surface.Line(600, 600, 5400, 3000, kBlack);
    if (scene == QLatin1String("box")) surface.Line(600, 600, 5400, 3000, kBlack, LineShape::Box);
    if (scene == QLatin1String("filled box"))
        surface.Line(600, 600, 5400, 3000, 0x0000FF, LineShape::FilledBox);
    if (scene == QLatin1String("hatched box")) {
        surface.SetFill(FillStyle::DiagonalCross);
        surface.SetFillColor(0x800000);
        surface.Line(600, 600, 5400, 3000, kBlack, LineShape::Box);
    }
    if (scene == QLatin1String("filled circle")) {
        surface.SetFill(FillStyle::Solid);
        surface.SetFillColor(0x008000);
        surface.Circle(3000, 3000, 1500, kBlack);
    }
    if (scene == QLatin1String("flat ellipse")) surface.Circle(3000, 3000, 2400, kBlack, 0, 0, 0.4);
    if (scene == QLatin1String("arc across zero"))
        surface.Circle(3000, 3000, 1500, kBlack, 1.5 * std::numbers::pi, 0.5 * std::numbers::pi);
    if (scene == QLatin1String("pie")) {
        surface.SetFill(FillStyle::Solid);
        surface.SetFillColor(0xC0C0C0);
        // Negative angles ask for the radii as well, giving a closed pie filled grey.
        surface.Circle(3000, 3000, 1500, kBlack, -0.25 * std::numbers::pi, -std::numbers::pi);
    }
    if (scene == QLatin1String("bold underlined text")) {
        SurfaceFont font;
        font.points = 24;
        font.bold = true;
        font.underline = true;
        surface.SetFont(font);
        surface.SetCurrentX(600);
        surface.SetCurrentY(600);
        surface.Print("Bay 014 (Hold)");
    }
}

// The share of inked pixels of one picture that have ink of the other within
// two pixels; rasterisers smooth edges differently, and the PDF's pens are
// printer pixels, a third of a screen pixel, drawn as a faint grey.
double DarkShareMatched(const QImage& from, const QImage& to, const QRect& area) {
    // Any grey below 240 counts as ink, so the faint thin pens of the PDF render are included.
    constexpr int kInk = 240;
    int dark = 0, matched = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(from.pixel(x, y)) >= kInk) continue;
            ++dark;
            bool near = false;
            // Searches a 5 x 5 neighbourhood; callers must keep area at least two pixels inside
            // both pictures.
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = qGray(to.pixel(x + dx, y + dy)) < kInk;
            matched += near;
        }
    // An area with no ink scores 0, so a scene that drew nothing on one side fails the > 0.95
    // check.
    return dark == 0 ? 0 : double(matched) / dark;
}

}  // namespace

class PainterSurfaceTest : public QObject {
    Q_OBJECT

  private slots:
    void arialIsLiberationSans();

    void lineAndFilledBoxLandOnPixels_data();
    void lineAndFilledBoxLandOnPixels();
    void dottedLineHasGaps_data();
    void dottedLineHasGaps();
    void fillStylePaintsItsPattern_data();
    void fillStylePaintsItsPattern();
    void circlesAndArcsRunCounterClockwise_data();
    void circlesAndArcsRunCounterClockwise();
    void pieAndFlatEllipse();

    void textTopLeftSitsAtPosition();
    void textMeasuresAsArialAtEveryZoom_data();
    void textMeasuresAsArialAtEveryZoom();
    void textWidthGrowsWithLength();

    void hatchKeepsScreenSpacingOnPaper();
    void pdfDrawsWhatTheScreenDraws_data();
    void pdfDrawsWhatTheScreenDraws();
    void pdfPrinterPageIsPaperLessMargins_data();
    void pdfPrinterPageIsPaperLessMargins();
    void pdfHasPagesInOrderOnlyAfterEndDoc();
    void pdfEmbedsOnlyTheGlyphsItPrints();
    void pdfIntoMissingFolderSaysWhy();
    void pdfOnAFullDiskSaysSoAndKeepsTheEarlierFile();
    void pdfLeftUnfinishedLeavesNothing_data();
    void pdfLeftUnfinishedLeavesNothing();
    void printerPrintsPagesOrLeavesNothing_data();
    void printerPrintsPagesOrLeavesNothing();
};

void PainterSurfaceTest::arialIsLiberationSans() {
    SurfaceFont bold;
    bold.bold = true;
    // QFontInfo reports the font actually matched rather than the one requested, so this proves
    // that the Arial metrics used below really apply.
    for (const SurfaceFont& font : {SurfaceFont{}, bold}) {
        const QFontInfo info(ToQFont(font));
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.bold(), font.bold);
    }
}

void PainterSurfaceTest::lineAndFilledBoxLandOnPixels_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("150%") << 1.5;
    // At 60% the twip positions fall between pixels, which DarkNear tolerates.
    QTest::newRow("60%") << 0.6;
}

void PainterSurfaceTest::lineAndFilledBoxLandOnPixels() {
    QFETCH(double, zoom);
    const QImage picture = Draw(zoom, [](Surface& surface) {
        surface.Line(1500, 3000, 6000, 3000, kBlack);
        // 0xFF0000 is blue as a BgrColor, which is why the pixels below are compared with qRgb(0,
        // 0, 255).
        surface.Line(7500, 1500, 9000, 3000, 0xFF0000, LineShape::FilledBox);  // blue
    });
    // 14400 twips at zoom 1.5 gives 1440 pixels.
    QCOMPARE(picture.width(), Pixel(kPage.width(), zoom));

    const int lineY = Pixel(3000, zoom);
    // Three points along the line must be dark within one pixel, while points 4 pixels above and
    // below stay white, so the line is thin. The ends at 1300 and 6200 twips stay white, so the
    // line does not overrun its endpoints.
    for (double x : {1600.0, 3750.0, 5900.0}) QVERIFY(DarkNear(picture, Pixel(x, zoom), lineY));
    QVERIFY(White(picture.pixel(Pixel(3750, zoom), lineY - 4)));
    QVERIFY(White(picture.pixel(Pixel(3750, zoom), lineY + 4)));
    QVERIFY(White(picture.pixel(Pixel(1300, zoom), lineY)));
    QVERIFY(White(picture.pixel(Pixel(6200, zoom), lineY)));

    const QRgb blue = qRgb(0, 0, 255);
    QCOMPARE(picture.pixel(Pixel(8250, zoom), Pixel(2250, zoom)), blue);
    // The box must be solid blue right up to one pixel inside its corners, 60 twips in, and white
    // 3 pixels outside each edge.
    QCOMPARE(picture.pixel(Pixel(7560, zoom) + 1, Pixel(1560, zoom) + 1), blue);
    QCOMPARE(picture.pixel(Pixel(8940, zoom) - 1, Pixel(2940, zoom) - 1), blue);
    QVERIFY(White(picture.pixel(Pixel(7500, zoom) - 3, Pixel(2250, zoom))));
    QVERIFY(White(picture.pixel(Pixel(9000, zoom) + 3, Pixel(2250, zoom))));
    QVERIFY(White(picture.pixel(Pixel(8250, zoom), Pixel(3000, zoom) + 3)));
}

void PainterSurfaceTest::dottedLineHasGaps_data() {
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("solid") << PenStyle::Solid << false;
    QTest::newRow("dotted") << PenStyle::Dotted << true;
}

void PainterSurfaceTest::dottedLineHasGaps() {
    QFETCH(PenStyle, style);
    QFETCH(bool, gaps);
    const QImage picture = Draw(1, [&](Surface& surface) {
        surface.SetDrawStyle(style);
        surface.Line(1500, 1500, 6000, 1500, kBlack);
    });
    int dark = 0, light = 0;
    // 1500 twips is pixel 100, and the line may land on row 99 or row 100. Columns 110..389 are
    // 280 pixels well inside its span from 100 to 400.
    for (int x = 110; x < 390; ++x) {
        const bool onLine = Dark(picture.pixel(x, 99)) || Dark(picture.pixel(x, 100));
        (onLine ? dark : light) += 1;
    }
    // Both styles ink more than a quarter of the span; only the dotted one also leaves more than a
    // quarter unlit.
    QVERIFY(dark > 280 / 4);
    QCOMPARE(light > 280 / 4, gaps);
}

void PainterSurfaceTest::fillStylePaintsItsPattern_data() {
    QTest::addColumn<FillStyle>("style");
    QTest::newRow("0 solid") << FillStyle::Solid;
    QTest::newRow("1 transparent") << FillStyle::Transparent;
    QTest::newRow("2 horizontal") << FillStyle::Horizontal;
    QTest::newRow("3 vertical") << FillStyle::Vertical;
    QTest::newRow("4 upward diagonal") << FillStyle::UpwardDiagonal;
    QTest::newRow("5 downward diagonal") << FillStyle::DownwardDiagonal;
    QTest::newRow("6 cross") << FillStyle::Cross;
    QTest::newRow("7 diagonal cross") << FillStyle::DiagonalCross;
}

void PainterSurfaceTest::fillStylePaintsItsPattern() {
    QFETCH(FillStyle, style);
    // Stored as blue, green, red, so the pixels are matched with qRgb(0xCC, 0x66, 0x33).
    const BgrColor fill = 0x3366CC;  // red CC, green 66, blue 33
    const QImage picture = Draw(1, [&](Surface& surface) {
        surface.SetFill(style);
        surface.SetFillColor(fill);
        surface.Line(1500, 1500, 6000, 6000, kBlack, LineShape::Box);
    });
    // The box spans pixels 100..400, so (100, 250) lies on its left edge.
    QVERIFY(DarkNear(picture, 100, 250));  // the outline
    // A 32 x 32 patch well inside the box, away from the outline, which would otherwise make
    // PatternOf refuse the patch.
    const QRect inside(200, 200, 32, 32);
    const std::optional<FillStyle> pattern = PatternOf(picture, inside, qRgb(0xCC, 0x66, 0x33));
    QVERIFY(pattern.has_value());
    QCOMPARE(*pattern, style);
}

void PainterSurfaceTest::circlesAndArcsRunCounterClockwise_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // Whether the line passes at 45, 135, 225 and 315 degrees.
    QTest::addColumn<QList<bool>>("drawn");
    constexpr double pi = std::numbers::pi;
    QTest::newRow("circle") << 0.0 << 0.0 << QList<bool>{true, true, true, true};
    QTest::newRow("first quarter") << 0.0 << pi / 2 << QList<bool>{true, false, false, false};
    QTest::newRow("third quarter") << pi << 3 * pi / 2 << QList<bool>{false, false, true, false};
    // Counter-clockwise from 270° through 0° to 90°, so only the 315° and 45° probes are crossed.
    QTest::newRow("across zero") << 3 * pi / 2 << pi / 2 << QList<bool>{true, false, false, true};
}

// Centre (7200, 5400) twips is pixel (480, 360) and the radius of 1500 twips is 100 pixels. y is
// subtracted because image rows grow downward, so the angles run counter-clockwise on screen.
void PainterSurfaceTest::circlesAndArcsRunCounterClockwise() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QList<bool>, drawn);
    const QImage picture =
        Draw(1, [&](Surface& surface) { surface.Circle(7200, 5400, 1500, kBlack, start, end); });
    for (int k = 0; k < 4; ++k) {
        const double angle = (45 + 90 * k) * std::numbers::pi / 180;
        const int x = int(std::lround(480 + 100 * std::cos(angle)));
        const int y = int(std::lround(360 - 100 * std::sin(angle)));
        QVERIFY2(DarkNear(picture, x, y) == drawn[k], qPrintable(QString::number(45 + 90 * k)));
    }
    // Without a fill the centre stays white.
    QVERIFY(White(picture.pixel(480, 360)));
}

void PainterSurfaceTest::pieAndFlatEllipse() {
    const QRgb green = qRgb(0, 255, 0);
    const QImage picture = Draw(1, [&](Surface& surface) {
        surface.SetFill(FillStyle::Solid);
        surface.SetFillColor(0x00FF00);
        // Negative angles draw the radii too: a closed, filled pie.
        surface.Circle(3000, 3000, 1500, kBlack, -0.5, -2.0);
        surface.SetFill(FillStyle::Transparent);
        surface.Circle(9000, 6000, 1500, kBlack, 0, 0, 0.5);
    });
    // The pie from 0.5 to 2 radians, centre (200, 200), radius 100 pixels.
    QCOMPARE(picture.pixel(200 + int(50 * std::cos(1.25)), 200 - int(50 * std::sin(1.25))), green);
    QVERIFY(White(picture.pixel(200 - int(50 * std::cos(1.25)), 200 + int(50 * std::sin(1.25)))));
    // 70 pixels out along 0.5 radians lies on the radius drawn at the start angle.
    QVERIFY(DarkNear(picture, 200 + int(70 * std::cos(0.5)), 200 - int(70 * std::sin(0.5))));
    // Half as tall as wide: centre (600, 400), 100 pixels across, 50 up.
    QVERIFY(DarkNear(picture, 700, 400));
    QVERIFY(DarkNear(picture, 500, 400));
    // The ellipse is 50 pixels tall above the centre, so y 350 lies on the outline and y 300 lies
    // outside it.
    QVERIFY(DarkNear(picture, 600, 350));
    QVERIFY(!DarkNear(picture, 600, 300));
    QVERIFY(White(picture.pixel(600, 400)));
}

void PainterSurfaceTest::textTopLeftSitsAtPosition() {
    double width = 0, height = 0, x = 0, y = 0, lineX = -1, lineY = 0;
    const QImage picture = Draw(1, [&](Surface& surface) {
        surface.SetCurrentX(1500);
        surface.SetCurrentY(1500);
        width = surface.TextWidth("Page 1");
        height = surface.TextHeight("Page 1");
        surface.Print("Page 1");
        x = surface.CurrentX();
        y = surface.CurrentY();
        surface.NewLine();
        lineX = surface.CurrentX();
        lineY = surface.CurrentY();
    });
    // Print moves CurrentX on by the text width and leaves Y unchanged; NewLine resets X to 0 and
    // moves Y down by the text height.
    QCOMPARE(x, 1500 + width);
    QCOMPARE(y, 1500.0);
    QCOMPARE(lineX, 0.0);
    QCOMPARE(lineY, 1500 + height);

    const QRect ink = DarkBounds(picture);
    QVERIFY(!ink.isEmpty());
    // 1500 twips is pixel 100; the first ink may lie up to two pixels to the right of it because
    // of the glyph's side bearing.
    QVERIFY2(ink.left() >= 100 && ink.left() <= 102, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() <= 100 + width / kTwipsPerScreenPixel,
             qPrintable(QString::number(ink.right())));
    // Capitals start a little below the top of the line, never above it.
    QVERIFY2(ink.top() > 100 && ink.top() < 100 + height / kTwipsPerScreenPixel / 3,
             qPrintable(QString::number(ink.top())));
    QVERIFY(ink.bottom() <= 100 + height / kTwipsPerScreenPixel);
}

void PainterSurfaceTest::textMeasuresAsArialAtEveryZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("screenDpi");
    // The preview draws 8 x zoom points on the zoomed page.
    QTest::newRow("screen 100%") << 1.0 << 96.0;
    QTest::newRow("screen 60%") << 0.6 << 96.0;
    QTest::newRow("screen 150%") << 1.5 << 96.0;
    // At 1440 dpi and zoom 1, one pixel is one twip, so TextWidth must equal Qt's own advance
    // exactly.
    QTest::newRow("a pixel a twip") << 1.0 << 1440.0;
}

void PainterSurfaceTest::textMeasuresAsArialAtEveryZoom() {
    QFETCH(double, zoom);
    QFETCH(double, screenDpi);
    QImage picture = NewPagePicture(kPage, zoom, screenDpi);
    PainterSurface surface(picture, ScaleOfPicture(picture, kPage));
    SurfaceFont font;
    // The font grows with the zoom, and the page's pixels per twip do too, so the widths in twips
    // stay those of Arial 8: about 429 twips within 1% and about 184 within 2%.
    font.points = 8 * zoom;
    surface.SetFont(font);

    const double width = surface.TextWidth("Page 1");
    QVERIFY2(std::abs(width - kPage1WidthTwips) < kPage1WidthTwips * 0.01,
             qPrintable(QString::number(width)));
    QVERIFY2(std::abs(surface.TextHeight("Wg") - kLineTwips) < kLineTwips * 0.02,
             qPrintable(QString::number(surface.TextHeight("Wg"))));
    if (screenDpi == 1440)
        QCOMPARE(
            width,
            QFontMetricsF(ToQFont(font), &picture).horizontalAdvance(QStringLiteral("Page 1")));
}

void PainterSurfaceTest::textWidthGrowsWithLength() {
    test::TempFolder folder;
    // The surface is used only to measure text; KillDoc at the end discards the document, so no
    // file is written.
    PdfSurface surface(PathOf(folder.File("widths.pdf")));
    double previous = 0;
    std::string text;
    for (int length = 1; length <= 5; ++length) {
        text += "W";
        const double width = surface.TextWidth(text);
        QVERIFY(width > previous);
        // Each "W" adds 1933 x 0.078125, about 151 twips, so five give about 755, within one twip.
        QVERIFY(std::abs(width - length * 1933 * kArial8Twips) < 1);  // "W" is 1933 units
        previous = width;
    }
    QCOMPARE(surface.TextWidth(""), 0.0);
    surface.KillDoc();
}

void PainterSurfaceTest::hatchKeepsScreenSpacingOnPaper() {
    test::TempFolder folder;
    const QString path = PathOf(folder.File("hatch.pdf"));
    {
        PdfSurface surface(path);
        surface.SetFill(FillStyle::Horizontal);
        surface.SetFillColor(0x0000FF);  // red
        // A one-inch to three-inch box, hatched horizontally in red (BgrColor 0x0000FF).
        surface.Line(1440, 1440, 4320, 4320, kBlack, LineShape::Box);
        surface.EndDoc();
    }
    test::RunTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path, PathOf(folder.File("hatch"))});
    const QImage page(PathOf(folder.File("hatch.png")));
    QVERIFY(!page.isNull());
    // At 96 dpi the box, inside margins of 360 twips, spans pixels 120 to 312.
    QList<int> lineStarts;
    bool previousRed = false;
    // Scans column 216 through the box's inside, recording each row where a red run begins.
    for (int y = 125; y < 308; ++y) {
        const QRgb pixel = page.pixel(216, y);
        const bool red = qRed(pixel) > 200 && qGreen(pixel) < 160;
        if (red && !previousRed) lineStarts << y;
        previousRed = red;
    }
    // The rows 125..307 hold about 22 lines; each one must begin 8 pixels after the previous one,
    // give or take a pixel.
    QVERIFY2(lineStarts.size() >= 20, qPrintable(QString::number(lineStarts.size())));
    for (qsizetype i = 1; i < lineStarts.size(); ++i)
        QVERIFY2(std::abs(lineStarts[i] - lineStarts[i - 1] - 8) <= 1,
                 qPrintable(QString::number(lineStarts[i])));
}

void PainterSurfaceTest::pdfDrawsWhatTheScreenDraws_data() {
    QTest::addColumn<QString>("scene");
    for (const char* scene : {"line", "box", "filled box", "hatched box", "filled circle",
                              "flat ellipse", "arc across zero", "pie", "bold underlined text"})
        QTest::newRow(scene) << QString::fromLatin1(scene);
}

// The PDF is written by its own surface, not by Qt's painter: every kind of
// drawing must land where the screen puts it.
void PainterSurfaceTest::pdfDrawsWhatTheScreenDraws() {
    QFETCH(QString, scene);
    test::TempFolder folder;
    const QString path = PathOf(folder.File("scene.pdf"));
    {
        PdfSurface pdf(path);
        DrawScene(pdf, scene);
        pdf.EndDoc();
    }
    test::RunTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path, PathOf(folder.File("scene"))});
    // The drawable page starts 360 twips, 24 pixels, into the paper.
    const QImage paper(PathOf(folder.File("scene.png")));
    QVERIFY(!paper.isNull());
    // A 480 x 480 pixel crop, 7200 twips square, cut from the drawable area.
    const QImage page = paper.copy(24, 24, 480, 480);
    // The screen page is given the PDF's drawable size in portrait, 11186 x 16118 twips, so both
    // drawings share one coordinate system.
    const QSizeF pageTwips(11186, 16118);
    QImage screen = NewPagePicture(pageTwips, 1.0);
    {
        PainterSurface surface(screen, ScaleOfPicture(screen, pageTwips));
        SurfaceFont font;
        surface.SetFont(font);
        DrawScene(surface, scene);
        surface.EndDoc();
    }
    // Inset by 4 pixels and ending at 473, so the two-pixel search stays inside the 480-pixel
    // crop.
    const QRect area(4, 4, 470, 470);
    const double pdfOnScreen = DarkShareMatched(page, screen, area);
    const double screenInPdf = DarkShareMatched(screen, page, area);
    // Both directions must match, so nothing is missing from the PDF and nothing extra appears in
    // it.
    QVERIFY2(pdfOnScreen > 0.95 && screenInPdf > 0.95,
             qPrintable(QStringLiteral("%1 %2").arg(pdfOnScreen).arg(screenInPdf)));
}

void PainterSurfaceTest::pdfPrinterPageIsPaperLessMargins_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // Landscape swaps the two sides of the same page.
    QTest::newRow("landscape") << true << 16118.0 << 11186.0;
    QTest::newRow("portrait") << false << 11186.0 << 16118.0;
}

void PainterSurfaceTest::pdfPrinterPageIsPaperLessMargins() {
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(double, height);
    test::TempFolder folder;
    PdfSurface surface(
        PathOf(folder.File("page.pdf")),
        PdfPrinterLayout(landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    // The surface's scale in twips must be the printer page, that is the paper less its margins,
    // for the chosen orientation.
    QCOMPARE(surface.ScaleWidth(), width);
    QCOMPARE(surface.ScaleHeight(), height);
    surface.KillDoc();
}

void PainterSurfaceTest::pdfHasPagesInOrderOnlyAfterEndDoc() {
    test::TempFolder folder;
    folder.Write("report.pdf", "an earlier report");
    const QString path = PathOf(folder.File("report.pdf"));
    {
        PdfSurface surface(path);
        DrawTwoPages(surface);
        // Until EndDoc, an earlier file with the same name is left exactly as it was.
        QCOMPARE(folder.Read("report.pdf"), std::string("an earlier report"));
        surface.EndDoc();
        QCOMPARE(surface.ErrorString(), QString());
    }
    // After EndDoc the folder holds exactly one file, with two pages, and pdffonts lists the
    // Liberation Sans face.
    QCOMPARE(FolderContents(folder), QStringList{QStringLiteral("report.pdf")});
    CheckTwoPages(path);
    const QString fonts = test::RunTool(QStringLiteral("pdffonts"), {path});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
}

// A font file cut to the glyphs printed: the printed characters keep their
// outlines, the rest of the font is gone, and the text reads back, code-page
// characters included.
void PainterSurfaceTest::pdfEmbedsOnlyTheGlyphsItPrints() {
    test::TempFolder folder;
    const QString path = PathOf(folder.File("few.pdf"));
    {
        PdfSurface surface(path);
        surface.SetCurrentX(900);
        surface.SetCurrentY(300);
        // Single-byte é and €; the bold " Müller" adds a second face, so exactly two embedded font
        // files are expected.
        surface.Print("Caf\xE9 \x80 12");
        SurfaceFont bold;
        bold.bold = true;
        surface.SetFont(bold);
        surface.Print(" M\xFCller");
        surface.EndDoc();
        QCOMPARE(surface.ErrorString(), QString());
    }
    const QStringList pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(QStringLiteral("Caf\u00E9 \u20AC 12 M\u00FCller")),
             qPrintable(pages[0]));

    const std::vector<QByteArray> fonts = test::EmbeddedFontFiles(path);
    QCOMPARE(fonts.size(), std::size_t(2));
    const qsizetype whole = LoadPdfFontFace(SurfaceFont{}, true).fontFile.size();
    const struct {
        QString printed;
        QString absent;
    } faces[] = {{QStringLiteral("Caf\u00E9\u20AC12"), QStringLiteral("ZQx\u00FC")},
                 {QStringLiteral("M\u00FCler"), QStringLiteral("Z\u00E9\u20AC1")}};
    for (std::size_t k = 0; k < fonts.size(); ++k) {
        // Each embedded face must be less than a tenth of the size of the whole regular face file.
        QVERIFY2(fonts[k].size() * 10 < whole,
                 qPrintable(QStringLiteral("%1 of %2 bytes").arg(fonts[k].size()).arg(whole)));
        QRawFont raw(fonts[k], 12);
        QVERIFY(raw.isValid());
        auto drawn = [&raw](QChar c) {
            const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
            // A character counts as present when it maps to a glyph other than 0 and that glyph
            // has an outline.
            return !glyph.isEmpty() && glyph[0] != 0 && !raw.pathForGlyph(glyph[0]).isEmpty();
        };
        for (QChar c : faces[k].printed) QVERIFY2(drawn(c), qPrintable(QString(c)));
        for (QChar c : faces[k].absent) QVERIFY2(!drawn(c), qPrintable(QString(c)));
    }
}

void PainterSurfaceTest::pdfIntoMissingFolderSaysWhy() {
    test::TempFolder folder;
    PdfSurface surface(PathOf(folder.File("missing/report.pdf")));
    DrawTwoPages(surface);
    surface.EndDoc();
    // EndDoc reports why it failed, and no file or folder is left in the parent folder.
    QVERIFY(!surface.ErrorString().isEmpty());
    QCOMPARE(FolderContents(folder), QStringList());
}

void PainterSurfaceTest::pdfOnAFullDiskSaysSoAndKeepsTheEarlierFile() {
    test::TempFolder folder;
    folder.Write("report.pdf", "an earlier report");
    QString error;
    {
        // Past this size every write fails as on a full disk, also for root.
        FileSizeLimit limit(2048);
        PdfSurface surface(PathOf(folder.File("report.pdf")));
        DrawTwoPages(surface);
        surface.EndDoc();
        error = surface.ErrorString();
    }
    // The error text must say that the disk is full; the earlier file must be left unchanged, with
    // no other file beside it.
    QVERIFY2(error.contains(QStringLiteral(": Disk full (")), qPrintable(error));
    QCOMPARE(FolderContents(folder), QStringList{QStringLiteral("report.pdf")});
    QCOMPARE(folder.Read("report.pdf"), std::string("an earlier report"));
}

void PainterSurfaceTest::pdfLeftUnfinishedLeavesNothing_data() {
    QTest::addColumn<bool>("kill");
    QTest::addColumn<bool>("earlier");
    // KillDoc then EndDoc, KillDoc over an existing file, and a surface destroyed with neither
    // call.
    QTest::newRow("KillDoc") << true << false;
    QTest::newRow("KillDoc over an earlier file") << true << true;
    QTest::newRow("dropped before EndDoc") << false << false;
}

void PainterSurfaceTest::pdfLeftUnfinishedLeavesNothing() {
    QFETCH(bool, kill);
    QFETCH(bool, earlier);
    test::TempFolder folder;
    if (earlier) folder.Write("report.pdf", "an earlier report");
    {
        PdfSurface surface(PathOf(folder.File("report.pdf")));
        DrawTwoPages(surface);
        if (kill) {
            surface.KillDoc();
            surface.EndDoc();  // the print job's cancel ends what it aborted
        }
    }
    // With an earlier file, only that file remains, unchanged; without one, the folder stays
    // empty.
    if (earlier) {
        QCOMPARE(FolderContents(folder), QStringList{QStringLiteral("report.pdf")});
        QCOMPARE(folder.Read("report.pdf"), std::string("an earlier report"));
    } else {
        QCOMPARE(FolderContents(folder), QStringList());
    }
}

void PainterSurfaceTest::printerPrintsPagesOrLeavesNothing_data() {
    QTest::addColumn<bool>("kill");
    QTest::newRow("EndDoc") << false;
    QTest::newRow("KillDoc") << true;
}

void PainterSurfaceTest::printerPrintsPagesOrLeavesNothing() {
    QFETCH(bool, kill);
    test::TempFolder folder;
    const QString path = PathOf(folder.File("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A QPrinter writing PDF in landscape, so the PrinterSurface must report the same page in
    // twips as a landscape PdfSurface.
    QVERIFY(printer.setPageLayout(PdfPrinterLayout(QPageLayout::Landscape)));
    {
        PrinterSurface surface(printer);
        QCOMPARE(surface.ScaleWidth(), 16118.0);
        QCOMPARE(surface.ScaleHeight(), 11186.0);
        DrawTwoPages(surface);
        // KillDoc before EndDoc must leave no file at all; otherwise the two pages must read back
        // in order.
        if (kill) surface.KillDoc();
        surface.EndDoc();
    }
    if (kill) {
        QCOMPARE(FolderContents(folder), QStringList());
    } else {
        CheckTwoPages(path);
    }
}

}  // namespace quaymark

// Creates the application and runs every slot with its data rows; the moc include is needed for
// the Q_OBJECT class in this .cpp file.
QTEST_MAIN(quaymark::PainterSurfaceTest)
#include "painter_surface_test.moc"
