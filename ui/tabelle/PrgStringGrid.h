#pragma once

#include <QTableView>

class TPrgTableModel;

// The string grid that shows and edits the program table. Besides the item
// view's own behaviour it raises the two events the table's growth rule
// relies on: KeyDown for every key press before the key takes effect, in
// the cell editor too, and Click after a left press on a content cell and
// after every keyboard or wheel move of the current cell. A text of lines
// never enters a cell: Paste hands it to the window, from Ctrl+V on the
// current cell or from the editor whose text took line breaks.
class TPrgStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TPrgStringGrid(QWidget* parent = nullptr);

    void SetTableModel(TPrgTableModel* model);
    // Shows what an operation did to the table: rows, texts, current cell.
    void SyncWithTable();
    // Row height, column width and header height as designed times the factor.
    void SetZoom(double factor);

    // Closes an open cell editor; its text is in the cell already.
    void CommitEditor();

signals:
    void Click();
    // A double click on an address cell, with its table row.
    void LabelDoubleClick(int tableRow);
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    // A text to fill the current cell and the ones below, a line each.
    void Paste(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyboardSearch(const QString&) override {} // typing edits, it never searches
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class TCellEditorDelegate;

    bool EditorKeyPress(QWidget* editor, QKeyEvent* event);
    void ActOnKey(QKeyEvent* event);
    void LeaveByTab(QWidget* editor, const QKeyEvent* event);
    void MoveCurrentRow(int step);
    // Follows the table's current cell: selected anew when it moved or lost
    // its mark, scrolled to when it moved.
    void ShowCurrentCell();
    // The table or its cell editor is the window's focus widget.
    bool HoldsFocus() const;

    TPrgTableModel* model_ = nullptr;
    double zoom_ = 1.0;
    bool forwarding_ = false; // the view hands a key on to the editor it opened
    bool syncing_ = false;    // the current cell follows the table, not the user
    int wheelDelta_ = 0;
};
