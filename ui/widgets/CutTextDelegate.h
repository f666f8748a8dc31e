#pragma once

#include <QStyledItemDelegate>

// Draws a cell's text as the style does, cut off where the column is too
// narrow, and shows the whole text as a tooltip over a cell that is cut.
class TCutTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
