/*
 * Shared helpers for the report dialogs: fixed sizing and centring, widening to fit a grid, header
 * texts stamped with the current time, whole-table copy to the clipboard, the four standard
 * buttons and the port box. They keep no state of their own, and each call works only on the
 * widgets and grid it is given.
 */
#include "gui/reports/report_window_parts.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <ctime>
#include <string>

#include "gui/common/code_page_text.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/main_window_layout.h"
#include "gui/main_window/message_boxes.h"
#include "reports/list_port_choice.h"
#include "session/list_paged_report.h"

namespace quaymark {

namespace {

constexpr std::string_view kCopiedText = "Table content copied to clipboard!";

}  // namespace

void PlaceReportWindow(QDialog& window, int widthTwips, int heightTwips) {
    QSize size(TwipsToPixels(widthTwips, window.logicalDpiX()),
               TwipsToPixels(heightTwips, window.logicalDpiY()));
    // The size from twips never shrinks below what the layout needs, so the controls keep their
    // minimum room whatever the twips give.
    if (window.layout() != nullptr) size = size.expandedTo(window.layout()->minimumSize());
    window.setFixedSize(size);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner) return;
    window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

void WidenForGrid(QDialog& window, const GridView& view) {
    if (window.layout() != nullptr) window.layout()->activate();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int needed = view.horizontalHeader()->length() + 2 * view.frameWidth() + bar +
                       (view.verticalHeader()->isVisible() ? view.verticalHeader()->width() : 0);
    const int room = window.screen()->availableGeometry().width() * 95 / 100;
    const int width = std::min(window.width() + needed - view.width(), room);
    // Example: a window 800 wide whose grid view is 700 wide but needs 900 asks for 1000. On a
    // 1920 screen the cap is 1824, so it widens to 1000 and moves to keep its centre. A result at
    // or under the current width leaves the window alone.
    if (width <= window.width()) return;
    const QPoint centre = window.geometry().center();
    window.setFixedWidth(width);
    window.move(centre.x() - width / 2, window.y());
}

PageHeaderTexts PlanHeaderTextsNow(const Workspace& workspace) {
    return PlanHeaderTextsAt(workspace, ToCodePage(QCoreApplication::applicationVersion()),
                             std::time(nullptr));
}

void CopyWholeGrid(Grid& grid, GridView& view, MessageBoxes& boxes, QWidget* owner,
                   std::string_view boxTitle) {
    grid.SelectRange(0, 0, grid.Rows() - 1, grid.Cols() - 1);
    const std::string clip = grid.Clip();
    // The current row goes back to the first body row only when there is one, so a grid of only
    // fixed rows keeps its row.
    if (grid.Rows() > grid.FixedRows()) grid.SetRow(grid.FixedRows());
    view.Sync();
    QGuiApplication::clipboard()->setText(FromCodePage(clip));
    boxes.ShowMessage(owner, MessageKind::Information, FromCodePage(boxTitle),
                      FromCodePage(kCopiedText));
}

std::array<QPushButton*, 4> ReportWindowButtons(QWidget& window, const Workspace& workspace,
                                                bool canPreview) {
    // This order fixes the indices: 0 Print, 1 Copy, 2 Excel->, 3 Close.
    const std::array<const char*, 4> captions = {"&Print", "C&opy", "&Excel->", "&Close"};
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), &window);
    buttons[2]->setToolTip(FromCodePage("Version : " + workspace.excelVersion));
    buttons[2]->setEnabled(!workspace.excelVersion.empty());
    // Print is enabled only with a printer and a preview opener, and Excel-> only when an Excel
    // version is known.
    buttons[0]->setEnabled(workspace.printerAvailable && canPreview);
    return buttons;
}

QComboBox* NewPortBox(QWidget& window, Workspace& workspace) {
    auto* box = new QComboBox(&window);
    for (const std::string& entry : PortBoxEntries(workspace.store, workspace.reference))
        box->addItem(FromCodePage(entry));
    return box;
}

}  // namespace quaymark
