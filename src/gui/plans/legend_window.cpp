#include "gui/plans/legend_window.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "render/page_picture.h"
#include "render/painter_surface.h"

namespace quaymark {

namespace {

constexpr double kListWidthTwips = 3600;
constexpr int kWindowWidth = 280;
constexpr int kWindowHeight = 420;

}  // namespace

LegendWindow::LegendWindow(const LegendRequest& request, QWidget* parent)
    : QDialog(parent), m_list(new QLabel), m_count(new QLabel) {
    setWindowTitle(tr("Legend"));
    m_list->setObjectName(QStringLiteral("picList"));
    m_count->setObjectName(QStringLiteral("lblCount"));
    const int count = static_cast<int>(LegendTexts(request).size());
    const QSizeF twips(kListWidthTwips, LegendListHeight(count));
    QImage picture = NewPagePicture(twips, 1);
    {
        PainterSurface surface(picture, ScaleOfPicture(picture, twips));
        DrawLegendList(surface, request);
        surface.EndDoc();
    }
    m_list->setPixmap(QPixmap::fromImage(picture));
    m_list->installEventFilter(this);
    m_count->setText(tr("%1 items").arg(count));

    auto* scroll = new QScrollArea;
    scroll->setWidget(m_list);
    auto* window = new QVBoxLayout(this);
    window->addWidget(scroll, 1);
    window->addWidget(m_count);
    resize(kWindowWidth, kWindowHeight);
}

bool LegendWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowLegendWindow(QWidget* parent, const LegendRequest& request, QPoint topLeft) {
    LegendWindow window(request, parent);
    window.move(topLeft);
    window.exec();
}

}  // namespace quaymark
