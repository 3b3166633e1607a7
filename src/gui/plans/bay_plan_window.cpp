/*
 * Shows one bay entry of the plan at a time. The constructor builds the controls, reads the
 * remembered settings, sorts the store by bay, builds the entries and lists, and then selects a
 * first entry. A change of bay, side or colour goes through FillAndDraw, which refills m_grid for
 * the shown entry and side and redraws; a zoom change only redraws. m_busy keeps FillAndDraw idle
 * until the entries exist. Right clicks are mapped back through m_grid to the container under
 * them. Print and PDF build a report from the print dialog's choice, and done writes the zoom,
 * colour and side settings.
 */
#include "gui/plans/bay_plan_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/container_window.h"
#include "gui/common/message_boxes.h"
#include "gui/common/report_window_parts.h"
#include "gui/plans/bay_print_dialog.h"
#include "gui/plans/legend_window.h"
#include "gui/plans/plan_picture.h"
#include "gui/preview/zoom_box.h"
#include "platform/numbers.h"
#include "platform/remembered_setting.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 640;

// What the window remembers between openings.
constexpr TextSetting kZoomSetting{"Config", "BayPlanZoom", "60", 10};
// The default 1 is the first colour criterion, since item 0 of the colour combo is No Colors.
constexpr NumberSetting kColourSetting{"Config", "BayPlanItem", 1};
// The default 0 is the first side item, On Deck.
constexpr NumberSetting kSideSetting{"Config", "BayPlanDeck", 0};

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A remembered index, or beyond when it is not one of count.
int IndexIn(int value, int count, int beyond) {
    // For example, a remembered colour 9 with 5 combo items gives beyond.
    return value >= 0 && value < count ? value : beyond;
}

}  // namespace

BayPlanWindow::BayPlanWindow(PlanWindowServices services, const std::string& bayFilter,
                             QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_colours(LoadColourTable(services.workspace.settings)),
      m_picture(new PlanPicture),
      m_controls(NewControls()) {
    setWindowTitle(tr("Bay Plan"));
    setSizeGripEnabled(true);
    resize(kFirstWidth, kFirstHeight);
    // Below this the plan has no room left under the button bar.
    setMinimumSize(kPlanWindowLeastWidth, kPlanWindowLeastHeight);
    LayOut();
    // ReadSettings runs while m_busy is still true, so the combo changes it makes draw nothing
    // yet.
    ReadSettings();
    CargoStore& store = services.workspace.store;
    m_values = CriterionValues(store);
    // The entries and every drawing walk the containers in bay order, asked
    // for here whatever order the colour ranks left.
    SortByBay(store);
    m_entries = BuildBayEntries(store);
    m_lists = ComputeBayPlanLists(store);
    // The first addItem moves the bay combo from -1 to 0 and fires refill; m_busy, still true
    // here, stops that draw.
    for (const BayEntry& entry : m_entries) m_controls.bay->addItem(FromCodePage(entry.text));
    m_busy = false;
    // Only now can FillAndDraw draw, and SelectFirstEntry makes sure it runs once.
    SelectFirstEntry(bayFilter);
}

BayPlanWindow::Controls BayPlanWindow::NewControls() {
    Controls c{new QComboBox,
               new QComboBox,
               new QComboBox,
               new QComboBox,
               Button(QStringLiteral("<"), QStringLiteral("cmdPrevious")),
               Button(QStringLiteral(">"), QStringLiteral("cmdNext")),
               Button(tr("&Legend"), QStringLiteral("cmdLegend")),
               Button(tr("&Print"), QStringLiteral("cmdPrint")),
               Button(tr("Save as P&DF"), QStringLiteral("cmdSavePdf")),
               Button(tr("&Close"), QStringLiteral("cmdClose"))};
    c.bay->setObjectName(QStringLiteral("cmbBay"));
    c.side->setObjectName(QStringLiteral("cmbDeck"));
    // ShownView casts this index to BaySide, so the item order must match that enum.
    c.side->addItems({tr("On Deck"), tr("In Hold")});
    c.colour->setObjectName(QStringLiteral("cmbColor"));
    // The criterion index is the combo index minus 1, so No Colors gives -1 and item 1 gives
    // criterion 0.
    c.colour->addItem(QStringLiteral("No Colors"));
    for (const ColourCriterion& criterion : kColourCriteria)
        c.colour->addItem(FromCodePage(criterion.text));
    SetUpZoomBox(*c.zoom);
    c.previous->setToolTip(tr("Previous bay"));
    c.next->setToolTip(tr("Next bay"));
    c.bay->setToolTip(tr("Bay"));
    c.side->setToolTip(tr("On deck or in hold"));
    c.colour->setToolTip(tr("Colour the containers by"));
    c.zoom->setToolTip(tr("Zoom"));

    // Bay, side and colour all refill the grid, while zoom goes to ApplyZoom, which only redraws.
    const auto refill = [this] { FillAndDraw(); };
    connect(c.bay, &QComboBox::currentIndexChanged, this, refill);
    connect(c.side, &QComboBox::currentIndexChanged, this, refill);
    connect(c.colour, &QComboBox::currentIndexChanged, this, refill);
    OnZoomChosen(*c.zoom, *this, [this](double zoom) { ApplyZoom(zoom); });
    // At the first or last entry these steps are blocked, because FillAndDraw disables the button
    // there.
    connect(c.previous, &QPushButton::clicked, this,
            [this] { m_controls.bay->setCurrentIndex(m_controls.bay->currentIndex() - 1); });
    connect(c.next, &QPushButton::clicked, this,
            [this] { m_controls.bay->setCurrentIndex(m_controls.bay->currentIndex() + 1); });
    connect(c.legend, &QPushButton::clicked, this, &BayPlanWindow::ShowLegend);
    connect(c.print, &QPushButton::clicked, this, &BayPlanWindow::Print);
    connect(c.savePdf, &QPushButton::clicked, this, &BayPlanWindow::SavePdf);
    connect(c.close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_picture, &PlanPicture::RightClicked, this,
            [this](QPointF at, QPoint global) { DescribeAt(at.x(), at.y(), global); });
    return c;
}

void BayPlanWindow::LayOut() {
    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_controls.previous, m_controls.bay, m_controls.next, m_controls.side,
             m_controls.colour, m_controls.zoom, m_controls.legend})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(m_controls.print);
    bar->addWidget(m_controls.savePdf);
    bar->addWidget(m_controls.close);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 4, 0, 0);
    window->addLayout(bar);
    window->addWidget(m_picture, 1);
}

void BayPlanWindow::ReadSettings() {
    const Workspace& ws = m_services.workspace;
    m_controls.zoom->setEditText(ReadPlanZoom(ws, kZoomSetting));
    // The zoom percentage becomes a factor; for example, "60" gives 0.6.
    m_zoom = ZoomPercent(m_controls.zoom->currentText()) / 100.0;
    m_controls.colour->setCurrentIndex(
        IndexIn(kColourSetting.Read(ws.settings), m_controls.colour->count(), 0));
    // The side combo has two items, so any remembered value outside 0..1 falls back to 0.
    m_controls.side->setCurrentIndex(IndexIn(kSideSetting.Read(ws.settings), 2, 0));
}

void BayPlanWindow::SelectFirstEntry(const std::string& bayFilter) {
    int first = 0;
    // Takes the first entry whose text contains the filter; if none does, entry 0 is shown.
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        if (m_entries[e].text.find(bayFilter) != std::string::npos) {
            first = static_cast<int>(e);
            break;
        }
    }
    // If the combo already sits on that entry, setCurrentIndex raises no change signal, so the
    // entry is drawn directly.
    if (m_controls.bay->currentIndex() == first)
        FillAndDraw();
    else
        m_controls.bay->setCurrentIndex(first);
}

BayPlanView BayPlanWindow::ShownView() const {
    const int entry = m_controls.bay->currentIndex();
    // With no current entry (-1), the view's entry text is empty.
    return {entry >= 0 ? m_entries[static_cast<std::size_t>(entry)].text : std::string(),
            static_cast<BaySide>(m_controls.side->currentIndex()),
            m_controls.colour->currentIndex() - 1};
}

PlanPageContext BayPlanWindow::Context(bool screen) const {
    return {
        m_services.workspace.store, m_colours, m_values, PlanHeaderTextsNow(m_services.workspace),
        screen ? m_zoom : 1,        screen};
}

void BayPlanWindow::FillAndDraw() {
    // Does nothing during construction or when the plan has no bay entries.
    if (m_busy || m_entries.empty()) return;
    const int entry = m_controls.bay->currentIndex();
    const BayPlanView view = ShownView();
    m_grid = FillEntrySide(m_services.workspace.store, m_lists, m_entries, entry, view.side,
                           view.criterion, &m_values);
    // For example, with 10 entries, entry 0 disables previous and entry 9 disables next.
    m_controls.previous->setEnabled(entry > 0);
    m_controls.next->setEnabled(entry + 1 < static_cast<int>(m_entries.size()));
    Draw();
}

void BayPlanWindow::Draw() {
    const BayPlanView view = ShownView();
    // The screen report holds only the current entry and only the shown side.
    BayPlanReport report(Context(true), m_lists, m_entries, {m_controls.bay->currentIndex()},
                         view.side == BaySide::Deck ? BaySides::DeckOnly : BaySides::HoldOnly,
                         view.criterion);
    m_picture->Show(report, 1, m_zoom);
}

void BayPlanWindow::ApplyZoom(double zoom) {
    // An unchanged zoom skips the redraw.
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    Draw();
}

void BayPlanWindow::DescribeAt(double xTwips, double yTwips, QPoint globalPosition) {
    const QSizeF page = PlanPageTwips();
    // The click is placed in a page geometry built from the shown grid's rows and tiers and the
    // plan page size.
    const BayPlace place =
        BayPlaceAt(BayPageGeometryOf(m_grid.Rows(), m_grid.Tiers(), page.width(), page.height()),
                   xTwips, yTwips);
    // Row 0 means the click hit no slot.
    if (place.row == 0) return;
    const BayCell& cell = m_grid.At(place.row, place.tier);
    // An occupant of 0 or less means the slot is empty.
    if (cell.occupant <= 0) return;
    // A single unit opens its container window; two or more units in one slot get a message with
    // their count and the slot's first text line.
    if (cell.units == 1) {
        ShowContainer(this, m_services.workspace.store, m_services.workspace.reference,
                      cell.occupant, globalPosition);
        return;
    }
    const QString text = tr("There are %1 units stored in slot %2\r\n\r\nThere are at least two "
                            "possibilities:\r\n1. Flat platform in sendwich stow.\r\n2. Error in "
                            "BAPLI file.")
                             .arg(cell.units)
                             .arg(FromCodePage(cell.lines[0]));
    m_services.boxes.ShowMessage(this, MessageKind::Information, windowTitle(), text);
}

void BayPlanWindow::ShowLegend() {
    // The legend opens just below the bottom-left corner of the Legend button.
    const QPoint under = m_controls.legend->mapToGlobal(QPoint(0, m_controls.legend->height()));
    // Uses the same criterion index as the drawing, so No Colors passes -1.
    ShowLegendWindow(this, {m_values, m_colours, m_controls.colour->currentIndex() - 1, false},
                     under);
}

void BayPlanWindow::Print() {
    BayPrintDialog dialog(m_entries, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const BayPlanView view = ShownView();
    // The dialog is given the shown entry and side for its "currently displayed" option.
    const BayPrintChoice choice = dialog.Choice(m_controls.bay->currentIndex(), view.side);
    BayPlanReport report(Context(false), m_lists, m_entries, choice.entries, choice.sides,
                         view.criterion);
    // The use is counted only when PrintPlan returns true.
    if (PrintPlan(this, m_services, report, tr("Printing bay : ") + FromCodePage(view.entry)))
        m_services.workspace.settings.CountUse("PrintBay");
}

void BayPlanWindow::SavePdf() {
    BayPrintDialog dialog(m_entries, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const BayPlanView view = ShownView();
    const BayPrintChoice choice = dialog.Choice(m_controls.bay->currentIndex(), view.side);
    BayPlanReport report(Context(false), m_lists, m_entries, choice.entries, choice.sides,
                         view.criterion);
    // Builds the same report as Print but counts no use.
    SavePlanPdf(this, m_services, report);
}

void BayPlanWindow::done(int result) {
    // Runs on every way of closing. A failed save is shown as a warning, and the window still
    // closes.
    const SettingsSave save = m_services.workspace.settings.Edit([this](SettingsEditor& editor) {
        kZoomSetting.Write(editor, ToCodePage(m_controls.zoom->currentText()));
        kColourSetting.Write(editor, m_controls.colour->currentIndex());
        kSideSetting.Write(editor, m_controls.side->currentIndex());
    });
    if (!save.Ok())
        m_services.boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("Quaymark"),
                                     FromCodePage(save.error));
    QDialog::done(result);
}

}  // namespace quaymark
