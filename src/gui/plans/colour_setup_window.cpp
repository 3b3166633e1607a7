/*
 * Edits a working copy of the colour table loaded from the settings. The swatch list, the pattern
 * samples and the palette are labels holding pictures. eventFilter turns presses on them into a
 * chosen entry, a chosen pattern or a new colour, converting swatch and pattern clicks from label
 * pixels into the twips those pictures were drawn in. A palette press or the colour picker
 * replaces the chosen entry with the colour plus the current pattern. Nothing reaches the settings
 * until Save, and Cancel drops the edits.
 */
#include "gui/plans/colour_setup_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/plans/plan_picture.h"
#include "plans/colour_setup_drawing.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr double kSwatchWidthTwips = 2600;
constexpr double kPatternWidthTwips = 2700;
constexpr double kPatternHeightTwips = 1330;
constexpr int kPaletteWidth = 256;
constexpr int kPaletteHeight = 160;

QPushButton* Button(const QString& text) {
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

// Hues across, from white at the top through the full colour to black.
QImage NewPalette() {
    QImage palette(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int x = 0; x < kPaletteWidth; ++x) {
        for (int y = 0; y < kPaletteHeight; ++y) {
            const double lightness = 1.0 - static_cast<double>(y) / (kPaletteHeight - 1);
            palette.setPixelColor(x, y,
                                  QColor::fromHslF(static_cast<float>(x) / kPaletteWidth, 1.0f,
                                                   static_cast<float>(lightness)));
        }
    }
    return palette;
}

QPointF TwipsOf(const QLabel& label, QSizeF twips, QPointF pixel) {
    // Scales by the label's size; for example, a click at 100 px in a 200 px wide label over 2600
    // twips gives 1300 twips.
    return {pixel.x() / label.width() * twips.width(), pixel.y() / label.height() * twips.height()};
}

BgrColor Bgr(const QColor& colour) {
    // Packs red in the low byte, green in the next byte and blue in the third byte.
    return static_cast<BgrColor>(colour.red()) | static_cast<BgrColor>(colour.green()) << 8 |
           static_cast<BgrColor>(colour.blue()) << 16;
}

}  // namespace

ColourSetupWindow::ColourSetupWindow(PlanWindowServices services, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_table(LoadColourTable(services.workspace.settings)),
      m_palette(NewPalette()),
      m_controls(NewControls()) {
    setWindowTitle(tr("Color Set up"));
    LayOut();
    DrawSwatches();
    DrawPatterns();
}

ColourSetupWindow::Controls ColourSetupWindow::NewControls() {
    Controls c{new QLabel,
               new QLabel,
               new QLabel,
               new QLabel(QStringLiteral("Quaymark")),
               Button(tr("&MoreColors")),
               Button(tr("&Default")),
               Button(tr("&Save")),
               Button(tr("&Cancel"))};
    c.swatches->setObjectName(QStringLiteral("picColors"));
    c.patterns->setObjectName(QStringLiteral("picPatern"));
    c.palette->setObjectName(QStringLiteral("picPalette"));
    c.palette->setPixmap(QPixmap::fromImage(m_palette));
    // Mouse tracking lets move events reach the filter without a button held, for the live sample.
    c.palette->setMouseTracking(true);
    c.sample->setAlignment(Qt::AlignCenter);
    c.sample->setMinimumHeight(24);
    // The window filters the three labels' events itself; see eventFilter.
    for (QLabel* label : {c.swatches, c.patterns, c.palette}) label->installEventFilter(this);
    connect(c.moreColours, &QPushButton::clicked, this, &ColourSetupWindow::MoreColours);
    connect(c.defaults, &QPushButton::clicked, this, &ColourSetupWindow::Defaults);
    connect(c.save, &QPushButton::clicked, this, &ColourSetupWindow::Save);
    connect(c.cancel, &QPushButton::clicked, this, &QDialog::reject);
    return c;
}

void ColourSetupWindow::LayOut() {
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_controls.swatches);
    scroll->setMinimumWidth(200);
    auto* right = new QVBoxLayout;
    right->addWidget(m_controls.palette);
    right->addWidget(m_controls.sample);
    right->addWidget(m_controls.patterns);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {m_controls.moreColours, m_controls.defaults, m_controls.save, m_controls.cancel})
        buttons->addWidget(b);
    right->addLayout(buttons);
    right->addStretch(1);
    auto* window = new QHBoxLayout(this);
    window->addWidget(scroll, 1);
    window->addLayout(right);
    resize(560, 420);
}

void ColourSetupWindow::DrawSwatches() {
    m_controls.swatches->setPixmap(
        TwipPicture(QSizeF(kSwatchWidthTwips, kSwatchListHeight),
                    [this](Surface& s) { DrawColourSwatches(s, m_table, m_entry); }));
    // Sizing the label to its picture lets the scroll area scroll it and keeps TwipsOf's scaling
    // matched to the drawing.
    m_controls.swatches->adjustSize();
}

void ColourSetupWindow::DrawPatterns() {
    m_controls.patterns->setPixmap(
        TwipPicture(QSizeF(kPatternWidthTwips, kPatternHeightTwips),
                    [this](Surface& s) { DrawPatternSamples(s, m_pattern); }));
}

void ColourSetupWindow::SetEntry(const ColourEntry& entry) {
    // Replaces the whole selected entry, both colour and pattern, in the working table.
    m_table[static_cast<std::size_t>(m_entry)] = entry;
    DrawSwatches();
}

void ColourSetupWindow::ClickSwatch(double x, double y) {
    const int entry = SwatchAt(x, y);
    // A click off every swatch keeps the current selection.
    if (entry < 0) return;
    m_entry = entry;
    DrawSwatches();
}

void ColourSetupWindow::ClickPattern(double x, double y) {
    m_pattern = PatternAt(x, y);
    DrawPatterns();
}

void ColourSetupWindow::ClickPalette(QPoint pixel) {
    // Presses outside the image, where the label is larger than the palette, are ignored.
    if (!m_palette.valid(pixel)) return;
    SetEntry({Bgr(m_palette.pixelColor(pixel)), m_pattern});
}

void ColourSetupWindow::MoreColours() {
    const std::optional<BgrColor> chosen =
        m_services.colours.Pick(this, m_table[static_cast<std::size_t>(m_entry)].colour);
    // An empty result from the picker leaves the entry unchanged.
    if (chosen) SetEntry({*chosen, m_pattern});
}

void ColourSetupWindow::Defaults() {
    // Resets only the working copy; the settings still need Save.
    m_table = DefaultColourTable();
    DrawSwatches();
}

void ColourSetupWindow::Save() {
    const SettingsSave save = SaveColourTable(m_services.workspace.settings, m_table);
    if (!save.Ok())
        m_services.boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("Quaymark"),
                                     FromCodePage(save.error));
    // Closes even after a failed save, once the warning has been shown.
    accept();
}

bool ColourSetupWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool move = event->type() == QEvent::MouseMove;
    if (!press && !move) return QDialog::eventFilter(watched, event);
    // The cast holds because only press and move events reach this line.
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    if (watched == m_controls.palette) {
        const QPoint pixel = at.toPoint();
        if (press) ClickPalette(pixel);
        if (move && m_palette.valid(pixel))
            m_controls.sample->setStyleSheet(
                QStringLiteral("background-color: %1;").arg(m_palette.pixelColor(pixel).name()));
        // Palette presses are consumed, while moves return false and go on to the label.
        return press;
    }
    // On the swatches and patterns only presses matter.
    if (!press) return QDialog::eventFilter(watched, event);
    if (watched == m_controls.swatches) {
        const QPointF t =
            TwipsOf(*m_controls.swatches, QSizeF(kSwatchWidthTwips, kSwatchListHeight), at);
        ClickSwatch(t.x(), t.y());
        return true;
    }
    if (watched == m_controls.patterns) {
        const QPointF t =
            TwipsOf(*m_controls.patterns, QSizeF(kPatternWidthTwips, kPatternHeightTwips), at);
        ClickPattern(t.x(), t.y());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ColourSetupWindow::keyPressEvent(QKeyEvent* event) {
    // Up and Down move the selection within 0..kColourCount-1 and redraw; any other key gets the
    // dialog's default handling.
    if (event->key() == Qt::Key_Up && m_entry > 0) {
        --m_entry;
        DrawSwatches();
    } else if (event->key() == Qt::Key_Down && m_entry + 1 < kColourCount) {
        ++m_entry;
        DrawSwatches();
    } else {
        QDialog::keyPressEvent(event);
    }
}

}  // namespace quaymark
