#pragma once

#include "ui/widgets/CutTextDelegate.h"

class TPrgStringGrid;

// The cell editor: every change of its text reaches the cell at once (a
// text of lines through the grid's Paste), and its key presses go to the
// grid first. A cut text shows whole as a tooltip.
class TCellEditorDelegate : public TCutTextDelegate {
public:
    explicit TCellEditorDelegate(TPrgStringGrid* grid);

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // A marked cell keeps its mark while it is the current cell, so that the
    // first step shows its command too; the selection then shows as a frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TPrgStringGrid* grid_;
};
