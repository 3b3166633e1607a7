#pragma once

#include <QStyledItemDelegate>

namespace quaymark {

// Draws grid cells as the standard delegate does, with a cell's picture at the
// edge its PictureAlignment names.
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace quaymark
