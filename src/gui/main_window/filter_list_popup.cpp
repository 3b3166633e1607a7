#include "gui/main_window/filter_list_popup.h"

#include <QKeyEvent>

#include "gui/common/code_page_text.h"
#include "session/filter_lists.h"

namespace quaymark {

namespace {

constexpr int kValueRole = Qt::UserRole;

}  // namespace

// A child of the window, not a popup window: a popup takes the click that
// closes it, so the user's click elsewhere would be lost.
FilterListPopup::FilterListPopup(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, &FilterListPopup::Choose);
    hide();
}

void FilterListPopup::Open(const std::vector<std::string>& choices, const std::string& current,
                           const QRect& cell, const QSize& size) {
    const std::vector<std::string> sorted = DropListOrder(choices);

    clear();
    QListWidgetItem* selected = nullptr;
    for (const std::string& value : sorted) {
        auto* item = new QListWidgetItem(FromCodePage(value), this);
        item->setData(kValueRole, QByteArray::fromStdString(value));
        if (value == current && !selected) selected = item;
    }
    if (!selected && count() > 0) selected = item(0);
    if (selected) setCurrentItem(selected);

    // cell is in screen coordinates; the list opens under it, right edges aligned.
    const QPoint topLeft =
        parentWidget()->mapFromGlobal(QPoint(cell.right() + 1 - size.width(), cell.bottom() + 1));
    setGeometry(QRect(topLeft, size));
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    if (selected) scrollToItem(selected);
}

void FilterListPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose(currentItem());
            return;
        case Qt::Key_Escape:
            hide();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

void FilterListPopup::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    // A click elsewhere, a Tab or another window taking the focus closes the
    // list; the click itself goes where it was aimed.
    hide();
}

void FilterListPopup::Choose(QListWidgetItem* item) {
    if (!item) return;
    const std::string value = item->data(kValueRole).toByteArray().toStdString();
    hide();
    emit Chosen(value);
}

}  // namespace quaymark
