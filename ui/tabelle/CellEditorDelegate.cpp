#include "CellEditorDelegate.h"

#include "ui/ansicht/Ansicht.h"
#include "PrgStringGrid.h"
#include "model/table/PrgTable.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// The selection around a marked cell: a frame of the text's colour.
void PaintFrame(QPainter& painter, const QRect& cell, int width, const QBrush& brush)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    const QRect inner = cell.adjusted(width, width, -width, -width);
    painter.setClipRegion(QRegion(cell).subtracted(QRegion(inner)));
    painter.drawRect(cell);
    painter.restore();
}

} // namespace

TCellEditorDelegate::TCellEditorDelegate(TPrgStringGrid* grid) : TCutTextDelegate(grid), grid_(grid) {}

void TCellEditorDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    TCutTextDelegate::initStyleOption(option, index);
    // The breakpoint's dot grows with the rows; an icon is never drawn
    // larger than its picture, so the picture grows first.
    if (grid_->zoom_ == 1.0 || option->icon.isNull())
        return;
    const QSize size = Scaled(option->decorationSize, grid_->zoom_);
    option->icon = QIcon(option->icon.pixmap(option->decorationSize)
                             .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    option->decorationSize = size;
}

void TCellEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant mark = index.data(Qt::BackgroundRole);
    if (!(option.state & QStyle::State_Selected) || index.column() == kLabelColumn || !mark.isValid()) {
        TCutTextDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem unselected(option);
    unselected.state &= ~QStyle::State_Selected;
    TCutTextDelegate::paint(painter, unselected, index);
    PaintFrame(*painter, option.rect, Scaled(2, grid_->zoom_), option.palette.brush(QPalette::Text));
}

QWidget* TCellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    auto* self = const_cast<TCellEditorDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
    return editor;
}

void TCellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Setting the same text again would move the cursor while the user types.
    auto* lineEdit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (lineEdit->text() != text)
        lineEdit->setText(text);
}

void TCellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (!text.contains(u'\r') && !text.contains(u'\n')) {
        model->setData(index, text);
        return;
    }
    // Pasted or dropped lines, the text before the cursor beginning the
    // first: they fill this cell and the ones below, and the editor shows
    // what its cell holds then.
    emit grid_->Paste(text);
    setEditorData(editor, index);
}

bool TCellEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return grid_->EditorKeyPress(static_cast<QWidget*>(object), static_cast<QKeyEvent*>(event))
            || TCutTextDelegate::eventFilter(object, event);
    // Another window coming to the front (a dialog, the info window)
    // leaves the editor open, as it leaves the focus in it.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    return TCutTextDelegate::eventFilter(object, event);
}
