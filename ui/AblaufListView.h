#pragma once

#include <QTreeView>

// The run protocol in report style: a flat list with six fixed-width
// columns, single selection marked in the first column only and only while
// the list has the focus, no sorting, the step number editable in place.
class TAblaufListView : public QTreeView {
    Q_OBJECT
public:
    explicit TAblaufListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Column widths as designed times the factor.
    void SetZoom(double factor);

private:
    void ResizeColumns();

    int columnWidth_;
};
