/*
 * Runs the Bay Plan dialog, which shows one bay at a time from the store's entries, optionally
 * narrowed by the filter, and prints or saves every offered bay. The constructor computes the
 * selection lists, sorts the store by bay and builds the entries. BuildSelector then fills the bay
 * box with the offered entries, and each change of bay, grid or zoom redraws one entry through a
 * fresh SelectionPlanReport. Three labels hold the grid, selected and not-selected colours, which
 * are changed by click and kept in m_look. m_busy keeps BuildSelector and Draw idle while the
 * window is set up or the box is refilled.
 */
#include "gui/plans/selection_plan_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/common/report_window_parts.h"
#include "gui/plans/plan_picture.h"
#include "gui/preview/zoom_box.h"
#include "platform/numbers.h"
#include "platform/remembered_setting.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 640;
// What the window remembers between openings; the colours of the grid, the
// selected and the other slots, in that order.
constexpr TextSetting kZoomSetting{"Config", "BayPrintZoom", "60", 10};
constexpr FlagSetting kGridSetting{"Config", "BayPrintGrid", true, 12};
constexpr FlagSetting kApplyFilterSetting{"Config", "BayPrintFilter", false, 12};
// Each fallback is also the colour that a right click on the matching label restores.
constexpr std::array<NumberSetting, 3> kColourSettings{
    NumberSetting{"Config", "BPGridCol", 15724527, 12}, NumberSetting{"Config", "BPSelCol", 0, 12},
    NumberSetting{"Config", "BPNoSelCol", 6250335, 12}};

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Turns a BgrColor into CSS #rrggbb, taking red from the low byte first, so 0x0000FF becomes
// #ff0000.
QString CssColour(BgrColor colour) {
    return QStringLiteral("#%1%2%3")
        .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

// m_colours is the default table here, not one read from the settings.
SelectionPlanWindow::SelectionPlanWindow(PlanWindowServices services, bool filtered,
                                         std::string filterCaption, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_colours(DefaultColourTable()),
      m_picture(new PlanPicture),
      m_controls(NewControls()) {
    setWindowTitle(tr("Bay Plan"));
    setSizeGripEnabled(true);
    resize(kFirstWidth, kFirstHeight);
    // Below this the plan has no room left under the button bar.
    setMinimumSize(kPlanWindowLeastWidth, kPlanWindowLeastHeight);
    LayOut();
    ReadSettings();
    // The filter caption reaches every report through m_look.
    m_look.filterCaption = std::move(filterCaption);
    // Apply filter can be ticked only when the window was opened with a filter.
    m_controls.applyFilter->setEnabled(filtered);
    CargoStore& store = services.workspace.store;
    // The selection lists are computed before the store is sorted; the bay entries are then built
    // from the sorted store.
    m_lists = ComputeSelectionLists(store);
    SortByBay(store);
    m_entries = BuildBayEntries(store);
    // m_busy is cleared just before BuildSelector, which returns at once while it is set.
    m_busy = false;
    BuildSelector();
}

SelectionPlanWindow::Controls SelectionPlanWindow::NewControls() {
    // Controls is filled in member order; the three colour labels show G, S and N.
    Controls c{new QComboBox,
               Button(QStringLiteral("<"), QStringLiteral("cmdPrevious")),
               Button(QStringLiteral(">"), QStringLiteral("cmdNext")),
               new QLabel,
               new QCheckBox(tr("&Apply filter")),
               new QCheckBox(tr("Show &Grid")),
               {new QLabel(QStringLiteral("G")), new QLabel(QStringLiteral("S")),
                new QLabel(QStringLiteral("N"))},
               new QComboBox,
               Button(tr("&Print"), QStringLiteral("cmdPrint")),
               Button(tr("Save as P&DF"), QStringLiteral("cmdSavePdf")),
               Button(tr("&Close"), QStringLiteral("cmdClose"))};
    c.bay->setObjectName(QStringLiteral("cmbBay"));
    c.pages->setObjectName(QStringLiteral("lblLeg"));
    c.applyFilter->setObjectName(QStringLiteral("chkFilter"));
    c.grid->setObjectName(QStringLiteral("chkGrid"));
    const std::array<QString, 3> tips{tr("Grid color"), tr("Selected container"),
                                      tr("Not selected container")};
    for (std::size_t k = 0; k < 3; ++k) {
        c.colours[k]->setToolTip(tips[k]);
        c.colours[k]->setAlignment(Qt::AlignCenter);
        c.colours[k]->setMinimumWidth(24);
        // The dialog filters the labels' mouse presses so it can change their colours.
        c.colours[k]->installEventFilter(this);
    }
    SetUpZoomBox(*c.zoom);
    c.previous->setToolTip(tr("Previous bay"));
    c.next->setToolTip(tr("Next bay"));
    c.bay->setToolTip(tr("Bay"));
    c.zoom->setToolTip(tr("Zoom"));

    // Previous is enabled from the second row on, and Next up to the second-to-last row. With no
    // rows both end disabled, and Draw returns on index -1.
    connect(c.bay, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_controls.previous->setEnabled(index > 0);
        m_controls.next->setEnabled(index + 1 < m_controls.bay->count());
        Draw();
    });
    // Toggling the filter refills the bay box instead of only redrawing.
    connect(c.applyFilter, &QCheckBox::toggled, this, [this] { BuildSelector(); });
    connect(c.grid, &QCheckBox::toggled, this, [this] { Draw(); });
    OnZoomChosen(*c.zoom, *this, [this](double zoom) { ApplyZoom(zoom); });
    connect(c.previous, &QPushButton::clicked, this,
            [this] { m_controls.bay->setCurrentIndex(m_controls.bay->currentIndex() - 1); });
    connect(c.next, &QPushButton::clicked, this,
            [this] { m_controls.bay->setCurrentIndex(m_controls.bay->currentIndex() + 1); });
    connect(c.print, &QPushButton::clicked, this, &SelectionPlanWindow::Print);
    connect(c.savePdf, &QPushButton::clicked, this, &SelectionPlanWindow::SavePdf);
    connect(c.close, &QPushButton::clicked, this, &QDialog::reject);
    return c;
}

void SelectionPlanWindow::LayOut() {
    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_controls.previous, m_controls.bay, m_controls.next,
                                         m_controls.pages, m_controls.applyFilter, m_controls.grid})
        bar->addWidget(w);
    for (QLabel* label : m_controls.colours) bar->addWidget(label);
    bar->addWidget(m_controls.zoom);
    bar->addStretch(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_controls.print, m_controls.savePdf, m_controls.close})
        bar->addWidget(w);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 4, 0, 0);
    window->addLayout(bar);
    window->addWidget(m_picture, 1);
}

void SelectionPlanWindow::ReadSettings() {
    const Settings& settings = m_services.workspace.settings;
    m_controls.zoom->setEditText(ReadPlanZoom(m_services.workspace, kZoomSetting));
    m_zoom = ZoomPercent(m_controls.zoom->currentText()) / 100.0;
    // Setting the grid flag fires toggled, but Draw returns while m_busy is set.
    m_controls.grid->setChecked(kGridSetting.Read(settings));
    // Only the low 24 bits are kept, which are the three colour bytes.
    for (int k = 0; k < 3; ++k)
        ColourOf(k) =
            static_cast<BgrColor>(kColourSettings[static_cast<std::size_t>(k)].Read(settings)) &
            0xFFFFFF;
    PaintColourLabels();
}

BgrColor& SelectionPlanWindow::ColourOf(int k) {
    // k 0 is the grid, 1 the selected slots and any other k the other slots. The returned
    // reference lets callers assign the colour in place.
    return k == 0   ? m_look.colours.grid
           : k == 1 ? m_look.colours.selected
                    : m_look.colours.notSelected;
}

void SelectionPlanWindow::PaintColourLabels() {
    for (int k = 0; k < 3; ++k) {
        const BgrColor colour = ColourOf(k);
        // The letter is drawn in the 24-bit complement of the background, so black 0x000000 gets
        // white 0xFFFFFF text.
        m_controls.colours[static_cast<std::size_t>(k)]->setStyleSheet(
            QStringLiteral("background-color: %1; color: %2;")
                .arg(CssColour(colour), CssColour(~colour & 0xFFFFFF)));
    }
}

void SelectionPlanWindow::BuildSelector() {
    if (m_busy) return;
    m_look.applyFilter = m_controls.applyFilter->isChecked();
    m_offered = FilteredEntries(m_services.workspace.store, m_entries, m_look.applyFilter);
    // While the box is cleared and refilled, its index signals reach Draw with m_busy set and do
    // nothing.
    m_busy = true;
    m_controls.bay->clear();
    for (int e : m_offered)
        m_controls.bay->addItem(FromCodePage(m_entries[static_cast<std::size_t>(e)].text));
    m_busy = false;
    // Shows the offered entries against all entries, for example "4/12 pages".
    m_controls.pages->setText(tr("%1/%2 pages").arg(m_offered.size()).arg(m_entries.size()));
    // Adding the first row already set the index to 0 while m_busy was set. Passing through -1
    // makes the final 0 emit currentIndexChanged again with m_busy clear, so the buttons are set
    // and the bay is drawn.
    m_controls.bay->setCurrentIndex(-1);
    m_controls.bay->setCurrentIndex(m_offered.empty() ? -1 : 0);
}

PlanPageContext SelectionPlanWindow::Context(bool screen) const {
    return {
        m_services.workspace.store, m_colours, m_values, PlanHeaderTextsNow(m_services.workspace),
        screen ? m_zoom : 1,        screen};
}

void SelectionPlanWindow::Draw() {
    const int index = m_controls.bay->currentIndex();
    // There is nothing to draw while busy or when the filter leaves no bay.
    if (m_busy || index < 0) return;
    m_look.grid = m_controls.grid->isChecked();
    // The report gets only the shown entry, so its single page is page 1.
    SelectionPlanReport report(Context(true), m_lists, m_look, m_entries,
                               {m_offered[static_cast<std::size_t>(index)]});
    m_picture->Show(report, 1, m_zoom);
}

void SelectionPlanWindow::ApplyZoom(double zoom) {
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    Draw();
}

void SelectionPlanWindow::ClickColour(int k, bool right) {
    if (right) {
        // A right click restores the setting's fallback colour without asking.
        ColourOf(k) = static_cast<BgrColor>(kColourSettings[static_cast<std::size_t>(k)].fallback);
    } else {
        const std::optional<BgrColor> chosen = m_services.colours.Pick(this, ColourOf(k));
        // Cancelling the picker leaves both the colour and the picture unchanged.
        if (!chosen) return;
        ColourOf(k) = *chosen;
    }
    PaintColourLabels();
    Draw();
}

bool SelectionPlanWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < 3; ++k) {
            if (watched != m_controls.colours[static_cast<std::size_t>(k)]) continue;
            // Any button other than the right one opens the picker; the press is consumed either
            // way.
            ClickColour(k, static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SelectionPlanWindow::Print() {
    // Printing and PDF take every offered entry, not only the one shown.
    SelectionPlanReport report(Context(false), m_lists, m_look, m_entries, m_offered);
    PrintPlan(this, m_services, report, tr("Printing bay plan"));
}

void SelectionPlanWindow::SavePdf() {
    SelectionPlanReport report(Context(false), m_lists, m_look, m_entries, m_offered);
    SavePlanPdf(this, m_services, report);
}

void SelectionPlanWindow::done(int result) {
    // The settings are written on every close; each colour is stored as the int of its 24-bit
    // value.
    const SettingsSave save = m_services.workspace.settings.Edit([this](SettingsEditor& editor) {
        kZoomSetting.Write(editor, ToCodePage(m_controls.zoom->currentText()));
        kGridSetting.Write(editor, m_controls.grid->isChecked());
        kApplyFilterSetting.Write(editor, m_controls.applyFilter->isChecked());
        for (int k = 0; k < 3; ++k)
            kColourSettings[static_cast<std::size_t>(k)].Write(editor,
                                                               static_cast<int>(ColourOf(k)));
    });
    // A failed settings write only warns; the window still closes.
    if (!save.Ok())
        m_services.boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("Quaymark"),
                                     FromCodePage(save.error));
    QDialog::done(result);
}

}  // namespace quaymark
