/*
 * Shared pieces of the report windows: sizing and centring a fixed window from twips, widening it
 * for a grid, the four standard buttons, the port box and how it is read, and page header texts
 * stamped with the current time and application version.
 */
#include "gui/common/report_window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTime>

#include <algorithm>
#include <ctime>
#include <string>

#include "gui/common/code_page_text.h"
#include "gui/common/twips.h"
#include "session/plan_header_texts.h"

namespace quaymark {

void PlaceReportWindow(QDialog& window, int widthTwips, int heightTwips) {
    QSize size(TwipsToPixels(widthTwips, window.logicalDpiX()),
               TwipsToPixels(heightTwips, window.logicalDpiY()));
    // expandedTo keeps each dimension at least as large as the layout's minimum, so large fonts do
    // not clip the controls.
    if (window.layout() != nullptr) size = size.expandedTo(window.layout()->minimumSize());
    window.setFixedSize(size);
    // Centres on the owner's top-level window; a window without a parent is not moved.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner) return;
    window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

void WidenForGrid(QDialog& window, const QTableView& view) {
    // Activating the layout first gives the view its laid-out width, which the difference below
    // depends on.
    if (window.layout() != nullptr) window.layout()->activate();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int needed = view.horizontalHeader()->length() + 2 * view.frameWidth() + bar +
                       (view.verticalHeader()->isVisible() ? view.verticalHeader()->width() : 0);
    const int room = window.screen()->availableGeometry().width() * 95 / 100;
    // The window grows by what the view lacks: a window of 800 with a view of 700 and needed 900
    // becomes 1000, capped at 95% of the screen width.
    const int width = std::min(window.width() + needed - view.width(), room);
    if (width <= window.width()) return;
    // The centre is taken before resizing, so the window widens evenly about it and keeps its top.
    const QPoint centre = window.geometry().center();
    window.setFixedWidth(width);
    window.move(centre.x() - width / 2, window.y());
}

PageHeaderTexts PlanHeaderTextsNow(const Workspace& workspace) {
    return PlanHeaderTextsAt(workspace, ToCodePage(QCoreApplication::applicationVersion()),
                             std::time(nullptr));
}

std::array<QPushButton*, 4> ReportWindowButtons(QWidget& window, const Workspace& workspace,
                                                bool canPreview) {
    const std::array<const char*, 4> captions = {"&Print", "C&opy", "&Excel->", "&Close"};
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), &window);
    buttons[2]->setToolTip(FromCodePage("Version : " + workspace.excelVersion));
    buttons[2]->setEnabled(!workspace.excelVersion.empty());
    // Print needs both a printer and a preview to open; Excel-> needs a known spreadsheet version.
    buttons[0]->setEnabled(workspace.printerAvailable && canPreview);
    return buttons;
}

QComboBox* NewPortBox(QWidget& window, const Workspace& workspace, const PortBox& box) {
    auto* portBox = new QComboBox(&window);
    for (const std::string& entry : PortBoxEntries(workspace.store, workspace.reference, box))
        portBox->addItem(FromCodePage(entry));
    return portBox;
}

PortChoice ReadPortChoice(const QComboBox& portBox, QCheckBox& notBox) {
    const PortChoice choice = ChoosePort(ToCodePage(portBox.currentText()), notBox.isChecked());
    notBox.setEnabled(choice.Single());
    if (!choice.Single()) {
        // Blocking signals keeps the forced uncheck from being reported as a change by the user.
        const QSignalBlocker quiet(&notBox);
        notBox.setChecked(false);
    }
    return choice;
}

}  // namespace quaymark
