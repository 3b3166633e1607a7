/*
 * Runs the export window: a grid of stored export scenarios, two field lists, a kind choice and
 * the export itself. A ScenarioEditor holds the scenarios and the one being shown. Every control
 * handler changes the editor first and then redraws the lists or grid from it, while m_showing
 * marks those redraws so their change signals do not write back. Scenarios are loaded from the
 * program folder on opening and saved on closing or deleting. An export locks the window, asks for
 * or derives the output path, runs ExportByKind with the window as its progress sink, and reports
 * the outcome in a message box.
 */
#include "gui/export/export_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "export/export_fields.h"
#include "export/scenario_export.h"
#include "export/scenario_file.h"
#include "export/scenario_grid.h"
#include "export/workbook_export.h"
#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/common/plan_guarded_file_dialogs.h"
#include "gui/export/box_questions.h"
#include "gui/export/excel_options_dialog.h"
#include "gui/export/workbook_hand_over.h"
#include "gui/grid/grid_view.h"
#include "platform/file_helpers.h"
#include "platform/text_helpers.h"
#include "session/export_rows.h"
#include "session/workspace.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

// Title of every message box the window shows.
constexpr std::string_view kTitle = "Export";
// Lower case, as dBase tools look for it.
constexpr std::string_view kDbfFilter = "DBF dBase IV (*.dbf)|*.dbf";
// Save-dialog filters, one per file kind, chosen in ExportScenario.
constexpr std::string_view kCsvFilter = "CSV Comma delimited (*.Csv)|*.Csv";
constexpr std::string_view kTabFilter = "Text Tab delimited (*.Txt)|*.Txt";
constexpr std::string_view kWorkbookFilter =
    "Microsoft Excel Workbook (*.xlsx)|*.xlsx|All Files (*.*)|*.*";

// Shorthand for code-page text as a QString.
QString Text(std::string_view text) { return FromCodePage(text); }

// Rebuilds a list from field numbers: each item shows the field's caption and keeps its number in
// UserRole, which FieldOf reads back.
void FillList(QListWidget* list, const std::vector<int>& fields) {
    list->clear();
    for (int field : fields) {
        auto* item = new QListWidgetItem(Text(ExportFields()[field].caption), list);
        item->setData(Qt::UserRole, field);
    }
}

// No item, as when nothing is current, gives -1.
int FieldOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : -1; }

}  // namespace

// m_editor starts empty and LoadScenarios fills it. That call must follow CreateControls, because
// it drives the grid view and the buttons.
ExportWindow::ExportWindow(Workspace& workspace, MessageBoxes& boxes, FileDialogs& files,
                           const Grid& containerGrid, QWidget* parent)
    : QDialog(parent),
      m_workspace(workspace),
      m_boxes(boxes),
      m_files(files),
      m_containerGrid(containerGrid),
      m_editor({}) {
    setWindowTitle(Text(kTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (parent) setWindowIcon(parent->window()->windowIcon());
    CreateControls();
    LoadScenarios();
}

ExportWindow::~ExportWindow() = default;

void ExportWindow::CreateControls() {
    // The view shows m_scenarioGrid, which the window fills and whose row it sets; row changes
    // reach OnScenarioRow.
    m_scenarioView = new GridView(m_scenarioGrid, this);
    m_available = new QListWidget(this);
    m_available->setToolTip(QStringLiteral("Double click to add"));
    m_selected = new QListWidget(this);
    m_selected->setToolTip(QStringLiteral("Drag w/right button to change order"));
    // Filtering the viewport, where mouse presses land, lets eventFilter take the right button for
    // reordering.
    m_selected->viewport()->installEventFilter(this);
    m_fieldNote = new QLabel(QStringLiteral("n/a"), this);

    // The caption order matches the Button enum, which ButtonAt uses as the index.
    const char* captions[] = {
        "E&xport",          "&Close",        ">", ">>", "<", "<<", "&New Scenario", "E&dit Name",
        "De&lete Scenario", "Excel &Options"};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        // No button is autoDefault, so none becomes the default just by taking focus.
        m_buttons[i]->setAutoDefault(false);
    }
    ButtonAt(MoveSelected)->setToolTip(QStringLiteral("Move Selected"));
    ButtonAt(MoveAll)->setToolTip(QStringLiteral("Move All"));
    ButtonAt(ReturnSelected)->setToolTip(QStringLiteral("Return Selected"));
    ButtonAt(ClearAll)->setToolTip(QStringLiteral("Clear All"));

    // Radio i stands for ExportKind i, so this order must follow the enum.
    const char* kinds[] = {"D&BF 4, dBase IV (*.dbf)", "C&SV, Comma delimited (*.Csv)",
                           "&Text, Tab delimited (*.Txt)", "&Excel worksheet"};
    auto* kindBox = new QGroupBox(QStringLiteral("Export to"), this);
    auto* kindColumn = new QVBoxLayout(kindBox);
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i] = new QRadioButton(QString::fromLatin1(kinds[i]), kindBox);
        kindColumn->addWidget(m_kinds[i]);
        connect(m_kinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Toggled also fires for the button being unchecked. Only the one switched on acts,
            // and not while ShowCurrent is setting it from the editor.
            if (!on || m_showing) return;
            m_editor.SetKind(static_cast<ExportKind>(i));
            ButtonAt(ExcelOptionsButton)
                ->setEnabled(i == static_cast<std::size_t>(ExportKind::Excel));
        });
    }
    KindButton(ExportKind::Excel)->setToolTip(Text("Version : " + m_workspace.excelVersion));
    // Without a known Excel version, the Excel kind cannot be picked.
    KindButton(ExportKind::Excel)->setEnabled(!m_workspace.excelVersion.empty());
    m_currentGrid = new QCheckBox(QStringLiteral("Export current &grid only"), this);
    kindColumn->addWidget(m_currentGrid);
    connect(m_currentGrid, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing) m_editor.SetCurrentGridOnly(on);
    });

    m_progressFrame = new QGroupBox(QStringLiteral("Data export progress"), this);
    m_progressBar = new QProgressBar(m_progressFrame);
    m_progressBar->setTextVisible(false);
    auto* marks = new QHBoxLayout;
    marks->addWidget(new QLabel(QStringLiteral("0%"), m_progressFrame));
    marks->addStretch();
    marks->addWidget(new QLabel(QStringLiteral("50%"), m_progressFrame));
    marks->addStretch();
    marks->addWidget(new QLabel(QStringLiteral("100%"), m_progressFrame));
    auto* progressColumn = new QVBoxLayout(m_progressFrame);
    progressColumn->addWidget(m_progressBar);
    progressColumn->addLayout(marks);
    // Hidden until ExportScenario shows it for the length of one export.
    m_progressFrame->hide();

    auto* moveColumn = new QVBoxLayout;
    moveColumn->addStretch();
    for (Button button : {MoveSelected, MoveAll, ReturnSelected, ClearAll})
        moveColumn->addWidget(ButtonAt(button));
    moveColumn->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Available fields"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Selected fields"), this), 0, 2);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(moveColumn, 1, 1);
    lists->addWidget(m_selected, 1, 2);
    lists->addWidget(m_fieldNote, 2, 2);

    auto* scenarioButtons = new QVBoxLayout;
    for (Button button : {NewScenario, EditName, DeleteScenario, ExcelOptionsButton})
        scenarioButtons->addWidget(ButtonAt(button));
    scenarioButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_scenarioView, 1);
    top->addLayout(scenarioButtons);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(kindBox);
    bottom->addWidget(m_progressFrame, 1);
    bottom->addStretch();
    auto* actions = new QVBoxLayout;
    actions->addStretch();
    actions->addWidget(ButtonAt(Export));
    actions->addWidget(ButtonAt(Close));
    bottom->addLayout(actions);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 2);
    layout->addLayout(lists, 3);
    layout->addLayout(bottom);
    // The size is given in twips and converted by the grid view.
    resize(m_scenarioView->TwipsToPixelsX(10200), m_scenarioView->TwipsToPixelsY(8400));

    connect(ButtonAt(Export), &QPushButton::clicked, this, &ExportWindow::ExportScenario);
    connect(ButtonAt(Close), &QPushButton::clicked, this, &ExportWindow::CloseWindow);
    // Each move edits the editor, then ShowLists rebuilds both lists from it.
    connect(ButtonAt(MoveSelected), &QPushButton::clicked, this, [this] {
        m_editor.Select(FieldOf(m_available->currentItem()));
        ShowLists();
    });
    connect(ButtonAt(MoveAll), &QPushButton::clicked, this, [this] {
        m_editor.SelectAll();
        ShowLists();
    });
    connect(ButtonAt(ReturnSelected), &QPushButton::clicked, this, [this] {
        m_editor.Deselect(FieldOf(m_selected->currentItem()));
        ShowLists();
    });
    connect(ButtonAt(ClearAll), &QPushButton::clicked, this, [this] {
        m_editor.DeselectAll();
        ShowLists();
    });
    connect(m_available, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_editor.Select(FieldOf(item));
        ShowLists();
    });
    connect(m_selected, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_editor.Deselect(FieldOf(item));
        ShowLists();
    });
    // Shows the note of the field now current in the selected list.
    connect(m_selected, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        m_fieldNote->setText(Text(FieldNote(FieldOf(item))));
    });
    connect(ButtonAt(NewScenario), &QPushButton::clicked, this, &ExportWindow::AddScenario);
    connect(ButtonAt(EditName), &QPushButton::clicked, this, &ExportWindow::RenameScenario);
    connect(ButtonAt(DeleteScenario), &QPushButton::clicked, this,
            &ExportWindow::DeleteScenarioAsked);
    connect(ButtonAt(ExcelOptionsButton), &QPushButton::clicked, this,
            &ExportWindow::EditExcelOptions);
    connect(m_scenarioView, &GridView::CurrentRowChanged, this, &ExportWindow::OnScenarioRow);
}

// Reloads every scenario from the program folder, showing any question from the loader as a
// message box. The grid is filled and put on row 1, the first scenario, under m_showing, so
// OnScenarioRow ignores any row signal from Sync. ShowCurrent then puts that scenario into the
// controls.
void ExportWindow::LoadScenarios() {
    BoxQuestions questions(m_boxes, this);
    m_editor = ScenarioEditor(quaymark::LoadScenarios(m_workspace.programFolder, questions));
    m_showing = true;
    FillScenarioGrid(m_scenarioGrid, m_editor.Scenarios());
    m_scenarioGrid.SetRow(1);
    m_scenarioView->Sync();
    m_showing = false;
    ShowCurrent();
    // Decided here only: a deletion reloads.
    ButtonAt(DeleteScenario)->setEnabled(m_editor.Scenarios().size() >= 3);
}

// Pushes the editor's state into the controls; m_showing keeps the radio and check box handlers
// from writing it back.
void ExportWindow::ShowCurrent() {
    m_showing = true;
    ShowLists();
    m_kinds[static_cast<std::size_t>(m_editor.Kind())]->setChecked(true);
    m_currentGrid->setChecked(m_editor.CurrentGridOnly());
    ButtonAt(ExcelOptionsButton)->setEnabled(m_editor.Kind() == ExportKind::Excel);
    m_showing = false;
}

// The rebuilt lists have no current item, so the note goes back to FieldNote(-1). Export is
// enabled only when some fields are selected.
void ExportWindow::ShowLists() {
    FillList(m_selected, m_editor.Selected());
    FillList(m_available, m_editor.Available());
    m_fieldNote->setText(Text(FieldNote(-1)));
    ButtonAt(Export)->setEnabled(!m_editor.Selected().empty());
}

// Scenario index i sits on grid row i + 1: index 0 writes row 1, with columns for name, kind and
// file.
void ExportWindow::ShowGridRow(int index) {
    const auto& scenario = m_editor.Scenarios()[static_cast<std::size_t>(index)];
    m_scenarioGrid.SetTextMatrix(index + 1, 0, scenario.name);
    m_scenarioGrid.SetTextMatrix(index + 1, 1, KindText(scenario.kind));
    m_scenarioGrid.SetTextMatrix(index + 1, 2, ScenarioFileText(scenario));
}

// Ignores redraw-driven calls and row 0, which holds no scenario. Current and Changed are read
// before Show moves to the chosen row's scenario, so the row left behind is redrawn when it had
// edits.
void ExportWindow::OnScenarioRow(int row) {
    if (m_showing || row < 1 || row >= m_scenarioGrid.Rows()) return;
    const int before = m_editor.Current();
    const bool changed = m_editor.Changed();
    m_editor.Show(m_scenarioGrid.RowData(row));
    if (changed) ShowGridRow(before);
    ShowCurrent();
}

// Disabling covers every control. Enabling reapplies the same rules as elsewhere, so Excel,
// Export, Excel Options and Delete come back only where their conditions hold.
void ExportWindow::EnableControls(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_available, m_selected, m_currentGrid, m_scenarioView})
        control->setEnabled(enabled);
    for (QRadioButton* kind : m_kinds) kind->setEnabled(enabled);
    for (QPushButton* button : m_buttons) button->setEnabled(enabled);
    if (!enabled) return;
    KindButton(ExportKind::Excel)->setEnabled(!m_workspace.excelVersion.empty());
    ButtonAt(Export)->setEnabled(!m_editor.Selected().empty());
    ButtonAt(ExcelOptionsButton)->setEnabled(m_editor.Kind() == ExportKind::Excel);
    ButtonAt(DeleteScenario)->setEnabled(m_editor.Scenarios().size() >= 3);
}

void ExportWindow::ExportScenario() {
    // The progress calls process events, so a second Export click could arrive mid-export; this
    // flag ignores it.
    if (m_exporting) return;
    // Pending edits are stored first, so the export uses them and the grid row shows them.
    if (m_editor.Changed()) {
        m_editor.Store();
        ShowGridRow(m_editor.Current());
    }
    if (m_editor.Selected().empty()) {
        m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle),
                            QStringLiteral("You must select fields to be exported!"));
        return;
    }
    // The window is locked and the bar shown for the run, then undone in reverse order after it,
    // whatever the kind's outcome.
    m_exporting = true;
    EnableControls(false);
    m_progressBar->setValue(0);
    m_progressFrame->show();
    switch (m_editor.Kind()) {
        case ExportKind::Dbf:
            ExportFile(kDbfFilter);
            break;
        case ExportKind::Csv:
            ExportFile(kCsvFilter);
            break;
        case ExportKind::Tab:
            ExportFile(kTabFilter);
            break;
        case ExportKind::Excel:
            ExportWorkbook();
            break;
    }
    m_progressFrame->hide();
    EnableControls(true);
    m_exporting = false;
}

// Proposes a folder and name only when the scenario's current output file exists: list.dbf with
// kind Csv is offered as list plus the Csv extension. Cancel returns empty and leaves the scenario
// unchanged; a chosen path becomes its output file and redraws its row.
std::string ExportWindow::AskOutputFile(std::string_view filter) {
    std::string current = m_editor.CurrentScenario().outputFile;
    fs::path folder;
    std::string name;
    if (FileExists(current)) {
        folder = std::string(FolderPart(current));
        // The old name with the extension of the kind now chosen.
        name =
            fs::path(current).stem().string() + "." + std::string(KindExtension(m_editor.Kind()));
    }
    const std::string chosen = m_files.GetFileName(this, true, filter, folder, name);
    if (chosen.empty()) return {};
    m_editor.SetOutputFile(chosen);
    ShowGridRow(m_editor.Current());
    return chosen;
}

// Exports the editor's selected fields over either all containers or only the current grid's. It
// stamps today's date for DBF, reports progress to this window, and counts the kind's use whether
// or not the export succeeded.
ExportResult ExportWindow::RunExport(const fs::path& path) {
    const ExportTable table{
        m_workspace.store,
        ExportContainers(m_workspace.store, m_containerGrid, m_editor.CurrentGridOnly()),
        m_editor.Selected()};
    const QDate today = QDate::currentDate();
    BusyCursor busy;
    ExportResult result =
        ExportByKind(m_editor.Kind(), table, m_editor.CurrentScenario().excel, path,
                     DbfDate{today.year(), today.month(), today.day()}, *this);
    m_workspace.settings.CountUse(ExportCounterKey(m_editor.Kind()));
    return result;
}

// A cancelled save dialog ends quietly; otherwise one message gives the result.
void ExportWindow::ExportFile(std::string_view filter) {
    const std::string path = AskOutputFile(filter);
    if (path.empty()) return;
    const ExportResult result = RunExport(path);
    if (result.Ok())
        m_boxes.ShowMessage(this, MessageKind::Information, Text(kTitle),
                            Text(ExportDoneText(result)));
    else
        m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle),
                            Text(ExportErrorText(result.failure)));
}

// An output path that is set and fits the workbook kind is used as it is; asked skips the
// overwrite question for a path just chosen in the save dialog.
void ExportWindow::ExportWorkbook() {
    std::string output = m_editor.CurrentScenario().outputFile;
    bool asked = false;
    // The file of another kind (a text export before the kind changed) is
    // never overwritten with a workbook: the workbook gets a name of its own.
    if (!output.empty() && !FileFitsKind(ExportKind::Excel, output)) {
        output = AskOutputFile(kWorkbookFilter);
        if (output.empty()) return;
        asked = true;
    }
    fs::path path = output;
    // A workbook named in the options, not in a save dialog, may be the plan.
    if (RefuseLoadedPlan(this, m_boxes, m_workspace, path)) return;
    if (!asked && !output.empty() && FileExists(output)) {
        const MessageAnswer answer = m_boxes.ShowMessage(
            this, MessageKind::Question, Text(kTitle),
            Text("Output file\r\n" + output + "\r\nAlready exist\r\nDo you want to overwrite?"));
        if (answer != MessageAnswer::Yes) return;
    }
    if (output.empty()) {
        // A workbook needs a file to open from: the Transfers folder holds it.
        const Result<fs::path> folder = TransferFolder(m_workspace.programFolder);
        if (!folder.Ok()) {
            m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle), Text(folder.Reason()));
            return;
        }
        // Named from the scenario; a workbook made this way is always opened at hand-over.
        path = NewTransferPath(folder.Value(), m_editor.CurrentScenario().name);
    }
    const ExportResult result = RunExport(path);
    // Workbook failures show their number and description rather than ExportErrorText.
    if (!result.Ok()) {
        m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle),
                            Text("Error No: " + std::to_string(result.failure.number) + "\r\n" +
                                 result.failure.description));
        return;
    }
    // Opens the workbook when there was no output file or when the scenario's options ask for it.
    HandOverWorkbook(this, m_workspace, m_boxes, path,
                     output.empty() || m_editor.CurrentScenario().excel.OpenAfterExport());
}

// Stores pending edits and saves all scenarios; a failed save is reported, but the window still
// closes.
void ExportWindow::CloseWindow() {
    if (m_editor.Changed()) m_editor.Store();
    const Outcome saved = SaveScenarios(m_workspace.programFolder, m_editor.Scenarios());
    if (!saved.Ok())
        m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle),
                            Text("The export scenarios could not be saved.\r\n" + saved.Reason()));
    accept();
}

// The title-bar close is refused during an export; otherwise it takes the Close button's path and
// saves the scenarios.
void ExportWindow::closeEvent(QCloseEvent* event) {
    if (m_exporting) {
        event->ignore();
        return;
    }
    CloseWindow();
    event->accept();
}

// If Add refuses the name, nothing changes. Otherwise the grid is rebuilt with the new current
// scenario selected, at its index plus one.
void ExportWindow::AddScenario() {
    const QString name = m_boxes.InputBox(this, QStringLiteral("DBase Export"),
                                          QStringLiteral("Please Enter name for new scenario?"));
    if (!m_editor.Add(ToCodePage(name))) return;
    m_showing = true;
    FillScenarioGrid(m_scenarioGrid, m_editor.Scenarios());
    m_scenarioGrid.SetRow(m_editor.Current() + 1);
    m_scenarioView->Sync();
    m_showing = false;
    ShowCurrent();
}

void ExportWindow::RenameScenario() {
    const QString name = m_boxes.InputBox(this, QStringLiteral("DBase Export"),
                                          QStringLiteral("Please Enter new name for scenario?"));
    // A rename changes only the current row's cells.
    if (m_editor.Rename(ToCodePage(name))) ShowGridRow(m_editor.Current());
}

// A confirmed delete is saved at once. The window then reloads from the program folder, rebuilding
// the grid and the Delete button's state.
void ExportWindow::DeleteScenarioAsked() {
    const std::string name = m_editor.CurrentScenario().name;
    const MessageAnswer answer = m_boxes.ShowMessage(
        this, MessageKind::Question, Text(kTitle),
        Text("Please confirm that scenario \r\n" + name + "\r\n is to be removed."));
    if (answer != MessageAnswer::Yes) return;
    m_editor.DeleteCurrent();
    const Outcome saved = SaveScenarios(m_workspace.programFolder, m_editor.Scenarios());
    if (!saved.Ok())
        m_boxes.ShowMessage(this, MessageKind::Warning, Text(kTitle),
                            Text("The export scenarios could not be saved.\r\n" + saved.Reason()));
    LoadScenarios();
}

// On Ok, both the output file and the options are taken; Cancel changes nothing.
void ExportWindow::EditExcelOptions() {
    ExcelOptionsDialog dialog(m_editor.CurrentScenario(), m_workspace.excelVersion, m_files, this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_editor.SetOutputFile(dialog.OutputFile());
    m_editor.SetExcelOptions(dialog.Options());
    ShowGridRow(m_editor.Current());
}

void ExportWindow::MoveSelectedRow(int from, int to) {
    m_editor.MoveSelectedRow(from, to);
    ShowLists();
    // The rebuilt list keeps the moved field current, clamped to the last row: a drop at 5 in a
    // three-field list selects row 2.
    m_selected->setCurrentRow(std::min(to, m_selected->count() - 1));
}

bool ExportWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only right-button press and release on the selected list's viewport are taken and swallowed,
    // so they neither select nor reach the list.
    if (watched != m_selected->viewport()) return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return QDialog::eventFilter(watched, event);
    // Below the last entry counts as the last row.
    const QModelIndex at = m_selected->indexAt(mouse->position().toPoint());
    const int row = at.isValid() ? at.row() : m_selected->count() - 1;
    // A press records the start row and shows a drag cursor. A release moves the field only when a
    // press was recorded, then clears it.
    if (event->type() == QEvent::MouseButtonPress) {
        m_dragRow = row;
        m_selected->viewport()->setCursor(Qt::DragMoveCursor);
    } else if (m_dragRow >= 0) {
        m_selected->viewport()->unsetCursor();
        MoveSelectedRow(m_dragRow, row);
        m_dragRow = -1;
    }
    return true;
}

// At least one unit, since a QProgressBar with range 0 to 0 shows a busy indicator: zero units
// still gives 0 to 1.
void ExportWindow::ProgressScale(int units) { m_progressBar->setRange(0, std::max(units, 1)); }
void ExportWindow::ProgressTo(int unit) {
    m_progressBar->setValue(unit);
    // The bar is drawn; the disabled window takes no clicks meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
void ExportWindow::ProgressClear() { m_progressBar->setValue(0); }
// Lets every event through, user input included; m_exporting and the disabled controls guard the
// window meanwhile.
void ExportWindow::ProcessEvents() { QApplication::processEvents(); }

}  // namespace quaymark
