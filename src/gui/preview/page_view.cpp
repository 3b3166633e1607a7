/*
 * Keeps the preview's page picture on a grey base with two scroll bars. resizeEvent places the
 * base and bars and ShowPicture swaps the image; both call Fit, which asks FitPage for the centred
 * position and the bar settings. After that, moving a bar moves the picture through PictureOffset.
 */
#include "gui/preview/page_view.h"

#include <algorithm>

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "gui/preview/page_fit.h"

namespace quaymark {

namespace {

void SetBar(QScrollBar* bar, const ScrollSpan& span) {
    // Signals are blocked so that setting the range and value does not fire the valueChanged
    // handlers; Fit places the picture itself afterwards.
    const QSignalBlocker quiet(bar);
    bar->setEnabled(span.enabled);
    bar->setRange(0, span.maximum);
    bar->setSingleStep(span.singleStep);
    bar->setPageStep(span.pageStep);
    bar->setValue(span.value);
}

}  // namespace

PageView::PageView(QWidget* parent)
    : QWidget(parent),
      m_base(new QWidget(this)),
      m_picture(new QLabel(m_base)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)) {
    m_base->setObjectName(QStringLiteral("picBase"));
    m_picture->setObjectName(QStringLiteral("Picview"));
    m_horizontal->setObjectName(QStringLiteral("HScroll1"));
    m_vertical->setObjectName(QStringLiteral("VScroll1"));

    // The dark grey of the system's application workspace, behind the page.
    QPalette grey = m_base->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    m_base->setPalette(grey);
    m_base->setAutoFillBackground(true);

    connect(m_horizontal, &QScrollBar::valueChanged, this,
            [this](int value) { m_picture->move(PictureOffset(value), m_picture->y()); });
    connect(m_vertical, &QScrollBar::valueChanged, this,
            [this](int value) { m_picture->move(m_picture->x(), PictureOffset(value)); });
}

void PageView::ShowPicture(const QImage& picture) {
    // Only a change of size refits; a new picture of the same size stays where the user scrolled
    // it, and the bars keep their settings.
    const bool resized = picture.size() != m_image.size();
    m_image = picture;
    m_picture->setPixmap(QPixmap::fromImage(m_image));
    if (resized) {
        m_picture->resize(m_image.size());
        Fit();
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bars take one scroll bar width along the right and bottom edges and the base gets the
    // rest, clamped at zero for a tiny window.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int baseWidth = std::max(0, width() - bar);
    const int baseHeight = std::max(0, height() - bar);
    m_base->setGeometry(0, 0, baseWidth, baseHeight);
    m_vertical->setGeometry(baseWidth, 0, bar, baseHeight);
    m_horizontal->setGeometry(0, baseHeight, baseWidth, bar);
    Fit();
}

void PageView::Fit() {
    const PageFit fit = FitPage(m_base->size(), m_image.size());
    SetBar(m_horizontal, fit.horizontal);
    SetBar(m_vertical, fit.vertical);
    m_picture->move(fit.pictureTopLeft);
}

}  // namespace quaymark
