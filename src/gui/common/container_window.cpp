/*
 * Builds a modal, fixed-size window with one container's read-only description, which closes on a
 * click. Its width starts from twips, grows to fit the longest text line plus frame, margins and
 * scroll bar, and is capped at nine tenths of the screen width. ShowContainer places the window
 * and runs it modally on the stack.
 */
#include "gui/common/container_window.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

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
    // The filter goes on the viewport, which receives a plain text edit's mouse events, rather
    // than on the edit itself.
    m_text->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Wider than its first size where a line needs it, so that no id or
    // port name is broken onto a line of its own.
    const QStringList lines = m_text->toPlainText().split(QLatin1Char('\n'));
    int longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, m_text->fontMetrics().horizontalAdvance(line));
    const int chrome = 2 * m_text->frameWidth() + 2 * int(m_text->document()->documentMargin()) +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const int room = screen()->availableGeometry().width() * 9 / 10;
    setFixedSize(
        std::min(room, std::max(TwipsToPixels(kWidthTwips, logicalDpiX()), longest + chrome)),
        TwipsToPixels(kHeightTwips, logicalDpiY()));
}

bool ContainerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonRelease) {
        hide();
        // Consuming the release keeps the edit from acting on it; hiding the dialog also ends the
        // exec() loop in ShowContainer.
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
