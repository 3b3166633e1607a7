#include "gui/utility/page_setup.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/page_setup_choice.h"

namespace quaymark {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// The paper by its key ("A4", "Letter"); A4 for a name Qt does not know.
QPageSize PaperNamed(const std::string& name) {
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(sizeId) == QLatin1String(name.c_str())) return QPageSize(sizeId);
    }
    return QPageSize(QPageSize::A4);
}

}  // namespace

void UsePdfWhenNoPrinter(QPrinter& printer) {
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
}

void ApplyPageSetup(QPrinter& printer, const PageSetupChoice& choice) {
    const QMarginsF margins(choice.marginLeft / kTwipsPerPoint, choice.marginTop / kTwipsPerPoint,
                            choice.marginRight / kTwipsPerPoint,
                            choice.marginBottom / kTwipsPerPoint);
    printer.setPageLayout(QPageLayout(
        PaperNamed(choice.paper), choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        margins, QPageLayout::Point));
}

PageSetupChoice PageSetupOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    PageSetupChoice choice;
    choice.paper = QPageSize::key(layout.pageSize().id()).toStdString();
    choice.landscape = layout.orientation() == QPageLayout::Landscape;
    choice.marginLeft = qRound(margins.left() * kTwipsPerPoint);
    choice.marginTop = qRound(margins.top() * kTwipsPerPoint);
    choice.marginRight = qRound(margins.right() * kTwipsPerPoint);
    choice.marginBottom = qRound(margins.bottom() * kTwipsPerPoint);
    return choice;
}

bool ShowPageSetup(QWidget* parent, PageSetupChoice& choice) {
    QPrinter printer;
    UsePdfWhenNoPrinter(printer);
    ApplyPageSetup(printer, choice);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = PageSetupOf(printer);
    return true;
}

}  // namespace quaymark
