#include "gui/main_window/filter_list_popup.h"

#include <QKeyEvent>

#include <algorithm>

#include "gui/common/code_page_text.h"
#include "shell/filter_lists.h"

namespace quaymark {

namespace {

constexpr int kValueRole = Qt::UserRole;

}  // namespace

FilterListPopup::FilterListPopup(QWidget* parent) : QListWidget(parent) {
    setWindowFlags(Qt::Popup);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, &FilterListPopup::Choose);
    hide();
}

void FilterListPopup::Open(const std::vector<std::string>& choices, const std::string& current,
                           const QRect& cell, const QSize& size) {
    std::vector<std::string> sorted = choices;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return CompareNoCase(a, b) < 0;
    });

    clear();
    QListWidgetItem* selected = nullptr;
    for (const std::string& value : sorted) {
        auto* item = new QListWidgetItem(FromCodePage(value), this);
        item->setData(kValueRole, QByteArray::fromStdString(value));
        if (value == current && !selected) selected = item;
    }
    if (!selected && count() > 0) selected = item(0);
    if (selected) setCurrentItem(selected);

    setGeometry(cell.right() + 1 - size.width(), cell.bottom() + 1, size.width(), size.height());
    show();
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
    // A popup also closes on a click elsewhere; this covers the focus moving
    // away by other means.
    if (event->reason() != Qt::PopupFocusReason) hide();
}

void FilterListPopup::Choose(QListWidgetItem* item) {
    if (!item) return;
    const std::string value = item->data(kValueRole).toByteArray().toStdString();
    hide();
    emit Chosen(value);
}

}  // namespace quaymark
