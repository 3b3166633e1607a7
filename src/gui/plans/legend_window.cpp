/*
 * Builds the modal legend from a LegendRequest. A fixed key picture sits over a scrolling list
 * picture, both drawn in twips through TwipPicture, with the item count beneath. The dialog
 * watches the list's label, so a mouse press on the list accepts and closes the window.
 */
#include "gui/plans/legend_window.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/plans/plan_picture.h"

namespace quaymark {

namespace {

// Both pictures are 3600 twips, two and a half inches, wide; their heights come from the request.
constexpr double kListWidthTwips = 3600;
constexpr int kWindowWidth = 280;
constexpr int kWindowHeight = 560;

}  // namespace

LegendWindow::LegendWindow(const LegendRequest& request, QWidget* parent)
    : QDialog(parent), m_key(new QLabel), m_list(new QLabel), m_count(new QLabel) {
    setWindowTitle(tr("Legend"));
    m_key->setObjectName(QStringLiteral("picKey"));
    m_list->setObjectName(QStringLiteral("picList"));
    m_count->setObjectName(QStringLiteral("lblCount"));
    // The same count sizes the list picture and fills the count label, so the two agree.
    const int count = static_cast<int>(LegendTexts(request).size());
    m_key->setPixmap(TwipPicture(QSizeF(kListWidthTwips, LegendKeyHeight(request.fullPlan)),
                                 [&](Surface& s) { DrawLegendKey(s, request.fullPlan); }));
    m_list->setPixmap(TwipPicture(QSizeF(kListWidthTwips, LegendListHeight(count)),
                                  [&](Surface& s) { DrawLegendList(s, request); }));
    m_list->installEventFilter(this);
    m_count->setText(tr("%1 items").arg(count));

    auto* scroll = new QScrollArea;
    scroll->setWidget(m_list);
    auto* window = new QVBoxLayout(this);
    window->addWidget(m_key);
    window->addWidget(scroll, 1);
    window->addWidget(m_count);
    resize(kWindowWidth, kWindowHeight);
}

bool LegendWindow::eventFilter(QObject* watched, QEvent* event) {
    // The press is consumed after accepting, so the label itself never receives it.
    if (watched == m_list && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowLegendWindow(QWidget* parent, const LegendRequest& request, QPoint topLeft) {
    // The window lives on the stack: exec blocks until it closes, and the window is destroyed on
    // return.
    LegendWindow window(request, parent);
    window.move(topLeft);
    window.exec();
}

}  // namespace quaymark
