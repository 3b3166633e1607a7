// The bay plan windows: the bay plan, the full cargo plan, the selection bay
// plan, the legend and the colour set-up, on small plans made for each test.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "cargo_list_fixture.h"
#include "gui/plans/bay_plan_window.h"
#include "gui/plans/bay_print_dialog.h"
#include "gui/plans/colour_setup_window.h"
#include "gui/plans/full_plan_window.h"
#include "gui/plans/legend_window.h"
#include "gui/plans/plan_picture.h"
#include "gui/plans/selection_plan_window.h"
#include "gui/preview/print_targets.h"
#include "pdf_text.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

// Adds one 20-foot full cargo bound for NLRTM at the given bay, row and tier, with a default
// weight of 10000. It returns what test::AddCargo returns, which
// selectionPlanKeepsTheBaysOfTheSelection passes to SetQueryMatch as the cargo's index.
int Stow(CargoStore& store, std::string_view bay, std::string_view row, std::string_view tier,
         std::string_view weight = "10000") {
    // The slot code is the three parts joined, so bay "001", row "02", tier "82" give "0010282",
    // the slot named in the right-click message.
    const std::string slot = std::string(bay) + std::string(row) + std::string(tier);
    return test::AddCargo(store, {{FieldBay, bay},
                                  {FieldRow, row},
                                  {FieldTier, tier},
                                  {FieldSlot, slot},
                                  {FieldSize, "20"},
                                  {FieldWeight, weight},
                                  {FieldDischargePort, "NLRTM"},
                                  {FieldLoaded, "Full"}});
}

// Every page goes to a PDF file standing in for the printer.
class PdfPrintTargets : public PrintTargets {
  public:
    // With no file set, it returns nullopt, which the window receives as a cancelled print.
    // Otherwise it sends pages 1 through pageCount to that file, and the tests read the file back
    // with PdfPages.
    std::optional<PrintTarget> Choose(QWidget*, QPrinter&, int pageCount) override {
        if (file.isEmpty()) return std::nullopt;
        return PrintTarget{1, pageCount, file};
    }
    // Each printing test sets this before calling Print.
    QString file;
};

// Hands out queued colours in first-in, first-out order. An empty queue answers nullopt, which the
// window treats like a cancelled picker.
class QueuedColourPicker : public ColourPicker {
  public:
    // The start colour is ignored, so the result depends only on the queue.
    std::optional<BgrColor> Pick(QWidget*, BgrColor) override {
        if (answers.empty()) return std::nullopt;
        const BgrColor colour = answers.front();
        answers.pop_front();
        return colour;
    }
    std::deque<BgrColor> answers;
};

// Converts a Latin-1 raw-string pattern to a regex for QString::contains on the extracted page
// text.
QRegularExpression Pattern(const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern));
}

// Answers the next modal dialog of type T with the given steps.
template <typename T, typename Steps>
void AnswerNextDialog(Steps steps) {
    // A zero-delay timer fires only once an event loop runs. That loop is the modal dialog's own,
    // so this must be queued before the call that opens the dialog, or the dialog would wait
    // forever.
    QTimer::singleShot(0, [steps] {
        // qobject_cast gives null when no modal widget is active or it is not a T. QVERIFY then
        // fails the test and returns only from this lambda.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        steps(*dialog);
    });
}

}  // namespace

// Each test slot runs between init and cleanup, so every test starts with a new empty folder,
// workspace and set of doubles.
class PlanWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void bayPlanStepsThroughTheEntries();
    void bayPlanOpensOnTheEntryOfTheBayFilter();
    void planBarsExplainThemselvesAndKeepTheirRoom();
    void bayPlanSettingsBeyondTheListsFallBackAndAreWritten();
    void rightClickOnASlotOfTwoUnitsGivesTheTwoPossibilities();
    void printingAllBaysDeckAndHoldGivesTwoPagesPerEntry();
    void fullPlanPagesFifteenEntriesAndSavesTheBitmap();
    void selectionPlanKeepsTheBaysOfTheSelection();
    void selectionColourLabelsPickAndReset();
    void legendSaysNothingForNoColours();
    void colourSetupSavesWhatWasPicked();

  private:
    // Bundles the current workspace with the four doubles, so a window built here talks only to
    // the test's queues and PDF target.
    PlanWindowServices Services() {
        return {*m_workspace, m_doubles->boxes, m_doubles->files, m_doubles->targets,
                m_doubles->picker};
    }

    std::unique_ptr<test::TempFolder> m_folder;
    std::unique_ptr<Workspace> m_workspace;
    // Keeping the doubles in one heap object lets init replace all of their queues and answers
    // together.
    struct Doubles {
        test::QueuedMessageBoxes boxes;
        test::QueuedFileDialogs files;
        PdfPrintTargets targets;
        QueuedColourPicker picker;
    };
    std::unique_ptr<Doubles> m_doubles;
};

// The folder is created first because the workspace is opened on its path.
void PlanWindowsTest::init() {
    m_folder = std::make_unique<test::TempFolder>();
    m_workspace = std::make_unique<Workspace>(m_folder->Path());
    m_doubles = std::make_unique<Doubles>();
}

// The workspace is released before the folder, the reverse of creation. The doubles stay until the
// next init replaces them.
void PlanWindowsTest::cleanup() {
    m_workspace.reset();
    m_folder.reset();
}

// Bays 001 and 002 fall into the single entry "001/002", while 003 stands alone, so the list holds
// two entries and Next from the first reaches the last.
void PlanWindowsTest::bayPlanStepsThroughTheEntries() {
    CargoStore& store = m_workspace->store;
    Stow(store, "003", "02", "82");
    Stow(store, "001", "02", "82");
    Stow(store, "002", "04", "82");
    BayPlanWindow window(Services(), "(All)");
    const auto& c = window.GetControls();
    QCOMPARE(c.bay->count(), 2);
    QCOMPARE(c.bay->itemText(0), QStringLiteral("001/002"));
    QCOMPARE(c.bay->currentIndex(), 0);
    QVERIFY(!c.previous->isEnabled());
    QVERIFY(!window.Picture().Picture().isNull());
    c.next->click();
    QCOMPARE(c.bay->currentIndex(), 1);
    QCOMPARE(window.ShownView().entry, std::string("003"));
    QVERIFY(!c.next->isEnabled());
    QVERIFY(c.previous->isEnabled());
    // Index 1 of the side list is the hold view.
    c.side->setCurrentIndex(1);
    QCOMPARE(window.ShownView().side, BaySide::Hold);
    // A deck container is not hidden in the hold drawing.
    QCOMPARE(window.ShownGrid().hiddenCount, 0);
}

// Checks that each arrow and list carries a tooltip, using the control's object name as the
// failure message.
void PlanWindowsTest::planBarsExplainThemselvesAndKeepTheirRoom() {
    Stow(m_workspace->store, "001", "02", "82");
    Stow(m_workspace->store, "003", "02", "82");
    BayPlanWindow bays(Services(), "(All)");
    SelectionPlanWindow selection(Services(), false, "");
    const auto& b = bays.GetControls();
    const auto& s = selection.GetControls();
    // The arrows and lists of the bars, each with a word on what it does.
    const std::vector<QWidget*> unexplained = {b.previous, b.next, b.bay,      b.side,
                                               b.colour,   b.zoom, s.previous, s.next};
    for (QWidget* control : unexplained)
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    for (QDialog* window : std::initializer_list<QDialog*>{&bays, &selection}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A height of 54 is far below any usable size. The check that follows shows the window
        // keeps at least 320.
        window->resize(window->width(), 54);
        QCoreApplication::processEvents();
        QVERIFY2(window->height() >= 320, qPrintable(window->windowTitle()));
        // The button bar still shows whole above the plan.
        QVERIFY(window->minimumSizeHint().height() <= window->height());
    }
}

void PlanWindowsTest::bayPlanOpensOnTheEntryOfTheBayFilter() {
    CargoStore& store = m_workspace->store;
    Stow(store, "001", "02", "82");
    Stow(store, "003", "02", "82");
    Stow(store, "004", "02", "82");
    // With bay filter "004", the window opens on the paired entry "003/004" rather than the first
    // entry.
    BayPlanWindow window(Services(), "004");
    QCOMPARE(window.GetControls().bay->currentText(), QStringLiteral("003/004"));
}

void PlanWindowsTest::bayPlanSettingsBeyondTheListsFallBackAndAreWritten() {
    // Item 25 and deck 5 fall outside their lists and fall back to "No Colors" and "On Deck". Zoom
    // 45 is shown as "45%".
    m_folder->Write("Quaymark.Ini",
                    "[Config]\r\nBayPlanItem=25\r\nBayPlanDeck=5\r\nBayPlanZoom=45\r\n");
    Stow(m_workspace->store, "001", "02", "82");
    {
        BayPlanWindow window(Services(), "(All)");
        QCOMPARE(window.GetControls().colour->currentText(), QStringLiteral("No Colors"));
        QCOMPARE(window.GetControls().side->currentText(), QStringLiteral("On Deck"));
        QCOMPARE(window.GetControls().zoom->currentText(), QStringLiteral("45%"));
        window.GetControls().colour->setCurrentIndex(3);
        window.GetControls().close->click();
    }
    const Settings& settings = m_workspace->settings;
    QCOMPARE(settings.ReadSetting("Config", "BayPlanItem", "", 10), std::string("3"));
    QCOMPARE(settings.ReadSetting("Config", "BayPlanZoom", "", 10), std::string("45%"));
}

void PlanWindowsTest::rightClickOnASlotOfTwoUnitsGivesTheTwoPossibilities() {
    CargoStore& store = m_workspace->store;
    Stow(store, "001", "02", "82");
    // Two cargos stowed in the same slot give the two-unit case that the message lists.
    Stow(store, "001", "02", "82");
    BayPlanWindow window(Services(), "(All)");
    // Row 02 is column 9, tier 82 the eighth line.
    const BayPageGeometry geo =
        BayPageGeometryOf(19, 9, PlanPageTwips().width(), PlanPageTwips().height());
    // The y point is the middle of the eighth line: its top plus half a pitch.
    const double tier82 = geo.LineTop(8) + geo.pitch / 2;
    window.DescribeAt(800 * 9 - 100, tier82, QPoint());
    // Exactly one message box is shown, and it lists the two units together with the BAPLI error
    // possibility.
    QCOMPARE(int(m_doubles->boxes.shown.size()), 1);
    QVERIFY(m_doubles->boxes.shown[0].text.startsWith(
        QStringLiteral("There are 2 units stored in slot 0010282")));
    QVERIFY(m_doubles->boxes.shown[0].text.contains(QStringLiteral("2. Error in BAPLI file.")));
    // An empty slot says nothing.
    window.DescribeAt(800 * 3 - 100, tier82, QPoint());
    QCOMPARE(int(m_doubles->boxes.shown.size()), 1);
}

void PlanWindowsTest::printingAllBaysDeckAndHoldGivesTwoPagesPerEntry() {
    CargoStore& store = m_workspace->store;
    Stow(store, "001", "02", "82");
    Stow(store, "005", "02", "04");
    // Setting the file makes PdfPrintTargets return a target, so Print writes a PDF instead of
    // cancelling.
    m_doubles->targets.file = QString::fromStdString(m_folder->File("bays.pdf").string());
    BayPlanWindow window(Services(), "(All)");
    // "both" is disabled until "all" is chosen. With two entries, 001 and 005, each printed on
    // deck and in hold, the file has 4 pages. Page index 3 is bay 005 in hold, which holds the one
    // tier-04 unit.
    AnswerNextDialog<BayPrintDialog>([](BayPrintDialog& dialog) {
        QVERIFY(!dialog.GetControls().both->isEnabled());
        dialog.GetControls().all->setChecked(true);
        QVERIFY(dialog.GetControls().both->isEnabled());
        dialog.accept();
    });
    window.Print();
    const QStringList pages = test::PdfPages(m_doubles->targets.file);
    QCOMPARE(pages.size(), 4);
    QVERIFY(pages[0].contains(Pattern(R"(Bay : 001\s+\(On Deck\))")));
    QVERIFY(pages[1].contains(Pattern(R"(Bay : 001\s+\(In Hold\))")));
    QVERIFY(pages[3].contains(Pattern(R"(Bay : 005\s+\(In Hold\),)")));
    QVERIFY(pages[3].contains(QStringLiteral("20FT Units = 1,")));
    // A print also sets the PrintBay count to "1".
    QCOMPARE(m_workspace->settings.ReadSetting("Counts", "PrintBay", "", 10), std::string("1"));
}

void PlanWindowsTest::fullPlanPagesFifteenEntriesAndSavesTheBitmap() {
    // Odd bays 1 to 31 give 16 codes, such as 9 → "009" and 11 → "011". At fifteen entries a page,
    // they fill two pages.
    for (int bay = 1; bay <= 31; bay += 2) {
        const std::string code = (bay < 10 ? "00" : "0") + std::to_string(bay);
        Stow(m_workspace->store, code, "02", "82");
    }
    const std::string bitmap = m_folder->File("plan.bmp").string();
    // The queued path answers the save dialog, and the bitmap is written there.
    m_doubles->files.paths.push_back(bitmap);
    FullPlanWindow window(Services());
    const auto& c = window.GetControls();
    QCOMPARE(c.pageLabel->text(), QStringLiteral("Page 1 of 2"));
    QVERIFY(c.next->isEnabled());
    c.next->click();
    QCOMPARE(window.CurrentPage(), 2);
    // Next on the last page leaves the page at 2.
    c.next->click();
    QCOMPARE(window.CurrentPage(), 2);
    c.save->click();
    QCOMPARE(m_doubles->files.asked.size(), std::size_t(1));
    QCOMPARE(m_doubles->files.asked[0].filter, std::string("Windows Bitmap (*.Bmp)|*.Bmp"));
    const QImage saved(QString::fromStdString(bitmap));
    // The saved bitmap must match the on-screen picture's size.
    QCOMPARE(saved.size(), window.Picture().Picture().size());
}

void PlanWindowsTest::selectionPlanKeepsTheBaysOfTheSelection() {
    CargoStore& store = m_workspace->store;
    Stow(store, "001", "02", "82");
    const int chosen = Stow(store, "003", "02", "82");
    Stow(store, "007", "02", "82");
    // Only the chosen cargo matches the query, so the filtered view keeps its bay alone.
    store.SetAllQueryMatch(false);
    store.SetQueryMatch(chosen, true);
    // Passing true enables applyFilter. The last argument is the filter text that the printed page
    // repeats.
    SelectionPlanWindow window(Services(), true, ",   Filtered by : Bay  [003], ");
    const auto& c = window.GetControls();
    QVERIFY(c.applyFilter->isEnabled());
    // Unfiltered, all three bays count as pages. With the filter on, one page remains, showing bay
    // 003.
    QCOMPARE(c.pages->text(), QStringLiteral("3/3 pages"));
    c.applyFilter->setChecked(true);
    QCOMPARE(c.pages->text(), QStringLiteral("1/3 pages"));
    QCOMPARE(c.bay->currentText(), QStringLiteral("003"));
    m_doubles->targets.file = QString::fromStdString(m_folder->File("selection.pdf").string());
    window.Print();
    const QStringList pages = test::PdfPages(m_doubles->targets.file);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(Pattern(R"(Filtered by : Bay\s+\[003\])")));
    QVERIFY(pages[0].contains(QStringLiteral("NOTE:")));
}

void PlanWindowsTest::selectionColourLabelsPickAndReset() {
    Stow(m_workspace->store, "001", "02", "82");
    SelectionPlanWindow window(Services(), false, "");
    QVERIFY(!window.GetControls().applyFilter->isEnabled());
    // One answer is queued. The second click finds the queue empty and keeps the colour. The third
    // click, with the reset flag set, returns it to 0.
    m_doubles->picker.answers.push_back(0x123456);
    window.ClickColour(1, false);
    QCOMPARE(window.Colours().selected, BgrColor(0x123456));
    window.ClickColour(1, false);  // cancelled: unchanged
    QCOMPARE(window.Colours().selected, BgrColor(0x123456));
    window.ClickColour(1, true);
    QCOMPARE(window.Colours().selected, BgrColor(0));
    window.GetControls().close->click();
    // Close writes the selected colour as "0" and also writes the grid colour setting, which the
    // test never changed.
    QCOMPARE(m_workspace->settings.ReadSetting("Config", "BPSelCol", "", 12), std::string("0"));
    QCOMPARE(m_workspace->settings.ReadSetting("Config", "BPGridCol", "", 12),
             std::string("15724527"));
}

void PlanWindowsTest::legendSaysNothingForNoColours() {
    Stow(m_workspace->store, "001", "02", "82");
    const CriterionValues values(m_workspace->store);
    const ColourTable colours = DefaultColourTable();
    // With item -1 the legend counts nothing. Item 0 with the flag set counts the single stowed
    // cargo's 1 item.
    LegendWindow none({values, colours, -1, false});
    QCOMPARE(none.CountLabel()->text(), QStringLiteral("0 items"));
    LegendWindow ports({values, colours, 0, true});
    QCOMPARE(ports.CountLabel()->text(), QStringLiteral("1 items"));
    // The full plan's symbol key is taller than the bay plan's mark key.
    QVERIFY(ports.Key()->pixmap().height() > none.Key()->pixmap().height());
}

void PlanWindowsTest::colourSetupSavesWhatWasPicked() {
    ColourSetupWindow window(Services());
    // The point at y 1400 selects swatch entry 3, as the assert checks. The pattern click at
    // (1500, 100) selects the cross fill.
    window.ClickSwatch(500, 400 * 3 + 200);
    QCOMPARE(window.SelectedEntry(), 3);
    window.ClickPattern(1500, 100);
    QCOMPARE(window.SelectedPattern(), FillStyle::Cross);
    m_doubles->picker.answers.push_back(0xABCDEF);
    // MoreColours takes the queued colour and stores it in entry 3, which keeps its cross pattern.
    window.MoreColours();
    QCOMPARE(window.Table()[3], (ColourEntry{0xABCDEF, FillStyle::Cross}));
    window.Save();
    // Save writes entry 3 under "3Patern" as "6" followed by the colour's hex digits. Loading the
    // table back gives the same entry.
    QCOMPARE(m_workspace->settings.ReadSetting("Colors", "3Patern", "", 10),
             std::string("6ABCDEF"));
    QCOMPARE(LoadColourTable(m_workspace->settings)[3], (ColourEntry{0xABCDEF, FillStyle::Cross}));
}

}  // namespace quaymark

// QTEST_MAIN makes the QApplication that the widgets need. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(quaymark::PlanWindowsTest)
#include "plan_windows_test.moc"
