#pragma once

#include <QTreeView>

class QMenu;

// The run protocol in report style: a flat list with six fixed-width
// columns, single selection marked in the first column only and only while
// the list has the focus, no sorting, the step number editable in place.
// Ctrl+C copies the selected row and the context menu the whole protocol
// without the columns of watch slots that were off, as tab-separated lines
// that paste into a spreadsheet; a field's own control characters show as
// "\x09" there.
class TAblaufListView : public QTreeView {
    Q_OBJECT
public:
    explicit TAblaufListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Column widths as designed times the factor.
    void SetZoom(double factor);
    // The context menu, which others extend by their items.
    QMenu* KontextMenu() const { return kontextMenu_; }

signals:
    // The user chose another row: another step of the run.
    void CurrentRowChanged();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ResizeColumns();
    void CopyAll() const;

    int columnWidth_;
    QMenu* kontextMenu_;
};
