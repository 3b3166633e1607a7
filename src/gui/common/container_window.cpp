#include "gui/common/container_window.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/twips.h"
#include "session/container_window_text.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 2790;
constexpr int kHeightTwips = 4230;

}  // namespace

ContainerWindow::ContainerWindow(const CargoStore& store, const ReferenceData& reference,
                                 int number, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)) {
    setWindowTitle(FromCodePage(ContainerWindowCaption(store, number)));
    setModal(true);
    m_text->setReadOnly(true);
    m_text->setPlainText(FromCodePage(ContainerWindowText(store, reference, number)));
    m_text->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    setFixedSize(TwipsToPixels(kWidthTwips, logicalDpiX()),
                 TwipsToPixels(kHeightTwips, logicalDpiY()));
}

bool ContainerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonRelease) {
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowContainer(QWidget* parent, const CargoStore& store, const ReferenceData& reference,
                   int number, const QPoint& topLeft) {
    ContainerWindow window(store, reference, number, parent);
    window.move(topLeft);
    window.exec();
}

}  // namespace quaymark
