/*
 * Runs the Full Bay Plan dialog. It loads the colour table, then builds the criterion values and
 * the page layout from the workspace store. It redraws the current page whenever the colour
 * criterion, the colour or grid box, the zoom or the page changes. Every redraw, print and PDF
 * builds a fresh FullPlanReport from Context and Look, using the window's zoom on screen and 1 on
 * paper. m_busy stays set until the layout and values exist, so signals fired while the settings
 * are read draw nothing. The zoom, the criterion row and the use-colours choice are read at
 * opening and written back whenever the dialog closes.
 */
#include "gui/plans/full_plan_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/common/report_window_parts.h"
#include "gui/plans/legend_window.h"
#include "gui/plans/plan_picture.h"
#include "gui/preview/zoom_box.h"
#include "platform/remembered_setting.h"
#include "render/picture_file.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// The size the window opens at, in pixels; the user may then drag it down to the least plan window
// size.
constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 640;
// What the window remembers between openings.
constexpr TextSetting kZoomSetting{"Config", "BayFullZoom", "60", 10};
// The chosen row of the colour criterion box, and whether the plan is drawn in colour.
constexpr NumberSetting kColourSetting{"Config", "BayFullItem", 0};
constexpr FlagSetting kUseColoursSetting{"Config", "BayFullUseColors", false};
constexpr std::string_view kBitmapFilter = "Windows Bitmap (*.Bmp)|*.Bmp";

// A named button that does not become the dialog's default when it takes focus.
QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// m_picture is created before m_controls, in the order the members are declared, so LayOut can
// place both.
FullPlanWindow::FullPlanWindow(PlanWindowServices services, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_colours(LoadColourTable(services.workspace.settings)),
      m_picture(new PlanPicture),
      m_controls(NewControls()) {
    setWindowTitle(tr("Full Bay Plan"));
    setSizeGripEnabled(true);
    resize(kFirstWidth, kFirstHeight);
    // Below this the plan has no room left under the button bar.
    setMinimumSize(kPlanWindowLeastWidth, kPlanWindowLeastHeight);
    LayOut();
    ReadSettings();
    m_values = CriterionValues(services.workspace.store);
    // The layout asks for the bay order its pages walk, after the colour ranks.
    m_layout = BuildFullPlanLayout(services.workspace.store);
    // With a single page, Previous and Next stay disabled; ShowPage clamps the page number in any
    // case.
    const bool pages = m_layout.PageCount() > 1;
    m_controls.previous->setEnabled(pages);
    m_controls.next->setEnabled(pages);
    // Drawing starts only now. ReadSettings set the combo and check boxes, and their signals
    // reached Draw before m_layout and m_values were filled.
    m_busy = false;
    ShowPage(1);
}

FullPlanWindow::Controls FullPlanWindow::NewControls() {
    // The aggregate follows the member order of Controls. The lambdas read m_controls, which is
    // assigned only after this returns, but they run only when a signal fires.
    Controls c{Button(tr("P&revious"), QStringLiteral("cmdPrevious")),
               Button(tr("Ne&xt"), QStringLiteral("cmdNext")),
               new QLabel,
               new QComboBox,
               new QCheckBox(tr("&Use colors")),
               new QCheckBox(tr("&Grid")),
               new QComboBox,
               Button(tr("&Legend"), QStringLiteral("cmdLegend")),
               Button(tr("&Save"), QStringLiteral("cmdSave")),
               Button(tr("&Print"), QStringLiteral("cmdPrint")),
               Button(tr("Save as P&DF"), QStringLiteral("cmdSavePdf")),
               Button(tr("&Close"), QStringLiteral("cmdClose"))};
    c.pageLabel->setObjectName(QStringLiteral("lblPage"));
    c.colour->setObjectName(QStringLiteral("cmbColor"));
    // There is one row per colour criterion in kColourCriteria order, so a row index is also a
    // criterion index.
    for (const ColourCriterion& criterion : kColourCriteria)
        c.colour->addItem(FromCodePage(criterion.text));
    c.useColours->setObjectName(QStringLiteral("chkColors"));
    c.grid->setObjectName(QStringLiteral("chkGrid"));
    // The grid box is checked before its connection exists, so this draws nothing.
    c.grid->setChecked(true);
    SetUpZoomBox(*c.zoom);

    const auto redraw = [this] { Draw(); };
    connect(c.colour, &QComboBox::currentIndexChanged, this, redraw);
    connect(c.useColours, &QCheckBox::toggled, this, redraw);
    connect(c.grid, &QCheckBox::toggled, this, redraw);
    OnZoomChosen(*c.zoom, *this, [this](double zoom) { ApplyZoom(zoom); });
    connect(c.previous, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(c.next, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    connect(c.legend, &QPushButton::clicked, this, [this] {
        // The legend opens just under the button, at its bottom-left corner mapped to screen
        // coordinates.
        const QPoint under = m_controls.legend->mapToGlobal(QPoint(0, m_controls.legend->height()));
        ShowLegendWindow(this, {m_values, m_colours, m_controls.colour->currentIndex(), true},
                         under);
    });
    connect(c.save, &QPushButton::clicked, this, &FullPlanWindow::SaveBitmap);
    connect(c.print, &QPushButton::clicked, this, &FullPlanWindow::Print);
    connect(c.savePdf, &QPushButton::clicked, this, &FullPlanWindow::SavePdf);
    connect(c.close, &QPushButton::clicked, this, &QDialog::reject);
    return c;
}

void FullPlanWindow::LayOut() {
    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_controls.previous, m_controls.next, m_controls.pageLabel, m_controls.colour,
             m_controls.useColours, m_controls.grid, m_controls.zoom, m_controls.legend})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_controls.save, m_controls.print,
                                                      m_controls.savePdf, m_controls.close})
        bar->addWidget(w);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 4, 0, 0);
    window->addLayout(bar);
    window->addWidget(m_picture, 1);
}

void FullPlanWindow::ReadSettings() {
    const Workspace& ws = m_services.workspace;
    m_controls.zoom->setEditText(ReadPlanZoom(ws, kZoomSetting));
    // ZoomPercent reads the box's percent, so "60%" becomes a zoom of 0.6.
    m_zoom = ZoomPercent(m_controls.zoom->currentText()) / 100.0;
    const int item = kColourSetting.Read(ws.settings);
    // A stored row below 0, or at or past kCriterionCount, falls back to row 1. The index change
    // fires currentIndexChanged, which Draw ignores while m_busy is set.
    m_controls.colour->setCurrentIndex(item >= 0 && item < kCriterionCount ? item : 1);
    m_controls.useColours->setChecked(kUseColoursSetting.Read(ws.settings));
}

FullPlanLook FullPlanWindow::Look() const {
    return {m_controls.colour->currentIndex(), m_controls.useColours->isChecked(),
            m_controls.grid->isChecked()};
}

// Screen pages use the window's zoom; printing and PDF pass 1 with screen false.
PlanPageContext FullPlanWindow::Context(bool screen) const {
    return {
        m_services.workspace.store, m_colours, m_values, PlanHeaderTextsNow(m_services.workspace),
        screen ? m_zoom : 1,        screen};
}

void FullPlanWindow::ShowPage(int page) {
    // Keeps the page within 1..PageCount: Previous on page 1 stays on 1, and Next on page 3 of 3
    // stays on 3.
    m_page = std::clamp(page, 1, m_layout.PageCount());
    m_controls.pageLabel->setText(tr("Page %1 of %2").arg(m_page).arg(m_layout.PageCount()));
    Draw();
}

void FullPlanWindow::Draw() {
    if (m_busy) return;
    // A new report is built for every draw, so it always reflects the current Look.
    FullPlanReport report(Context(true), m_layout, Look());
    m_picture->Show(report, m_page, m_zoom);
}

void FullPlanWindow::ApplyZoom(double zoom) {
    // Choosing the zoom already shown skips the redraw.
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    Draw();
}

void FullPlanWindow::SaveBitmap() {
    const std::string file = m_services.files.GetFileName(this, true, kBitmapFilter,
                                                          m_services.workspace.programFolder, "");
    // An empty name means the file dialog was cancelled.
    if (file.empty()) return;
    // Any failure saves nothing and says nothing.
    SavePictureFile(m_picture->Picture(), file, "BMP");
}

void FullPlanWindow::Print() {
    FullPlanReport report(Context(false), m_layout, Look());
    // The use is counted only when PrintPlan reports at least one printed page.
    if (PrintPlan(this, m_services, report, QString()))
        m_services.workspace.settings.CountUse("PrintFull");
}

void FullPlanWindow::SavePdf() {
    FullPlanReport report(Context(false), m_layout, Look());
    SavePlanPdf(this, m_services, report);
}

// This runs for every way of closing, accept or reject, so the choices are remembered even after
// Close.
void FullPlanWindow::done(int result) {
    const SettingsSave save = m_services.workspace.settings.Edit([this](SettingsEditor& editor) {
        kZoomSetting.Write(editor, ToCodePage(m_controls.zoom->currentText()));
        kColourSetting.Write(editor, m_controls.colour->currentIndex());
        kUseColoursSetting.Write(editor, m_controls.useColours->isChecked());
    });
    // A failed settings write only warns; the dialog still closes.
    if (!save.Ok())
        m_services.boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("Quaymark"),
                                     FromCodePage(save.error));
    QDialog::done(result);
}

}  // namespace quaymark
