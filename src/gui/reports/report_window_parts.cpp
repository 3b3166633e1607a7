#include "gui/reports/report_window_parts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QTime>

#include <string>

#include "gui/common/code_page_text.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/main_window_layout.h"
#include "gui/main_window/message_boxes.h"
#include "session/list_paged_report.h"

namespace quaymark {

namespace {

constexpr std::string_view kCopiedText = "Table content copied to clipboard!";

}  // namespace

void PlaceReportWindow(QDialog& window, int widthTwips, int heightTwips) {
    window.setFixedSize(TwipsToPixels(widthTwips, window.logicalDpiX()),
                        TwipsToPixels(heightTwips, window.logicalDpiY()));
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner) return;
    window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

PageHeaderTexts PlanHeaderTextsNow(const Workspace& workspace) {
    const QLocale locale;
    return PlanHeaderTexts(workspace, ToCodePage(QCoreApplication::applicationVersion()),
                           ToCodePage(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
                           ToCodePage(locale.toString(QTime::currentTime(), QLocale::ShortFormat)));
}

void CopyWholeGrid(Grid& grid, GridView& view, MessageBoxes& boxes, QWidget* owner,
                   std::string_view boxTitle) {
    grid.SelectRange(0, 0, grid.Rows() - 1, grid.Cols() - 1);
    const std::string clip = grid.Clip();
    if (grid.Rows() > grid.FixedRows()) grid.SetRow(grid.FixedRows());
    view.Sync();
    QGuiApplication::clipboard()->setText(FromCodePage(clip));
    boxes.ShowMessage(owner, MessageKind::Information, FromCodePage(boxTitle),
                      FromCodePage(kCopiedText));
}

}  // namespace quaymark
