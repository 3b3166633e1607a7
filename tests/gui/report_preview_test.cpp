// The print preview and the print job: paging, zoom, the saved zoom, saving
// as PDF and printing a page range, with a small five-page report and with
// the container list of a generated plan.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/preview/no_printer_dialog.h"
#include "gui/preview/page_fit.h"
#include "gui/preview/page_view.h"
#include "gui/preview/print_job.h"
#include "gui/preview/print_targets.h"
#include "gui/preview/report_preview.h"
#include "pdf_text.h"
#include "plan_generator.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "query/data_checks.h"
#include "recording_ui.h"
#include "render/page_layouts.h"
#include "render/page_picture.h"
#include "render/pdf_surface.h"
#include "reports/analysis_page.h"
#include "reports/list_document.h"
#include "reports/paged_report.h"
#include "reports/suez_page.h"
#include "reports/suez_report.h"
#include "reports/surface.h"
#include "session/container_grid.h"
#include "session/list_paged_report.h"
#include "session/list_report.h"
#include "session/open_plan.h"
#include "session/plan_header_texts.h"
#include "session/port_summary_pane.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

// Tests the report preview and its print job against test doubles for message boxes, file dialogs
// and the printer dialog. The doubles are a five-page report that records each page it draws and
// printer-dialog answers taken from a queue; a few tests use a container list built from a
// generated plan instead. Each test gets a fresh temporary folder and workspace. The workspace
// settings hold the saved zoom and the print counts that the tests read back, and printed or saved
// PDFs are checked page by page through their extracted text. The two metatype declarations let
// data-driven tests carry PreviewKind and ReportKind columns.
Q_DECLARE_METATYPE(quaymark::PreviewKind)
Q_DECLARE_METATYPE(quaymark::ReportKind)

namespace quaymark {

namespace {

using test::PdfPages;

// The page count the fake report always returns, whatever surface it is paginated on.
constexpr int kFakePages = 5;

// Five pages, each saying which it is; every page drawn is remembered, and
// onDraw is called as a page starts.
class FivePageReport : public PagedReport {
  public:
    ReportKind Kind() const override { return ReportKind::ContainerList; }
    std::string Caption() const override { return "Five pages"; }
    // Remembers the surface's scale size from the last pagination.
    int Paginate(Surface& surface) override {
        paginatedOn = QSizeF(surface.ScaleWidth(), surface.ScaleHeight());
        return kFakePages;
    }
    void DrawPage(Surface& surface, int page) override {
        // Recorded before onDraw runs, so a callback that stops the job still sees the current
        // page counted.
        drawn.push_back(page);
        if (onDraw) onDraw(page);
        // Each page prints its own "Page n" at one fixed position, which the PDF checks look for.
        surface.SetCurrentX(900);
        surface.SetCurrentY(1700);
        surface.Print("Page " + std::to_string(page));
    }

    QSizeF paginatedOn;
    std::vector<int> drawn;
    // Empty by default; tests set it to watch the print job while a page is being drawn.
    std::function<void(int page)> onDraw;
};

// The printer dialog answered from a queue: the pages to print and where
// they go, a PDF file in place of the printer or the printer itself writing
// a PDF file; nothing queued is a cancelled dialog.
class QueuedPrintTargets : public PrintTargets {
  public:
    // The page range and file to answer with; onPrinter picks the printer route instead of a PDF
    // file in place of the printer.
    struct Answer {
        PrintTarget target;
        bool onPrinter = false;
    };

    // Each call is recorded with its page count and orientation, even when no answer is left and
    // the dialog counts as cancelled.
    std::optional<PrintTarget> Choose(QWidget*, QPrinter& printer, int pageCount) override {
        askedPageCounts.push_back(pageCount);
        askedOrientations.push_back(printer.pageLayout().orientation());
        if (answers.empty()) return std::nullopt;
        Answer answer = answers.front();
        answers.pop_front();
        if (!answer.onPrinter) return answer.target;
        // The printer route points the QPrinter at the file and clears the target's file, so the
        // job has to write through the printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.target.pdfFile);
        answer.target.pdfFile.clear();
        return answer.target;
    }

    std::deque<Answer> answers;
    std::vector<int> askedPageCounts;
    std::vector<QPageLayout::Orientation> askedOrientations;
};

// Converts a filesystem path to a QString through its narrow string form.
QString PathOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pagingWrapsAroundBothWays();
    void listPreviewCountsThePagesThatPrint();
    void zoomBoxLimitsWhatIsTyped_data();
    void zoomBoxLimitsWhatIsTyped();
    void pickedZoomLaysOutAtOnce();
    void fitEntriesSizeThePageToTheWindow();
    void zoomIsSavedOnCloseAndReadBack_data();
    void zoomIsSavedOnCloseAndReadBack();
    void saveAsPdfWritesEveryPage();
    void printJobPrintsTheChosenRange_data();
    void printJobPrintsTheChosenRange();
    void printedListPagesNumberThemselves();
    void cancelStopsAfterThePageInHand();
    void cancelledPrinterDialogPrintsNothing();
    void unwritableTargetSaysWhy();
    void pagePictureShowsThePageOnThePaper();
    void withoutPrinterQueueAPdfFileStandsIn();
    void showReportPreviewReturnsWhenClosed();
    void suezAndAnalysisKeepCountsOfTheirOwn_data();
    void suezAndAnalysisKeepCountsOfTheirOwn();

  private:
    // The preview has no parent and is given the workspace, the report and every double; qFatal
    // stops the whole run if it is never exposed.
    std::unique_ptr<ReportPreview> NewPreview(PagedReport& report,
                                              PreviewKind kind = PreviewKind::List);
    // Selecting all first means the typed text replaces the box's text, and Return commits it.
    void TypeZoom(ReportPreview& preview, const QString& text);
    // The container list of a generated plan, as the list window fills it.
    void LoadListReport(int containers);
    // The list preview's print count, read from Counts/PrReport with "0" when it is not set.
    int PrReportCount() const;

    // The workspace is created inside this folder, so cleanup drops the workspace before the
    // folder.
    std::unique_ptr<test::TempFolder> m_folder;
    std::unique_ptr<Workspace> m_workspace;
    test::QueuedMessageBoxes m_boxes;
    test::QueuedFileDialogs m_files;
    QueuedPrintTargets m_printTargets;
    // Reset in init, which clears drawn pages and onDraw left by the previous test.
    FivePageReport m_fake;
    ListReport m_list;
    // Built only by LoadListReport; reset first in cleanup.
    std::unique_ptr<ListPagedReport> m_listReport;
};

// Assigning empty doubles drops queued answers and recorded asks from the previous test.
void ReportPreviewTest::init() {
    m_folder = std::make_unique<test::TempFolder>();
    m_workspace = std::make_unique<Workspace>(m_folder->Path());
    m_boxes = {};
    m_files = {};
    m_printTargets = {};
    m_fake = {};
}

void ReportPreviewTest::cleanup() {
    m_listReport.reset();
    m_workspace.reset();
    m_folder.reset();
}

std::unique_ptr<ReportPreview> ReportPreviewTest::NewPreview(PagedReport& report,
                                                             PreviewKind kind) {
    auto preview = std::make_unique<ReportPreview>(nullptr, *m_workspace, report, kind, m_boxes,
                                                   m_files, m_printTargets);
    preview->show();
    if (!QTest::qWaitForWindowExposed(preview.get())) qFatal("preview not shown");
    return preview;
}

void ReportPreviewTest::TypeZoom(ReportPreview& preview, const QString& text) {
    QLineEdit* edit = preview.GetControls().zoom->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ReportPreviewTest::LoadListReport(int containers) {
    PlanOptions options;
    options.containers = containers;
    options.seed = 7;
    // The generated plan is written to a file and opened the way a user would open it, with a
    // recording UI.
    const auto plan = m_folder->Write("plan.edi", GeneratePlan(options));
    test::RecordingUi recording;
    SessionUi ui = recording.Ui();
    QVERIFY(OpenPlan(*m_workspace, ui, plan.string(), nullptr).Loaded());
    Grid portSummary;
    SetUpPortSummaryGrid(portSummary);
    ShowPortSummary(*m_workspace, portSummary, ui);
    // The container grid and port summary are filled as the list window fills them, so the report
    // matches what would print.
    ContainerGrid grid(m_workspace->store, m_workspace->reference, ui);
    grid.ShowLoadedPlan();
    ListReportOptions listOptions;
    listOptions.kind = ReportKind::ContainerList;
    m_list = BuildListReport(*m_workspace, grid, portSummary, listOptions);
    // An empty problem text means the list report was built without error.
    QVERIFY(m_list.problem.empty());
    // Fixed version and time texts in the header keep the pages the same from run to run.
    m_listReport = std::make_unique<ListPagedReport>(
        m_list, ReportKind::ContainerList,
        ListPreviewCaption(ReportKind::ContainerList, m_list.titles),
        PlanHeaderTexts(*m_workspace, "1.0.0", "2024-05-01", "10:00"));
}

int ReportPreviewTest::PrReportCount() const {
    return std::stoi(m_workspace->settings.ReadSetting("Counts", "PrReport", "0", 10));
}

void ReportPreviewTest::pagingWrapsAroundBothWays() {
    auto preview = NewPreview(m_fake);
    const ReportPreview::Controls& controls = preview->GetControls();
    // The preview opens on page 1 of 5.
    QCOMPARE(controls.pageLabel->text(), QStringLiteral("Page 1 From 5"));

    // Button, and the page it shows.
    const std::vector<std::pair<QPushButton*, int>> steps = {
        {controls.previousPage, 5}, {controls.previousPage, 4}, {controls.nextPage, 5},
        {controls.nextPage, 1},     {controls.nextPage, 2},     {controls.lastPage, 5},
        {controls.previousPage, 4}, {controls.lastPage, 5},     {controls.previousPage, 4}};
    // Page 1 is drawn when the preview opens, so the expected draw order starts with it.
    std::vector<int> shown{1};
    for (const auto& [button, page] : steps) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(preview->CurrentPage(), page);
        QCOMPARE(controls.pageLabel->text(), QStringLiteral("Page %1 From 5").arg(page));
        shown.push_back(page);
    }
    // A page is drawn when it is shown, and only then.
    QCOMPARE(m_fake.drawn, shown);
}

void ReportPreviewTest::listPreviewCountsThePagesThatPrint() {
    LoadListReport(150);
    // Uses the workspace page setup turned the way reports are turned, just as the preview does.
    const QPageLayout layout = ReportOrientation(PageLayoutOf(m_workspace->pageSetup));
    int printedPages = 0;
    {
        // Paginating on a PDF surface gives the number of pages a print would produce, to compare
        // with the preview.
        PdfSurface pdf(PathOf(m_folder->File("count.pdf")), layout);
        printedPages = static_cast<int>(
            PaginateListOn(pdf, m_list.list, ReportKind::ContainerList).pages.size());
        pdf.KillDoc();
    }
    // At least three pages make the last-page and wrap steps meaningful.
    QVERIFY2(printedPages >= 3, qPrintable(QString::number(printedPages)));

    auto preview = NewPreview(*m_listReport);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Container table"));
    QCOMPARE(preview->PageCount(), printedPages);
    // A4 portrait is too narrow for the lists: the preview turns it.
    QCOMPARE(preview->PageLayout().orientation(), QPageLayout::Landscape);
    QTest::mouseClick(preview->GetControls().lastPage, Qt::LeftButton);
    QCOMPARE(preview->GetControls().pageLabel->text(),
             QStringLiteral("Page %1 From %1").arg(printedPages));
    // Next from the last page wraps to page 1.
    QTest::mouseClick(preview->GetControls().nextPage, Qt::LeftButton);
    QCOMPARE(preview->GetControls().pageLabel->text(),
             QStringLiteral("Page 1 From %1").arg(printedPages));
}

void ReportPreviewTest::zoomBoxLimitsWhatIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("laidOutAt");
    // The box keeps what was typed with a percent sign appended, while the layout is held to
    // 30..210; 250 lays out at 2.1.
    QTest::newRow("above the largest") << "250"
                                       << "250%" << 210;
    QTest::newRow("below the smallest") << "20%"
                                        << "20%" << 30;
    // Text with no number lays out at the smallest zoom, 30.
    QTest::newRow("no number") << "big"
                               << "big%" << 30;
    QTest::newRow("within") << "90"
                            << "90%" << 90;
}

void ReportPreviewTest::zoomBoxLimitsWhatIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, laidOutAt);
    auto preview = NewPreview(m_fake);
    // Moves to page 2 first, so the redraw check below concerns the page in hand and not page 1.
    QTest::mouseClick(preview->GetControls().nextPage, Qt::LeftButton);
    TypeZoom(*preview, typed);

    QCOMPARE(preview->GetControls().zoom->currentText(), shown);
    // The scale is the laid-out percentage divided by 100, so typing 90 gives 0.9.
    QCOMPARE(preview->ZoomScale(), laidOutAt / 100.0);
    // The picture is sized from the paper's twips at that scale.
    QCOMPARE(preview->View().Picture().size(),
             NewPagePicture(preview->Paper().paperTwips, laidOutAt / 100.0).size());
    // The page in hand is drawn again at the new zoom; Enter pressed no button.
    QCOMPARE(preview->CurrentPage(), 2);
    QCOMPARE(m_fake.drawn.back(), 2);
    QVERIFY(preview->isVisible());

    // A picture larger than the base area scrolls, starting centred; a
    // smaller one sits in the middle with its bars off.
    const PageView& view = preview->View();
    const QSize base = view.Base()->size();
    const QSize picture = view.Picture().size();
    const QPoint at = view.PictureLabel()->pos();
    // A picture wider than the base scrolls and starts centred at a negative x; a base of 800 and
    // a picture of 1000 give x = -100.
    if (picture.width() > base.width()) {
        QVERIFY(view.HorizontalBar()->isEnabled());
        QVERIFY(std::abs(at.x() - (base.width() - picture.width()) / 2) <= 1);
        view.HorizontalBar()->setValue(view.HorizontalBar()->maximum());
        // At the bar's maximum, the picture's right edge sits one page border inside the base; at
        // 0, its left edge sits one border in.
        QCOMPARE(view.PictureLabel()->x() + picture.width(), base.width() - kPageBorderPixels);
        view.HorizontalBar()->setValue(0);
        QCOMPARE(view.PictureLabel()->x(), kPageBorderPixels);
    } else {
        QVERIFY(!view.HorizontalBar()->isEnabled());
        QCOMPARE(at.x(), (base.width() - picture.width()) / 2);
    }
    // The vertical bar is on only when the picture plus a border above and below is taller than
    // the base.
    QCOMPARE(view.VerticalBar()->isEnabled(),
             picture.height() + 2 * kPageBorderPixels > base.height());
}

void ReportPreviewTest::pickedZoomLaysOutAtOnce() {
    auto preview = NewPreview(m_fake);
    QComboBox* zoom = preview->GetControls().zoom;
    const int entry = zoom->findText(QStringLiteral("125%"));
    QVERIFY(entry >= 0);
    zoom->setCurrentIndex(entry);
    // Setting the index alone does not emit activated, which Qt sends only on a user choice, so
    // the test emits it to act as the user.
    Q_EMIT zoom->activated(entry);
    QCOMPARE(preview->ZoomScale(), 1.25);

    // Resizing keeps the zoom and refits the picture to the new area.
    preview->resize(1000, 800);
    // Polls until the layout has applied the resize.
    QTRY_COMPARE(preview->View().Base()->width() > 900, true);
    QCOMPARE(preview->ZoomScale(), 1.25);
    const PageView& view = preview->View();
    // Only a picture narrower than the base is centred; a wider one scrolls.
    if (view.Picture().width() < view.Base()->width())
        QCOMPARE(view.PictureLabel()->x(), (view.Base()->width() - view.Picture().width()) / 2);
}

void ReportPreviewTest::fitEntriesSizeThePageToTheWindow() {
    const auto pick = [](ReportPreview& preview, const QString& entry) {
        QComboBox* zoom = preview.GetControls().zoom;
        const int index = zoom->findText(entry);
        QVERIFY(index >= 0);
        zoom->setCurrentIndex(index);
        emit zoom->activated(index);
    };
    // The page area left for the sheet: the base less the grey border.
    const auto room = [](const ReportPreview& preview) {
        const QSize base = preview.View().Base()->size();
        return base - QSize(2 * kPageBorderPixels, 2 * kPageBorderPixels);
    };
    {
        auto preview = NewPreview(m_fake);
        preview->resize(1200, 900);
        QCoreApplication::processEvents();
        pick(*preview, QStringLiteral("Fit width"));
        QCOMPARE(preview->GetControls().zoom->currentText(), QStringLiteral("Fit width"));
        // A two-pixel tolerance absorbs rounding in the fit.
        QVERIFY(std::abs(preview->View().Picture().width() - room(*preview).width()) <= 2);

        // A larger window, a larger page.
        preview->resize(1500, 1000);
        QCoreApplication::processEvents();
        QVERIFY(std::abs(preview->View().Picture().width() - room(*preview).width()) <= 2);

        // Fit page keeps both sides within the room, and at least one side fills it.
        pick(*preview, QStringLiteral("Fit page"));
        const QSize picture = preview->View().Picture().size();
        QVERIFY(picture.width() <= room(*preview).width() + 1);
        QVERIFY(picture.height() <= room(*preview).height() + 1);
        QVERIFY(std::abs(picture.width() - room(*preview).width()) <= 2 ||
                std::abs(picture.height() - room(*preview).height()) <= 2);
        // Closing saves the fit entry itself under ReportZoom, the key of the default List kind.
        preview->close();
    }
    QCOMPARE(m_workspace->settings.ReadSetting("Config", "ReportZoom", "none", 10),
             std::string("Fit page"));
    auto again = NewPreview(m_fake);
    QCOMPARE(again->GetControls().zoom->currentText(), QStringLiteral("Fit page"));
    QVERIFY(again->View().Picture().height() <= room(*again).height() + 1);
    // A percentage again ends the fitting.
    TypeZoom(*again, QStringLiteral("40"));
    QCOMPARE(again->ZoomScale(), 0.4);
    again->resize(again->width() + 200, again->height());
    QCoreApplication::processEvents();
    // A set percentage stays put when the window grows, unlike a fit entry.
    QCOMPARE(again->ZoomScale(), 0.4);
}

// Each kind saves under its own key; the other kind's key must stay unset and read back as "none".
void ReportPreviewTest::zoomIsSavedOnCloseAndReadBack_data() {
    QTest::addColumn<PreviewKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("otherKey");
    QTest::newRow("list") << PreviewKind::List << "ReportZoom"
                          << "StatZoom";
    QTest::newRow("statistics") << PreviewKind::Statistics << "StatZoom"
                                << "ReportZoom";
}

void ReportPreviewTest::zoomIsSavedOnCloseAndReadBack() {
    QFETCH(PreviewKind, kind);
    QFETCH(QString, key);
    QFETCH(QString, otherKey);
    {
        auto preview = NewPreview(m_fake, kind);
        // With nothing saved, the preview opens at 60%.
        QCOMPARE(preview->GetControls().zoom->currentText(), QStringLiteral("60%"));
        QCOMPARE(preview->ZoomScale(), 0.6);
        TypeZoom(*preview, QStringLiteral("80"));
        QTest::mouseClick(preview->GetControls().close, Qt::LeftButton);
        QVERIFY(!preview->isVisible());
    }
    const Settings& settings = m_workspace->settings;
    // The zoom is saved as the box text, percent sign included.
    QCOMPARE(settings.ReadSetting("Config", key.toStdString(), "none", 10), std::string("80%"));
    QCOMPARE(settings.ReadSetting("Config", otherKey.toStdString(), "none", 10),
             std::string("none"));

    // The window's own close control saves too.
    auto again = NewPreview(m_fake, kind);
    QCOMPARE(again->GetControls().zoom->currentText(), QStringLiteral("80%"));
    QCOMPARE(again->ZoomScale(), 0.8);
    // A typed percent sign is accepted as well as a bare number.
    TypeZoom(*again, QStringLiteral("125%"));
    again->close();
    QCOMPARE(settings.ReadSetting("Config", key.toStdString(), "none", 10), std::string("125%"));
}

void ReportPreviewTest::saveAsPdfWritesEveryPage() {
    auto preview = NewPreview(m_fake);
    const auto path = m_folder->File("five pages.pdf");
    // The queued path answers the save dialog.
    m_files.paths.push_back(path.string());
    QTest::mouseClick(preview->GetControls().savePdf, Qt::LeftButton);

    QCOMPARE(m_files.asked.size(), std::size_t(1));
    QVERIFY(m_files.asked[0].save);
    // Every page of the fake report lands in the PDF, each with its own page text.
    const QStringList pages = PdfPages(PathOf(path));
    QCOMPARE(pages.size(), kFakePages);
    for (int page = 1; page <= kFakePages; ++page)
        QVERIFY2(pages[page - 1].contains(QStringLiteral("Page %1").arg(page)),
                 qPrintable(pages[page - 1]));
    QVERIFY(m_boxes.shown.empty());
    // Saving as PDF does not count as a print.
    QCOMPARE(PrReportCount(), 0);

    // A cancelled save dialog writes nothing.
    QTest::mouseClick(preview->GetControls().savePdf, Qt::LeftButton);
    // The dialog was asked a second time, found an empty queue and was treated as cancelled, so no
    // message box appears.
    QCOMPARE(m_files.asked.size(), std::size_t(2));
    QVERIFY(m_boxes.shown.empty());
}

void ReportPreviewTest::printJobPrintsTheChosenRange_data() {
    QTest::addColumn<bool>("onPrinter");
    QTest::newRow("printer") << true;
    // The false row hands the job a PDF file in place of a printer; the true row makes the printer
    // write the file.
    QTest::newRow("PDF file in place of a printer") << false;
}

void ReportPreviewTest::printJobPrintsTheChosenRange() {
    QFETCH(bool, onPrinter);
    auto preview = NewPreview(m_fake);
    const QString path = PathOf(m_folder->File("printed.pdf"));
    // The dialog answers with pages 2 to 3.
    m_printTargets.answers.push_back({PrintTarget{2, 3, path}, onPrinter});
    QStringList progress;
    // While each page is being drawn, the job's title and page texts are recorded from the job
    // found among the preview's children.
    m_fake.onDraw = [&](int) {
        if (auto* job = preview->findChild<PrintJob*>())
            progress << job->GetControls().title->text() + QLatin1Char('|') +
                            job->GetControls().copy->text();
    };
    // The preview has already drawn page 1, so the list is cleared to see only what the print
    // draws.
    m_fake.drawn.clear();
    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);

    QCOMPARE(m_printTargets.askedPageCounts, std::vector<int>{kFakePages});
    // The printer is set up landscape before the dialog is shown.
    QCOMPARE(m_printTargets.askedOrientations,
             std::vector<QPageLayout::Orientation>{QPageLayout::Landscape});
    // Only the chosen range is drawn, in order.
    QCOMPARE(m_fake.drawn, (std::vector<int>{2, 3}));
    QCOMPARE(progress, (QStringList{QStringLiteral("Printing Five pages|Printing page 2 from 5"),
                                    QStringLiteral("Printing Five pages|Printing page 3 from 5")}));
    const QStringList pages = PdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[0].contains(QStringLiteral("Page 2")), qPrintable(pages[0]));
    QVERIFY2(pages[1].contains(QStringLiteral("Page 3")), qPrintable(pages[1]));
    QVERIFY(m_boxes.shown.empty());
    // A printed list report counts one print.
    QCOMPARE(PrReportCount(), 1);
    // Printing leaves the preview on the page it showed.
    QCOMPARE(preview->CurrentPage(), 1);
}

void ReportPreviewTest::printedListPagesNumberThemselves() {
    LoadListReport(150);
    // Statistics kind, so this print is not counted under PrReport.
    auto preview = NewPreview(*m_listReport, PreviewKind::Statistics);
    const int pageCount = preview->PageCount();
    const QString path = PathOf(m_folder->File("list.pdf"));
    m_printTargets.answers.push_back({PrintTarget{2, 3, path}, false});
    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);

    const QStringList pages = PdfPages(path);
    QCOMPARE(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // pdftotext gives the two spaces after "of" as one.
        const QRegularExpression pageText(
            QStringLiteral("Page : %1 of\\s+%2\\n").arg(i + 2).arg(pageCount));
        QVERIFY2(pages[i].contains(pageText), qPrintable(pages[i].left(200)));
    }
    // Only the list preview counts its prints.
    QCOMPARE(PrReportCount(), 0);
}

void ReportPreviewTest::cancelStopsAfterThePageInHand() {
    auto preview = NewPreview(m_fake);
    const QString path = PathOf(m_folder->File("cancelled.pdf"));
    // Prints all five pages through the printer route.
    m_printTargets.answers.push_back({PrintTarget{1, kFakePages, path}, true});
    PrintJob* job = nullptr;
    m_fake.onDraw = [&](int page) {
        job = preview->findChild<PrintJob*>();
        QVERIFY(job && job->isVisible());
        QCOMPARE(job->windowTitle(), QStringLiteral("Printing"));
        // The user clicks while page 2 prints; the click arrives between pages.
        if (page == 2)
            QMetaObject::invokeMethod(job->GetControls().cancel, &QPushButton::click,
                                      Qt::QueuedConnection);
    };
    m_fake.drawn.clear();
    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);

    // Page 3 is never drawn after the cancel.
    QCOMPARE(m_fake.drawn, (std::vector<int>{1, 2}));
    // A cancelled job leaves no output file, and no message box is shown.
    QVERIFY(!QFile::exists(path));
    QVERIFY(m_boxes.shown.empty());
    QVERIFY(preview->isVisible());
}

void ReportPreviewTest::cancelledPrinterDialogPrintsNothing() {
    auto preview = NewPreview(m_fake);
    m_fake.drawn.clear();
    // No answer is queued, so the printer dialog counts as cancelled.
    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);
    QCOMPARE(m_printTargets.askedPageCounts.size(), std::size_t(1));
    QVERIFY(m_fake.drawn.empty());
    QVERIFY(m_boxes.shown.empty());
    QCOMPARE(PrReportCount(), 0);
}

void ReportPreviewTest::unwritableTargetSaysWhy() {
    auto preview = NewPreview(m_fake);
    // The folder in this path does not exist, so the file cannot be written.
    const QString missing = PathOf(m_folder->File("missing/printed.pdf"));
    m_printTargets.answers.push_back({PrintTarget{1, 2, missing}, false});
    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);
    QCOMPARE(m_boxes.shown.size(), std::size_t(1));
    QCOMPARE(m_boxes.shown[0].kind, MessageKind::Critical);
    QCOMPARE(m_boxes.shown[0].title, QStringLiteral("Printing"));
    QVERIFY2(
        m_boxes.shown[0].text.startsWith(QStringLiteral("Unable to print to current printer \r\n")),
        qPrintable(m_boxes.shown[0].text));
    // The message goes on past its fixed opening line with more text.
    QVERIFY(m_boxes.shown[0].text.size() > 40);

    // Saving as PDF to the same path fails too, and its message names the path.
    m_files.paths.push_back(missing.toStdString());
    QTest::mouseClick(preview->GetControls().savePdf, Qt::LeftButton);
    QCOMPARE(m_boxes.shown.size(), std::size_t(2));
    QCOMPARE(m_boxes.shown[1].kind, MessageKind::Critical);
    QVERIFY2(m_boxes.shown[1].text.contains(missing), qPrintable(m_boxes.shown[1].text));
}

void ReportPreviewTest::pagePictureShowsThePageOnThePaper() {
    LoadListReport(150);
    auto preview = NewPreview(*m_listReport);
    // At 100% the picture is the paper at screen size.
    TypeZoom(*preview, QStringLiteral("100"));
    const QImage& picture = preview->View().Picture();
    const PreviewPaper& paper = preview->Paper();
    // Landscape A4 at 96 dpi, the drawable page inside the margins.
    QCOMPARE(picture.size(), QSize(1123, 794));
    // Scale from twips to pixels; A4 landscape, about 16838 twips wide, drawn 1123 pixels wide
    // gives about 0.0667.
    const double pixelsPerTwip = picture.width() / paper.paperTwips.width();
    const QRect drawable(QPoint(int(paper.drawableOrigin.x() * pixelsPerTwip),
                                int(paper.drawableOrigin.y() * pixelsPerTwip)),
                         QSize(int(paper.drawableTwips.width() * pixelsPerTwip),
                               int(paper.drawableTwips.height() * pixelsPerTwip)));
    int darkInside = 0;
    int darkOutside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels with a grey level of 128 or more count as paper; only darker ones are counted
            // as ink.
            if (qGray(picture.pixel(x, y)) >= 128) continue;
            (drawable.adjusted(-1, -1, 1, 1).contains(x, y) ? darkInside : darkOutside) += 1;
        }
    QVERIFY(darkInside > 1000);
    // No ink falls outside the margins.
    QCOMPARE(darkOutside, 0);
    // The header rule at 1560 twips runs from 900 twips to the right margin.
    const int ruleY = drawable.top() + int(1560 * pixelsPerTwip);
    bool rule = false;
    // Checks three rows around the expected height to allow for rounding.
    for (int dy = -1; dy <= 1; ++dy)
        rule =
            rule || qGray(picture.pixel(drawable.left() + drawable.width() / 2, ruleY + dy)) < 128;
    QVERIFY(rule);

    // When the variable is set, the page and the window are saved as images into that folder.
    const QByteArray shots = qgetenv("QUAYMARK_PREVIEW_SHOTS");
    if (!shots.isEmpty()) {
        picture.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview_page.png"));
        preview->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview_window.png"));
    }
}

void ReportPreviewTest::withoutPrinterQueueAPdfFileStandsIn() {
    m_workspace->currentFileName = "voyage12.edi";
    m_workspace->planPath = m_folder->File("plans") / "voyage12.edi";
    // Built with false, under which the test expects the no-printer dialog when Print is clicked.
    QtPrintTargets targets(m_files, *m_workspace, false);
    ReportPreview preview(nullptr, *m_workspace, m_fake, PreviewKind::List, m_boxes, m_files,
                          targets);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));

    // Answers the no-printer dialog with a page range, or cancels it.
    const auto printWith = [&](int from, int to) {
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<NoPrinterDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            asked = true;
            QVERIFY(dialog->Note()->text().startsWith(QStringLiteral("No printer was found")));
            QCOMPARE(dialog->ToBox()->maximum(), kFakePages);
            QCOMPARE(dialog->FromPage(), 1);
            QCOMPARE(dialog->ToPage(), kFakePages);
            if (from == 0) {
                QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
                return;
            }
            dialog->FromBox()->setValue(from);
            dialog->ToBox()->setValue(to);
            QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        });
        QTest::mouseClick(preview.GetControls().print, Qt::LeftButton);
        return asked;
    };

    const auto first = m_folder->File("range.pdf");
    // This path answers the save dialog that follows the page dialog.
    m_files.paths.push_back(first.string());
    QVERIFY(printWith(2, 3));
    QCOMPARE(m_files.asked.size(), std::size_t(1));
    QVERIFY(m_files.asked[0].save);
    QCOMPARE(m_files.asked[0].filter, std::string("PDF Files (*.pdf)|*.pdf"));
    // At first beside the plan, named after the plan and the report.
    QCOMPARE(m_files.asked[0].folder, m_folder->File("plans"));
    // The offered name is the plan's name without its extension, then " - " and the report
    // caption.
    QCOMPARE(m_files.asked[0].name, std::string("voyage12 - Five pages.pdf"));
    const QStringList pages = PdfPages(PathOf(first));
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Page 2")));
    QVERIFY(pages[1].contains(QStringLiteral("Page 3")));

    // A cancelled page dialog asks for no file; Save as PDF then starts in
    // the folder used last.
    QVERIFY(printWith(0, 0));
    QCOMPARE(m_files.asked.size(), std::size_t(1));
    QTest::mouseClick(preview.GetControls().savePdf, Qt::LeftButton);
    QCOMPARE(m_files.asked.size(), std::size_t(2));
    // The save dialog opens in the folder of the last saved file; its empty queue then cancels it.
    QCOMPARE(m_files.asked[1].folder, m_folder->Path());
    QVERIFY(m_boxes.shown.empty());
}

void ReportPreviewTest::showReportPreviewReturnsWhenClosed() {
    bool closed = false;
    // The timer fires inside ShowReportPreview's modal loop, types a zoom and closes the window.
    QTimer::singleShot(0, this, [&] {
        auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
        QVERIFY(preview);
        QCOMPARE(preview->GetControls().pageLabel->text(), QStringLiteral("Page 1 From 5"));
        TypeZoom(*preview, QStringLiteral("40%"));
        closed = true;
        QTest::mouseClick(preview->GetControls().close, Qt::LeftButton);
    });
    // ShowReportPreview returns only once the preview is closed, so closed is already set here.
    ShowReportPreview(nullptr, *m_workspace, m_fake, PreviewKind::Statistics, m_boxes, m_files);
    QVERIFY(closed);
    // The Statistics kind saves its zoom under StatZoom.
    QCOMPARE(m_workspace->settings.ReadSetting("Config", "StatZoom", "none", 10),
             std::string("40%"));
}

void ReportPreviewTest::suezAndAnalysisKeepCountsOfTheirOwn_data() {
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QString>("countKey");
    // Each report kind and the settings key that counts its prints.
    QTest::newRow("suez") << ReportKind::SuezCanalReport << QStringLiteral("PrSuez");
    QTest::newRow("data analysis") << ReportKind::DataAnalysis << QStringLiteral("AnReport");
}

void ReportPreviewTest::suezAndAnalysisKeepCountsOfTheirOwn() {
    QFETCH(ReportKind, kind);
    QFETCH(QString, countKey);
    const PageHeaderTexts header = PlanHeaderTexts(*m_workspace, "1.0.0", "2024-05-01", "10:00");
    Grid table;
    std::unique_ptr<PagedReport> report;
    // No plan is loaded, so both reports are filled from the workspace's store as it stands.
    if (kind == ReportKind::SuezCanalReport) {
        FillSuezReport(CountSuezCargo(m_workspace->store), table);
        report = std::make_unique<SuezPagedReport>(table, header);
    } else {
        NoProgress progress;
        FillAnalysisGrid(RunDataChecks(m_workspace->store, progress), m_workspace->store, table);
        report = std::make_unique<AnalysisPagedReport>(table, "status", header);
    }
    auto preview = NewPreview(*report);
    const QString path = PathOf(m_folder->File("counted.pdf"));
    // Only page 1 is printed, to a PDF file.
    m_printTargets.answers.push_back({PrintTarget{1, 1, path}, false});

    QTest::mouseClick(preview->GetControls().print, Qt::LeftButton);

    QCOMPARE(PdfPages(path).size(), 1);
    // The report's own count rises to 1 while PrReport stays at 0.
    QCOMPARE(m_workspace->settings.ReadSetting("Counts", countKey.toStdString(), "0", 10),
             std::string("1"));
    QCOMPARE(PrReportCount(), 0);
}

}  // namespace quaymark

// QTEST_MAIN builds the application and runs every private slot in order.
QTEST_MAIN(quaymark::ReportPreviewTest)
#include "report_preview_test.moc"
