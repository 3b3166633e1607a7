// File > Open LoadStar - RKEM, File > Remove Baplie Line Feed and Options >
// Remap Fields driven through the main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "gui/common/file_dialogs.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/ports_mapping_dialog.h"
#include "main_window_rig.h"
#include "session/line_feed_repair.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::Text;

// A two-line list that Open LoadStar - RKEM is expected to read as two containers for NLR and SIN,
// with vessel code VSL.
const std::string kRkemList =
    "01018200245NLR40RE  9.6 -18ABCU1234567VSL\r\n02038400120SIN20GP  8.6 3  MSCU7654321VSL\r\n";

// Antwerp under two codes, and a code that only begins like one of them.
const std::string kTwoCodesPlan =
    "UNB+UNOA:2+S+R+070512:1230+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'"
    "LOC+147+0010182'EQD+CN+ABCU1234567+22G1+++5'LOC+11+ANR'"
    "LOC+147+0010184'EQD+CN+ABCU2345678+22G1+++5'LOC+11+BNANR'"
    "LOC+147+0010282'EQD+CN+ABCU3456789+22G1+++5'LOC+11+ANRXX'UNT+11+1'UNZ+1+1'";

// Builds a QStringList from Latin-1 literals, for comparison with readouts from the summary grid.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromLatin1(text);
    return list;
}

}  // namespace

// Each test gets a fresh rig with a 10-container plan. Unlike the export tests, init does not open
// the plan, so tests that need it open it themselves.
class FileToolsWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theItemsAreEnabled();
    void openRkemLoadsTheListIntoTheGrids();
    void removeLineFeedRepairsAndOffersToLoad();
    void remapFieldsMergesTwoPortsInThePortSummary();
    void remapFieldsWithoutARecentCopyWarns();
    void saveDialogsAskAgainWhileTheChoiceIsTheLoadedPlan();
    void removeLineFeedNeverReplacesItsInputNorTheLoadedPlan();

  private:
    // Triggers action and runs withDialog on the Ports Mapping dialog it opens.
    bool WithPortsMapping(QAction* action,
                          const std::function<void(PortsMappingDialog&)>& withDialog);
    // The port cells of the summary grid's port rows with their unit counts.
    QStringList SummaryPorts() const;
    // The files named by the warning boxes that refused to write the plan.
    QStringList Refused() const;

    // Recreated before each test by init and released after it by cleanup.
    std::unique_ptr<test::MainWindowRig> m_rig;
};

void FileToolsWindowsTest::init() {
    PlanOptions options;
    options.containers = 10;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
}

void FileToolsWindowsTest::cleanup() { m_rig.reset(); }

bool FileToolsWindowsTest::WithPortsMapping(
    QAction* action, const std::function<void(PortsMappingDialog&)>& withDialog) {
    bool opened = false;
    QObject scope;
    // Giving the timer scope as its context cancels it when this function returns. The lambda
    // captures locals by reference and so cannot run after they are gone.
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<PortsMappingDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        withDialog(*dialog);
        // If withDialog left the dialog open, Close ends its modal loop so that trigger can
        // return.
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    action->trigger();
    // Runs pending events once more. If no modal loop spun, the timer fires here, finds no dialog,
    // and opened stays false.
    QCoreApplication::processEvents();
    return opened;
}

QStringList FileToolsWindowsTest::SummaryPorts() const {
    const Grid& grid = m_rig->window->PortSummary();
    QStringList ports;
    // Starts below the header and stops at the first empty port cell, so only port rows are read,
    // each as "port=count".
    for (int row = 1; row < grid.Rows() && !grid.TextMatrix(row, 0).empty(); ++row)
        ports << Text(grid.TextMatrix(row, 0) + "=" + grid.TextMatrix(row, 1));
    return ports;
}

QStringList FileToolsWindowsTest::Refused() const {
    QStringList files;
    for (const auto& box : m_rig->boxes.shown) {
        if (box.kind != MessageKind::Warning || !box.text.contains(QStringLiteral("never written")))
            continue;
        // Takes the third space-separated word of each matching warning and drops its final
        // character. The test expects that word to be the refused path followed by one punctuation
        // mark.
        files << box.text.section(QLatin1Char(' '), 2, 2).chopped(1);
    }
    return files;
}

void FileToolsWindowsTest::theItemsAreEnabled() {
    const MainMenus& menus = m_rig->window->Menus();
    QVERIFY(menus.openRkem->isEnabled());
    QVERIFY(menus.removeLineFeed->isEnabled());
    QVERIFY(menus.remapFields->isEnabled());
    // Remapping needs a plan: its menu opens with one.
    QVERIFY(!menus.options->menuAction()->isEnabled());
    m_rig->Open(m_rig->plan);
    QVERIFY(menus.options->menuAction()->isEnabled());
}

void FileToolsWindowsTest::openRkemLoadsTheListIntoTheGrids() {
    const auto list = m_rig->folder->Write("ship.rkm", kRkemList);
    m_rig->files.paths.push_back(list.string());
    m_rig->window->Menus().openRkem->trigger();
    QCoreApplication::processEvents();

    QCOMPARE(m_rig->files.asked.size(), std::size_t(1));
    QCOMPARE(m_rig->files.asked[0].filter, std::string(kRkemFilter));
    // The first open dialog starts in the program folder. The next one starts in the folder of the
    // list just opened.
    QCOMPARE(m_rig->files.asked[0].folder, m_rig->workspace->programFolder);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 2);
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark - ship.rkm"));
    QCOMPARE(m_rig->window->MessagePane(), std::string("LoadStar file\r\nVessel code : VSL"));
    QCOMPARE(SummaryPorts(), Strings({"NLR [NLR]=1", "SIN [SIN]=1"}));
    QVERIFY(m_rig->window->Menus().options->menuAction()->isEnabled());
    // The next open dialog starts where this list was.
    m_rig->window->Menus().openRkem->trigger();
    QCOMPARE(m_rig->files.asked[1].folder, m_rig->folder->Path());
}

void FileToolsWindowsTest::removeLineFeedRepairsAndOffersToLoad() {
    std::string lines = kTwoCodesPlan;
    // Each apostrophe terminator becomes CRLF, and the search resumes at at because the
    // replacement holds no apostrophe. This gives the input file line breaks the repair must strip
    // again.
    for (std::size_t at = lines.find('\''); at != std::string::npos; at = lines.find('\'', at))
        lines.replace(at, 1, "\r\n");
    const auto input = m_rig->folder->Write("lines.edi", lines);
    const auto output = m_rig->folder->File("fixed.edi");
    m_rig->files.paths = {input.string(), output.string()};
    // Yes answers the question to load the repaired file, so the store ends with that file's three
    // containers.
    m_rig->boxes.answers.Queue(MessageAnswer::Yes);
    m_rig->window->Menus().removeLineFeed->trigger();
    QCoreApplication::processEvents();

    QCOMPARE(m_rig->files.asked.size(), std::size_t(2));
    QCOMPARE(m_rig->files.asked[0].filter, std::string(kRepairInputFilter));
    QVERIFY(!m_rig->files.asked[0].save);
    QCOMPARE(m_rig->files.asked[1].filter, std::string(kRepairOutputFilter));
    QVERIFY(m_rig->files.asked[1].save);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(2));
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Information);
    QVERIFY(
        m_rig->boxes.shown[0].text.contains(QStringLiteral("is missing BAPLIE line separator")));
    // Thirteen line feeds removed, half of them rounded to even.
    QCOMPARE(m_rig->boxes.shown[1].text,
             QStringLiteral("Cleared  6 lines.\r\nDo you want to load file in viewer?"));
    // The output is the plan with terminators only, and the input file is left as written.
    QCOMPARE(m_rig->folder->Read("fixed.edi"), kTwoCodesPlan);
    QCOMPARE(m_rig->folder->Read("lines.edi"), lines);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 3);
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark - fixed.edi"));
}

void FileToolsWindowsTest::remapFieldsMergesTwoPortsInThePortSummary() {
    // Loads the plan text directly. Each of the three discharge codes is counted once.
    m_rig->OpenBytes(kTwoCodesPlan);
    QCOMPARE(SummaryPorts(), Strings({"ANR [ANR]=1", "ANRXX [ANRXX]=1", "BNANR [BNANR]=1"}));
    // The container grid sorted descending by slot, by two header clicks.
    for (int click = 0; click < 2; ++click)
        test::ClickCell(m_rig->window->ContainerView(), 0, FieldSlot);
    QCOMPARE(m_rig->window->Containers().State().SortColumn(), int(FieldSlot));
    QCOMPARE(m_rig->window->Containers().State().SortOrder(), 2);
    // The queued input answers the new-value prompt for ANR. The list later shows "BNANR", so the
    // value typed in lowercase is stored in uppercase.
    m_rig->boxes.inputs.push_back(QStringLiteral("bnanr"));
    QStringList before;
    QStringList after;
    bool saveAtFirst = true;
    const bool opened =
        WithPortsMapping(m_rig->window->Menus().remapFields, [&](PortsMappingDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("mappingList"));
            auto* save = dialog.findChild<QPushButton*>(QStringLiteral("saveButton"));
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("fieldChoice"))->currentText(),
                     QStringLiteral("Discharge Port"));
            for (int i = 0; i < list->count(); ++i) before << list->item(i)->text();
            // Save is disabled before any mapping, enabled after Map, and disabled again once
            // saved.
            saveAtFirst = save->isEnabled();
            list->setCurrentRow(0);
            dialog.findChild<QPushButton*>(QStringLiteral("mapButton"))->click();
            for (int i = 0; i < list->count(); ++i) after << list->item(i)->text();
            QVERIFY(save->isEnabled());
            save->click();
            QVERIFY(!save->isEnabled());
        });
    QVERIFY(opened);
    QVERIFY(!saveAtFirst);
    QCOMPARE(before, Strings({"ANR -> ", "ANRXX -> ", "BNANR -> "}));
    QCOMPARE(after, Strings({"ANR -> BNANR", "ANRXX -> ", "BNANR -> "}));
    QCOMPARE(m_rig->boxes.inputTitles, std::vector<QString>{QStringLiteral("Discharge Port")});
    QCOMPARE(m_rig->boxes.prompts,
             std::vector<QString>{QStringLiteral("Please enter new value for ANR")});
    // Closed after a save: the summary counts the merged codes together.
    QCOMPARE(SummaryPorts(), Strings({"ANRXX [ANRXX]=1", "BNANR [BNANR]=2"}));
    // The grid keeps the order the user chose.
    QCOMPARE(m_rig->window->Containers().State().SortColumn(), int(FieldSlot));
    QCOMPARE(m_rig->window->Containers().State().SortOrder(), 2);
    // The mapping is written into the recent copy Recent0.Bpr. LOC+11+ANR' is gone, while ANRXX,
    // which only begins with ANR, stays, so whole codes are matched. plan.edi itself is untouched.
    const std::string copy = m_rig->folder->Read("Recent0.Bpr");
    QVERIFY(copy.find("LOC+11+ANR'") == std::string::npos);
    QVERIFY(copy.find("LOC+11+ANRXX'") != std::string::npos);
    QCOMPARE(m_rig->folder->Read("plan.edi"), kTwoCodesPlan);
}

void FileToolsWindowsTest::remapFieldsWithoutARecentCopyWarns() {
    // A list opened from an RKEM file has no recent copy. Saving then warns, yet the mapping still
    // applies to the loaded data (SIN=2), and the list file stays as written.
    const auto list = m_rig->folder->Write("ship.rkm", kRkemList);
    m_rig->files.paths.push_back(list.string());
    m_rig->window->Menus().openRkem->trigger();
    QCoreApplication::processEvents();
    m_rig->boxes.inputs.push_back(QStringLiteral("SIN"));
    const bool opened =
        WithPortsMapping(m_rig->window->Menus().remapFields, [](PortsMappingDialog& dialog) {
            dialog.findChild<QListWidget*>(QStringLiteral("mappingList"))->setCurrentRow(0);
            dialog.findChild<QPushButton*>(QStringLiteral("mapButton"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        });
    QVERIFY(opened);
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Warning);
    QCOMPARE(m_rig->boxes.shown.back().text,
             QStringLiteral("Recent file not found, field mapping will not be saved!"));
    QCOMPARE(SummaryPorts(), Strings({"SIN [SIN]=2"}));
    QCOMPARE(m_rig->folder->Read("ship.rkm"), kRkemList);
}

void FileToolsWindowsTest::saveDialogsAskAgainWhileTheChoiceIsTheLoadedPlan() {
    m_rig->Open(m_rig->plan);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 10);
    const auto link = m_rig->folder->File("link.edi");
    std::filesystem::create_symlink(m_rig->plan, link);
    const auto chosen = m_rig->folder->File("loadmstr.csv");
    m_rig->files.asked.clear();
    // The queued answers are the loaded plan, a symlink to it, then a new file. The first two are
    // refused with a warning and the dialog asks again, which gives three save dialogs. The link
    // is caught as the same file, not by its name.
    m_rig->files.paths = {m_rig->plan.string(), link.string(), chosen.string()};
    m_rig->window->Menus().exportGrasp->trigger();
    QCoreApplication::processEvents();

    QCOMPARE(m_rig->files.asked.size(), std::size_t(3));
    for (const auto& asked : m_rig->files.asked) QVERIFY(asked.save);
    QCOMPARE(Refused(), QStringList({Text(m_rig->plan.string()), Text(link.string())}));
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Information);
    // The plan keeps its bytes, the link stays a link, and only the third choice is written.
    QCOMPARE(m_rig->folder->Read("plan.edi"), m_rig->planBytes);
    QVERIFY(std::filesystem::is_symlink(link));
    QVERIFY(std::filesystem::is_regular_file(chosen));
}

void FileToolsWindowsTest::removeLineFeedNeverReplacesItsInputNorTheLoadedPlan() {
    m_rig->Open(m_rig->plan);
    const auto input = m_rig->folder->Write("lines.edi", kTwoCodesPlan);
    m_rig->files.asked.clear();
    // Its input, the loaded plan, then a cancel.
    m_rig->files.paths = {input.string(), input.string(), m_rig->plan.string()};
    m_rig->window->Menus().removeLineFeed->trigger();
    QCoreApplication::processEvents();

    // Four dialogs are opened: one open dialog for the input, then a save dialog each for the
    // refused input, the refused plan and a last one with nothing queued. Nothing replaces the
    // loaded plan, which keeps its 10 containers.
    QCOMPARE(m_rig->files.asked.size(), std::size_t(4));
    QCOMPARE(Refused(), QStringList({Text(input.string()), Text(m_rig->plan.string())}));
    QCOMPARE(m_rig->folder->Read("lines.edi"), kTwoCodesPlan);
    QCOMPARE(m_rig->folder->Read("plan.edi"), m_rig->planBytes);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 10);
}

}  // namespace quaymark

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(quaymark::FileToolsWindowsTest)
#include "file_tools_windows_test.moc"
