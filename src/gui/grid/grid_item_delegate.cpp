/*
 * Moves an item's decoration to the right when the model's picture alignment role says Right.
 * Otherwise it keeps the position set by the base style option.
 */
#include "gui/grid/grid_item_delegate.h"

#include "grid/grid.h"
#include "gui/grid/grid_model.h"

namespace quaymark {

void GridItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(GridModel::PictureAlignmentRole).toInt() == int(PictureAlignment::Right))
        option->decorationPosition = QStyleOptionViewItem::Right;
}

}  // namespace quaymark
