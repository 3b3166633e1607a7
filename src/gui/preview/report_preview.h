#pragma once

#include <QDialog>
#include <QImage>
#include <QPageLayout>
#include <string>

#include "gui/preview/preview_page.h"
#include "gui/preview/zoom_box.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class FileDialogs;
class MessageBoxes;
class PageView;
class PagedReport;
class PrintTargets;
struct Workspace;

// The list preview (frReport) shows the lists of the list window; the
// statistics preview (ctStatPrev) the summaries and statistics. Each keeps
// its own zoom.
enum class PreviewKind { List, Statistics };

// The configuration key of a preview's zoom in section Config.
const char* ZoomKeyOf(PreviewKind kind);

// The print preview of a paged report: the report cut into pages of the
// Page Setup paper (turned by the previews' orientation rule), one page
// shown at a time on a white sheet at the saved zoom, with paging, zoom,
// scrolling, printing and saving as PDF. A page is drawn only when shown.
class ReportPreview : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QComboBox* zoom;  // cmbZoom
        QPushButton* previousPage;
        QPushButton* nextPage;
        QPushButton* lastPage;
        QLabel* pageLabel;  // Label1
        QPushButton* print;
        QPushButton* savePdf;
        QPushButton* close;
    };

    ReportPreview(QWidget* parent, Workspace& workspace, PagedReport& report, PreviewKind kind,
                  MessageBoxes& boxes, FileDialogs& files, PrintTargets& printTargets);

    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    // The zoom the page is laid out at: 1 is the paper's own size.
    double ZoomScale() const { return m_zoomScale; }
    const QPageLayout& PageLayout() const { return m_layout; }
    const PreviewPaper& Paper() const { return m_paper; }
    PageView& View() const { return *m_view; }
    const Controls& GetControls() const { return m_controls; }

    // Draws page (1..PageCount) and shows it.
    void ShowPage(int page);

  protected:
    // Every way of closing saves the zoom box text.
    void done(int result) override;
    // A page fitted to the window follows its size.
    void resizeEvent(QResizeEvent* event) override;

  private:
    Controls NewControls();
    void LayOut();
    void ReadZoom();
    void ApplyZoom(double zoomScale);
    // The zoom that fits the page to the page area as it is now.
    double FitZoomNow(ZoomFit fit) const;
    void NextPage();
    void PreviousPage();
    void Print();
    void SaveAsPdf();

    Workspace& m_workspace;
    PagedReport& m_report;
    PreviewKind m_kind;
    MessageBoxes& m_boxes;
    FileDialogs& m_files;
    PrintTargets& m_printTargets;
    QPageLayout m_layout;
    PreviewPaper m_paper;
    int m_pageCount = 1;
    int m_currentPage = 1;
    double m_zoomScale = 1;
    ZoomFit m_fit = ZoomFit::None;
    PageView* m_view;
    Controls m_controls;
};

// Shows the preview of report modally with the program's printer dialog;
// returns when it closes, with the dialog's result.
int ShowReportPreview(QWidget* parent, Workspace& workspace, PagedReport& report, PreviewKind kind,
                      MessageBoxes& boxes, FileDialogs& files);

}  // namespace quaymark
