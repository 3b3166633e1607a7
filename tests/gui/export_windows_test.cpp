// The Export window, the spreadsheet transfer of a report window and the
// File > Export Data items, driven over a generated plan.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/export_fields.h"
#include "export/scenario_file.h"
#include "gui/export/export_window.h"
#include "gui/export/transfer_start_dialog.h"
#include "gui/reports/container_type_summary_window.h"
#include "gui/reports/general_statistics_window.h"
#include "gui/reports/load_port_summary_window.h"
#include "gui/reports/oog_summary_window.h"
#include "gui/reports/transversal_weight_window.h"
#include "main_window_rig.h"
#include "platform/document_opener.h"
#include "question_queue.h"
#include "recording_ui.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

constexpr int kPlanContainers = 300;

// Records the workbooks handed to the desktop instead of opening them.
class RecordingOpener : public DocumentOpener {
  public:
    bool OpenDocument(const fs::path& file) override {
        opened.push_back(file);
        return true;
    }
    std::vector<fs::path> opened;
};

// Runs action while the modal dialog it opens is answered by answer; false
// when no such dialog came up.
template <typename Dialog>
bool AnswerModal(const std::function<void(Dialog&)>& answer, const std::function<void()>& action) {
    bool answered = false;
    // The zero-delay timer runs only once an event loop spins. The modal dialog that action opens
    // runs its own loop, so by then that dialog is the active modal widget. answered stays false
    // when no widget of type Dialog was active at that moment.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        answered = true;
        // The answer has to close the dialog, for example through Start or Cancel, or action's
        // modal loop never returns.
        answer(*dialog);
    });
    action();
    return answered;
}

// An exact, case-sensitive match on the visible caption. The view is converted with its explicit
// length because a string_view need not end in a null. The result is nullptr when no row has that
// caption.
QListWidgetItem* ItemNamed(QListWidget* list, std::string_view caption) {
    const QList<QListWidgetItem*> found = list->findItems(
        QString::fromLatin1(caption.data(), static_cast<int>(caption.size())), Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Presses the right button on one row of the selected list and lets go on another.
void RightDrag(QListWidget* list, int from, int to) {
    // Mouse events go to the viewport because visualItemRect gives viewport coordinates. The test
    // relies on the list reordering on a right-button drag. For example, RightDrag(list, 2, 0)
    // brings row 2 to the top, turning {3, 4, 5} into {5, 3, 4}.
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {},
                      list->visualItemRect(list->item(from)).center());
    QTest::mouseRelease(viewport, Qt::RightButton, {},
                        list->visualItemRect(list->item(to)).center());
}

// Reads the field number each row carries under Qt::UserRole, from top to bottom, so one
// comparison checks both which fields are chosen and their order.
std::vector<int> SelectedFields(const QListWidget* list) {
    std::vector<int> fields;
    for (int row = 0; row < list->count(); ++row)
        fields.push_back(list->item(row)->data(Qt::UserRole).toInt());
    return fields;
}

}  // namespace

// Each test function gets a fresh main window rig built in init and destroyed in cleanup, with the
// generated plan already loaded.
class ExportWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void firstOpeningShowsTheDefaultScenario();
    void exportWritesTheChosenFieldsInTheDraggedOrder_data();
    void exportWritesTheChosenFieldsInTheDraggedOrder();
    void scenariosComeBackAsTheyWereClosed();
    void workbookAfterTextExportGetsANameOfItsOwn_data();
    void workbookAfterTextExportGetsANameOfItsOwn();
    void excelButtonTransfersTheGridWithItsTitle();
    void cancelledTransferWritesNothing();
    void statisticsWindowsTransferTheirTables();
    void graspAndEaseaconFromTheMenu();

  private:
    // Builds an ExportWindow over the rig's workspace, message box double and file dialog double,
    // bound to the main window's container table, and shows it. The returned pointer owns the
    // window and the main window is only its Qt parent; a deleted child leaves its parent's child
    // list.
    std::unique_ptr<ExportWindow> NewExportWindow();
    // Used after a window has written settings or scenario files, to read them back from the
    // workspace.
    const Workspace& Space() const { return *m_rig->workspace; }

    // Recreated before each test by init and released after it by cleanup.
    std::unique_ptr<test::MainWindowRig> m_rig;
};

// A fixed seed makes the generated plan repeat from run to run, so counts such as the 300 exported
// lines and the reefer lines of the Grasp export stay comparable.
void ExportWindowsTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 11;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    // A QCOMPARE inside init fails the current test function when the plan loads with fewer
    // containers than asked for.
    m_rig->Open(m_rig->plan);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), kPlanContainers);
}

void ExportWindowsTest::cleanup() { m_rig.reset(); }

std::unique_ptr<ExportWindow> ExportWindowsTest::NewExportWindow() {
    auto window =
        std::make_unique<ExportWindow>(*m_rig->workspace, m_rig->boxes, m_rig->files,
                                       m_rig->window->Containers().Table(), m_rig->window.get());
    window->show();
    return window;
}

// With no saved scenarios, the grid holds a header row and one default row of kind DBF. Nothing is
// selected yet, so Export, Delete and Excel options stay disabled and the field note reads "n/a".
void ExportWindowsTest::firstOpeningShowsTheDefaultScenario() {
    const auto window = NewExportWindow();
    const Grid& grid = window->ScenarioGrid();
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.TextMatrix(1, 0), std::string("Default scenario"));
    QCOMPARE(grid.TextMatrix(1, 1), std::string("DBF"));
    QCOMPARE(window->AvailableList()->count(), kExportFieldCount);
    QCOMPARE(window->SelectedList()->count(), 0);
    QVERIFY(window->KindButton(ExportKind::Dbf)->isChecked());
    QVERIFY(!window->ButtonAt(ExportWindow::Export)->isEnabled());
    QVERIFY(!window->ButtonAt(ExportWindow::DeleteScenario)->isEnabled());
    QVERIFY(!window->ButtonAt(ExportWindow::ExcelOptionsButton)->isEnabled());
    QCOMPARE(window->FieldNoteLabel()->text(), QStringLiteral("n/a"));
}

// Each row gives the kind button to press, the text the save dialog's filter must begin with, and
// the first bytes of the written file. The text kinds write the captions in list order, each
// followed by its separator, then CRLF.
void ExportWindowsTest::exportWritesTheChosenFieldsInTheDraggedOrder_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("csv") << static_cast<int>(ExportKind::Csv) << QStringLiteral("CSV Comma")
                         << QByteArray("\"Container Id\",\"Bay\",\"Slot\",\r\n");
    QTest::newRow("tab") << static_cast<int>(ExportKind::Tab) << QStringLiteral("Text Tab")
                         << QByteArray("Container Id\tBay\tSlot\t\r\n");
    QTest::newRow("dbf") << static_cast<int>(ExportKind::Dbf) << QStringLiteral("DBF dBase")
                         << QByteArray("\x03");
}

void ExportWindowsTest::exportWritesTheChosenFieldsInTheDraggedOrder() {
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QByteArray, start);
    const auto window = NewExportWindow();
    // Each Move click appends the current available item, so the selected list holds 3, 4, 5 in
    // click order.
    for (const char* caption : {"Bay", "Slot", "Container Id"}) {
        window->AvailableList()->setCurrentItem(ItemNamed(window->AvailableList(), caption));
        QTest::mouseClick(window->ButtonAt(ExportWindow::MoveSelected), Qt::LeftButton);
    }
    QCOMPARE(SelectedFields(window->SelectedList()), (std::vector<int>{3, 4, 5}));
    RightDrag(window->SelectedList(), 2, 0);
    QCOMPARE(SelectedFields(window->SelectedList()), (std::vector<int>{5, 3, 4}));
    window->SelectedList()->setCurrentRow(0);
    // The note shows the field name and length of the selected field at the current row, which
    // after the drag is Container Id.
    QCOMPARE(window->FieldNoteLabel()->text(), QStringLiteral("Field Name : CONT_ID  Lenght : 17"));
    QTest::mouseClick(window->KindButton(static_cast<ExportKind>(kind)), Qt::LeftButton);

    // The file dialog double answers with queued paths, so the next save dialog returns cargo.out.
    // Recording the count of dialogs asked beforehand isolates the one dialog Export opens.
    const fs::path out = m_rig->folder->File("cargo.out");
    m_rig->files.paths.push_back(out.string());
    const std::size_t asked = m_rig->files.asked.size();
    QTest::mouseClick(window->ButtonAt(ExportWindow::Export), Qt::LeftButton);

    QCOMPARE(m_rig->files.asked.size(), asked + 1);
    QVERIFY(m_rig->files.asked.back().save);
    QVERIFY(QString::fromStdString(m_rig->files.asked.back().filter).startsWith(filter));
    const std::string written = m_rig->folder->Read("cargo.out");
    QVERIFY(written.starts_with(start.toStdString()));
    QVERIFY(!m_rig->boxes.shown.empty());
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Information);
    // Success is an information box with the line count, which equals the 300 plan containers
    // here, then CRLF and the path.
    QCOMPARE(m_rig->boxes.shown.back().text,
             QStringLiteral("300 lines exported to\r\n") + QString::fromStdString(out.string()));
    // Column 2 of the scenario row keeps the path of the last export.
    QCOMPARE(window->ScenarioGrid().TextMatrix(1, 2), out.string());
    QVERIFY(window->ButtonAt(ExportWindow::Export)->isEnabled());
    // When the export ends, the Export button is enabled again and the progress frame is hidden.
    QVERIFY(!window->ProgressFrame()->isVisible());
}

void ExportWindowsTest::scenariosComeBackAsTheyWereClosed() {
    {
        const auto window = NewExportWindow();
        // Move All selects every field. Dragging row 44 to the top makes the field stored there
        // lead, which the saved scenario shows as 44.
        QTest::mouseClick(window->ButtonAt(ExportWindow::MoveAll), Qt::LeftButton);
        RightDrag(window->SelectedList(), 44, 0);
        QTest::mouseClick(window->KindButton(ExportKind::Tab), Qt::LeftButton);
        // The queued input answers the name prompt of New Scenario. The new row 2 starts as "Not
        // Exported" and becomes the current scenario for the edits below.
        m_rig->boxes.inputs.push_back(QStringLiteral("Reefers"));
        QTest::mouseClick(window->ButtonAt(ExportWindow::NewScenario), Qt::LeftButton);
        QCOMPARE(window->ScenarioGrid().Rows(), 3);
        QCOMPARE(window->ScenarioGrid().TextMatrix(2, 2), std::string("Not Exported"));
        window->AvailableList()->setCurrentItem(ItemNamed(window->AvailableList(), "Setting"));
        QTest::mouseClick(window->ButtonAt(ExportWindow::MoveSelected), Qt::LeftButton);
        // The edits give the new scenario only the "Setting" field and tick the current-grid-only
        // box. Closing then saves both scenarios, which the scope end confirms by destroying the
        // window.
        QTest::mouseClick(window->CurrentGridBox(), Qt::LeftButton);
        QTest::mouseClick(window->ButtonAt(ExportWindow::Close), Qt::LeftButton);
    }
    test::RecordingUi ui;
    // The file holds the default scenario first (Tab, every field, 44 leading) and "Reefers"
    // second (field 14 only, current grid flag 1).
    const std::vector<ExportScenario> saved = LoadScenarios(Space().programFolder, ui);
    QCOMPARE(saved.size(), std::size_t(2));
    QCOMPARE(saved[0].kind, ExportKind::Tab);
    QCOMPARE(saved[0].Fields().front(), 44);
    QCOMPARE(saved[0].Fields().size(), std::size_t(kExportFieldCount));
    QCOMPARE(saved[1].name, std::string("Reefers"));
    QCOMPARE(saved[1].Fields(), std::vector<int>{14});
    QCOMPARE(saved[1].currentGridOnly, std::int16_t(1));

    // A reopened window restores the first scenario as it was closed. Delete stays disabled for
    // that row, as on first opening.
    const auto again = NewExportWindow();
    QCOMPARE(again->ScenarioGrid().TextMatrix(1, 1), std::string("TAB"));
    QCOMPARE(SelectedFields(again->SelectedList()).front(), 44);
    QVERIFY(again->KindButton(ExportKind::Tab)->isChecked());
    QVERIFY(!again->ButtonAt(ExportWindow::DeleteScenario)->isEnabled());
}

void ExportWindowsTest::workbookAfterTextExportGetsANameOfItsOwn_data() {
    // In "named" a workbook path is queued. In "cancelled" nothing is queued, and the test expects
    // the workbook dialog to act as a cancel.
    QTest::addColumn<QString>("workbookName");
    QTest::newRow("named") << QStringLiteral("export-tab.xlsx");
    QTest::newRow("cancelled") << QString();
}

void ExportWindowsTest::workbookAfterTextExportGetsANameOfItsOwn() {
    QFETCH(QString, workbookName);
    RecordingOpener opener;
    // The opener records any workbook the window would open; the scenario does not ask for
    // opening, so none is expected.
    m_rig->workspace->documentOpener = &opener;
    const auto window = NewExportWindow();
    window->AvailableList()->setCurrentItem(ItemNamed(window->AvailableList(), "Container Id"));
    QTest::mouseClick(window->ButtonAt(ExportWindow::MoveSelected), Qt::LeftButton);
    QTest::mouseClick(window->KindButton(ExportKind::Tab), Qt::LeftButton);
    // The mixed-case ".Txt" extension must still be replaced, so the workbook dialog offers
    // "export-tab.xlsx".
    const fs::path text = m_rig->folder->File("export-tab.Txt");
    m_rig->files.paths.push_back(text.string());
    QTest::mouseClick(window->ButtonAt(ExportWindow::Export), Qt::LeftButton);
    const std::string tabFile = m_rig->folder->Read("export-tab.Txt");
    QVERIFY(tabFile.starts_with("Container Id\t\r\n"));

    // Switches the same scenario to Excel while its last path is still the text file.
    QTest::mouseClick(window->KindButton(ExportKind::Excel), Qt::LeftButton);
    const std::size_t asked = m_rig->files.asked.size();
    const std::size_t shown = m_rig->boxes.shown.size();
    if (!workbookName.isEmpty())
        m_rig->files.paths.push_back(m_rig->folder->File(workbookName.toStdString()).string());
    QTest::mouseClick(window->ButtonAt(ExportWindow::Export), Qt::LeftButton);

    // A save dialog for a workbook, offering the text file's name as a workbook.
    QCOMPARE(m_rig->files.asked.size(), asked + 1);
    QVERIFY(m_rig->files.asked.back().save);
    QVERIFY(m_rig->files.asked.back().filter.starts_with("Microsoft Excel Workbook"));
    QCOMPARE(m_rig->files.asked.back().folder, m_rig->folder->Path());
    QCOMPARE(m_rig->files.asked.back().name, std::string("export-tab.xlsx"));
    // No "Already exist" question about the text file, and the text file stays.
    for (std::size_t i = shown; i < m_rig->boxes.shown.size(); ++i)
        QVERIFY(m_rig->boxes.shown[i].kind != MessageKind::Question);
    QCOMPARE(m_rig->folder->Read("export-tab.Txt"), tabFile);
    if (workbookName.isEmpty()) {
        // A cancelled workbook dialog shows no box at all and leaves the text file as the
        // scenario's last path.
        QCOMPARE(m_rig->boxes.shown.size(), shown);
        QCOMPARE(window->ScenarioGrid().TextMatrix(1, 2), text.string());
        return;
    }
    const fs::path workbook = m_rig->folder->File(workbookName.toStdString());
    // An xlsx workbook is a zip archive, and zip files begin with "PK".
    QVERIFY(m_rig->folder->Read(workbook.filename().string()).starts_with("PK"));
    QCOMPARE(window->ScenarioGrid().TextMatrix(1, 2), workbook.string());
    // Not opened (the scenario does not ask for it): the user is told where it is.
    QVERIFY(opener.opened.empty());
    QCOMPARE(m_rig->boxes.shown.back().text, QStringLiteral("Data exported to file\r\n") +
                                                 QString::fromStdString(workbook.string()));
}

void ExportWindowsTest::excelButtonTransfersTheGridWithItsTitle() {
    RecordingOpener opener;
    m_rig->workspace->documentOpener = &opener;
    // The summary window gets the workspace, the message box double and an empty third source.
    OogSummaryWindow window({*m_rig->workspace, m_rig->boxes, {}}, m_rig->window.get());
    window.show();
    QVERIFY(window.ExcelButton()->isVisible());
    QVERIFY(window.ExcelButton()->isEnabled());
    // The first transfer proposes row 6, column 1 and formatting on. The answer changes these to
    // row 3, column 2 and starts.
    const bool answered = AnswerModal<TransferStartDialog>(
        [](TransferStartDialog& dialog) {
            QCOMPARE(dialog.RowBox()->text(), QStringLiteral("6"));
            QCOMPARE(dialog.ColumnBox()->text(), QStringLiteral("1"));
            QVERIFY(dialog.FormattingBox()->isChecked());
            dialog.RowBox()->setText(QStringLiteral("3"));
            dialog.ColumnBox()->setText(QStringLiteral("2"));
            QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(window.ExcelButton(), Qt::LeftButton); });
    QVERIFY(answered);
    QCOMPARE(opener.opened.size(), std::size_t(1));
    const fs::path workbook = opener.opened[0];
    // Workbooks go into a Transfers folder under the program folder, with names beginning with the
    // window's title.
    QCOMPARE(workbook.parent_path(), Space().programFolder / "Transfers");
    QVERIFY(workbook.filename().string().starts_with("OOG Summary"));
    QVERIFY(fs::file_size(workbook) > 0);
    const Settings& settings = Space().settings;
    // Start stores the row, the column and the formatting choice under Config, with "1" for a
    // ticked box.
    QCOMPARE(settings.ReadSetting("Config", "ExcelRow", "", 255), std::string("3"));
    QCOMPARE(settings.ReadSetting("Config", "ExcelCol", "", 255), std::string("2"));
    QCOMPARE(settings.ReadSetting("Config", "ExcelFormat", "", 255), std::string("1"));

    // Without an opener the user is told where the workbook is.
    m_rig->workspace->documentOpener = nullptr;
    // The second transfer proposes row 3, read back from the stored setting. Its workbook is the
    // second in the folder and carries the number 002.
    QVERIFY(AnswerModal<TransferStartDialog>(
        [](TransferStartDialog& dialog) {
            QCOMPARE(dialog.RowBox()->text(), QStringLiteral("3"));
            QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(window.ExcelButton(), Qt::LeftButton); }));
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Information);
    QVERIFY(m_rig->boxes.shown.back().text.startsWith(QStringLiteral("Data exported to file\r\n")));
    QVERIFY(m_rig->boxes.shown.back().text.contains(QStringLiteral("OOG Summary 002.xlsx")));
}

void ExportWindowsTest::cancelledTransferWritesNothing() {
    RecordingOpener opener;
    m_rig->workspace->documentOpener = &opener;
    OogSummaryWindow window({*m_rig->workspace, m_rig->boxes, {}}, m_rig->window.get());
    window.show();
    QVERIFY(AnswerModal<TransferStartDialog>(
        [](TransferStartDialog& dialog) {
            dialog.RowBox()->setText(QStringLiteral("9"));
            dialog.FormattingBox()->setChecked(false);
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(window.ExcelButton(), Qt::LeftButton); }));
    QVERIFY(opener.opened.empty());
    // Either the Transfers folder was never made or it holds nothing.
    QVERIFY(!fs::exists(Space().programFolder / "Transfers") ||
            fs::is_empty(Space().programFolder / "Transfers"));
    // The row is kept as typed; the formatting choice of a cancelled dialog is not.
    QCOMPARE(Space().settings.ReadSetting("Config", "ExcelRow", "", 255), std::string("9"));
    // The default "none" shows that ExcelFormat was never written.
    QCOMPARE(Space().settings.ReadSetting("Config", "ExcelFormat", "none", 255),
             std::string("none"));
}

void ExportWindowsTest::statisticsWindowsTransferTheirTables() {
    RecordingOpener opener;
    m_rig->workspace->documentOpener = &opener;
    // All five factories capture these sources and the owner by reference, and they are called
    // while both are alive.
    const SummaryWindowSources sources{*m_rig->workspace, m_rig->boxes, {}};
    QWidget* owner = m_rig->window.get();
    // Each window with its Excel-> button, made and shown by the factory.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> windows = {
        [&] { return std::make_unique<GeneralStatisticsWindow>(sources, false, owner); },
        [&] { return std::make_unique<GeneralStatisticsWindow>(sources, true, owner); },
        [&] { return std::make_unique<ContainerTypeSummaryWindow>(sources, owner); },
        [&] { return std::make_unique<LoadPortSummaryWindow>(sources, owner); },
        [&] { return std::make_unique<TransversalWeightWindow>(sources, owner); },
    };
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::unique_ptr<QDialog> window = windows[i]();
        window->show();
        QPushButton* excel = nullptr;
        // The caption includes the & mnemonic marker. If several buttons match, the last one wins.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Excel->")) excel = button;
        QVERIFY(excel != nullptr);
        QVERIFY2(excel->isVisible() && excel->isEnabled(), qPrintable(window->windowTitle()));
        // Only the tonnage sheet (the second window) goes over plain.
        const bool formattingOffered = i != 1;
        QVERIFY(AnswerModal<TransferStartDialog>(
            [&](TransferStartDialog& dialog) {
                // The formatting box is hidden only for window 1, the tonnage variant of the
                // statistics window.
                QCOMPARE(dialog.FormattingBox()->isVisible(), formattingOffered);
                QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(excel, Qt::LeftButton); }));
        // Each transfer opens exactly one new workbook, so the count grows by one per window.
        QCOMPARE(opener.opened.size(), i + 1);
        QVERIFY(fs::file_size(opener.opened.back()) > 0);
    }
}

void ExportWindowsTest::graspAndEaseaconFromTheMenu() {
    const MainMenus& menus = m_rig->window->Menus();
    // With a plan loaded, all three export items are enabled.
    QVERIFY(menus.exportGrasp->isEnabled());
    QVERIFY(menus.exportEaseacon->isEnabled());
    QVERIFY(menus.useExportScenario->isEnabled());

    const fs::path grasp = m_rig->folder->File("loadmstr.csv");
    m_rig->files.paths.push_back(grasp.string());
    menus.exportGrasp->trigger();
    QCOMPARE(m_rig->files.asked.back().filter,
             std::string("Grasp CSV Files (*.Csv)|*.Csv|All Files (*.*)|*.*"));
    const std::string lines = m_rig->folder->Read("loadmstr.csv");
    // Counting newline characters assumes each reefer line ends with '\n'. The box must report
    // that same number.
    const auto count = std::count(lines.begin(), lines.end(), '\n');
    QVERIFY(count > 0);
    QCOMPARE(m_rig->boxes.shown.back().text,
             QString::number(count) +
                 QStringLiteral(" reefer containers saved to Garsp csv file\r\n") +
                 QString::fromStdString(grasp.string()));
    // The chosen path is stored as GraspPath.
    QCOMPARE(Space().settings.ReadSetting("Config", "GraspPath", "", 256), grasp.string());

    // The condition export shows two boxes: a "Convert" notice about file names of at most 8
    // characters, then one ending with the path of the companion .Haz file. The .Tst file gets a
    // closing marker, and the path and a run count of 1 are stored.
    const fs::path condition = m_rig->folder->File("Voy12.Tst");
    m_rig->files.paths.push_back(condition.string());
    menus.exportEaseacon->trigger();
    const auto& shown = m_rig->boxes.shown;
    QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("Convert"));
    QVERIFY(
        shown[shown.size() - 2].text.startsWith(QStringLiteral("File name maximum 8 characters.")));
    QVERIFY(shown.back().text.endsWith(
        QString::fromStdString(m_rig->folder->File("Voy12.Haz").string())));
    QVERIFY(fs::exists(m_rig->folder->File("Voy12.Haz")));
    QVERIFY(m_rig->folder->Read("Voy12.Tst").ends_with("MADE BY EASEALINK***"));
    QCOMPARE(Space().settings.ReadSetting("Config", "EaseaLinkPath", "", 256), condition.string());
    QCOMPARE(Space().settings.ReadSetting("Counts", "EaseaLink", "", 256), std::string("1"));

    // The last path is proposed again.
    m_rig->files.paths.clear();
    menus.exportEaseacon->trigger();
    QCOMPARE(m_rig->files.asked.back().folder, m_rig->folder->Path());
}

}  // namespace quaymark

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(quaymark::ExportWindowsTest)
#include "export_windows_test.moc"
