#include "PrgStringGrid.h"

#include "ui/ansicht/Ansicht.h"
#include "CellEditorDelegate.h"
#include "PrgTableModel.h"
#include "model/table/PrgTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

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
    setLineWidth(2); // as thick as the sunken frame when a look draws it flat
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
    ShowCurrentCell();
    syncing_ = false;
}

void TPrgStringGrid::ShowCurrentCell()
{
    const QModelIndex current = model_->CurrentCell();
    const bool moved = current != currentIndex();
    // Rows removed under the current cell take its mark with them.
    if (moved || !selectionModel()->isSelected(current))
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    if (moved)
        scrollTo(current);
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
// opens it with that character, the paste key pastes the clipboard's text,
// a navigation key moves the current cell and raises Click after the move.
void TPrgStringGrid::ActOnKey(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    if (IsEnterKey(event)) {
        edit(before);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit Paste(QGuiApplication::clipboard()->text());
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
