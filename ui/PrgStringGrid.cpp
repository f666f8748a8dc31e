#include "PrgStringGrid.h"

#include "Ansicht.h"
#include "CutTextDelegate.h"
#include "PrgTableModel.h"
#include "model/PrgTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

// The cell editor: every change of its text reaches the cell at once, and
// its key presses go to the grid first. A cut text shows whole as a tooltip.
class TCellEditorDelegate : public TCutTextDelegate {
public:
    explicit TCellEditorDelegate(TPrgStringGrid* grid) : TCutTextDelegate(grid), grid_(grid) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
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

    // A marked cell keeps its mark while it is the current cell, so that the
    // first step shows its command too; the selection then shows as a frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant mark = index.data(Qt::BackgroundRole);
        if (!(option.state & QStyle::State_Selected) || index.column() == 0 || !mark.isValid()) {
            TCutTextDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem unselected(option);
        unselected.state &= ~QStyle::State_Selected;
        TCutTextDelegate::paint(painter, unselected, index);
        const int width = Scaled(2, grid_->zoom_);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.brush(QPalette::Text));
        const QRect cell = option.rect;
        const QRect inner = cell.adjusted(width, width, -width, -width);
        painter->setClipRegion(QRegion(cell).subtracted(QRegion(inner)));
        painter->drawRect(cell);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        auto* self = const_cast<TCellEditorDelegate*>(this);
        connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Setting the same text again would move the cursor while the user types.
        auto* lineEdit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (lineEdit->text() != text)
            lineEdit->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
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

private:
    TPrgStringGrid* grid_;
};

namespace {

void FixSectionSize(QHeaderView* header, int size)
{
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(size);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

bool IsTabKey(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

bool IsEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsContentCell(const QModelIndex& index)
{
    return index.isValid() && index.column() == kContentColumn;
}

} // namespace

TPrgStringGrid::TPrgStringGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new TCellEditorDelegate(this));
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    verticalHeader()->hide();
    SetZoom(1.0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void TPrgStringGrid::SetZoom(double factor)
{
    zoom_ = factor;
    FixSectionSize(verticalHeader(), Scaled(18, factor));
    FixSectionSize(horizontalHeader(), Scaled(52, factor));
    horizontalHeader()->setFixedHeight(Scaled(18, factor));
}

void TPrgStringGrid::SetTableModel(TPrgTableModel* model)
{
    model_ = model;
    setModel(model);
    SyncWithTable();
}

void TPrgStringGrid::SyncWithTable()
{
    // An editor on a row that goes away is dropped, and the focus would move
    // on to the next control; it stays in the table instead.
    const bool focused = HoldsFocus();
    syncing_ = true;
    model_->Sync();
    if (focused && !HoldsFocus())
        setFocus();
    horizontalHeader()->setVisible(model_->HasHeaderRow());
    const QModelIndex current = model_->CurrentCell();
    const bool moved = current != currentIndex();
    // Rows removed under the current cell take its mark with them.
    if (moved || !selectionModel()->isSelected(current))
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    if (moved)
        scrollTo(current);
    syncing_ = false;
}

bool TPrgStringGrid::HoldsFocus() const
{
    // A dropped editor is hidden at once but may stay the focus widget of
    // a window that is not active.
    const QWidget* focus = window()->focusWidget();
    return focus == this || (isAncestorOf(focus) && focus->isVisible());
}

void TPrgStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!syncing_)
        model_->SetCurrentCell(current);
}

void TPrgStringGrid::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), event->modifiers());
    ActOnKey(event);
}

// What a key does once KeyDown has run: Enter opens the editor, a character
// opens it with that character, a navigation key moves the current cell and
// raises Click after the move.
void TPrgStringGrid::ActOnKey(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    if (IsEnterKey(event)) {
        edit(before);
        return;
    }
    forwarding_ = true;
    QTableView::keyPressEvent(event);
    forwarding_ = false;
    if (currentIndex() != before)
        emit Click();
}

// Key presses in the cell editor. Returns true when the press is done with.
bool TPrgStringGrid::EditorKeyPress(QWidget* editor, QKeyEvent* event)
{
    if (forwarding_)
        return false; // the key that opened the editor; its KeyDown has fired
    if (IsTabKey(event)) {
        LeaveByTab(editor, event);
        return true;
    }
    emit KeyDown(event->key(), event->modifiers());
    if (IsEnterKey(event) || event->key() == Qt::Key_Escape) {
        closeEditor(editor, QAbstractItemDelegate::NoHint); // its text is stored already
        return true;
    }
    // The editor takes the key first; what it leaves (Up, Down, the page
    // keys) moves the current cell as in the grid, without a second KeyDown.
    event->accept();
    static_cast<QObject*>(editor)->event(event);
    if (!event->isAccepted())
        ActOnKey(event);
    event->accept(); // an ignored key would travel on to the grid itself
    return true;
}

void TPrgStringGrid::LeaveByTab(QWidget* editor, const QKeyEvent* event)
{
    const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(!backwards);
}

void TPrgStringGrid::mousePressEvent(QMouseEvent* event)
{
    // Presses on the address column, below the last row or with another
    // button than the left one do nothing.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !IsContentCell(index)) {
        event->accept();
        return;
    }
    const bool onCurrent = index == currentIndex();
    QTableView::mousePressEvent(event);
    if (onCurrent)
        edit(index);
    emit Click();
}

void TPrgStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click raises no Click; on the current
    // cell it opens the editor as any press there does.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && IsContentCell(index) && index == currentIndex())
        edit(index);
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == kLabelColumn)
        emit LabelDoubleClick(index.row() + model_->Table().FixedRows());
    event->accept();
}

void TPrgStringGrid::CommitEditor()
{
    if (state() == EditingState)
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void TPrgStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging selects no block.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TPrgStringGrid::wheelEvent(QWheelEvent* event)
{
    // Each notch moves the current cell by one row, as the arrow keys do.
    wheelDelta_ += event->angleDelta().y();
    for (; wheelDelta_ >= QWheelEvent::DefaultDeltasPerStep; wheelDelta_ -= QWheelEvent::DefaultDeltasPerStep)
        MoveCurrentRow(-1);
    for (; wheelDelta_ <= -QWheelEvent::DefaultDeltasPerStep; wheelDelta_ += QWheelEvent::DefaultDeltasPerStep)
        MoveCurrentRow(1);
    event->accept();
}

void TPrgStringGrid::MoveCurrentRow(int step)
{
    const QModelIndex target = model()->index(currentIndex().row() + step, kContentColumn);
    if (!target.isValid())
        return;
    setCurrentIndex(target);
    emit Click();
}

QModelIndex TPrgStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The address column is fixed: the current cell stays in the content column.
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    return target.isValid() ? model()->index(target.row(), kContentColumn) : target;
}

QItemSelectionModel::SelectionFlags TPrgStringGrid::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const
{
    // The mouse selects a single cell; Shift with the arrow keys selects a block.
    if (event && event->isPointerEvent())
        return QItemSelectionModel::ClearAndSelect;
    return QTableView::selectionCommand(index, event);
}
