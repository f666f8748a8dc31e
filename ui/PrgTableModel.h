#pragma once

#include <QAbstractTableModel>

#include <cstdint>

class TPrgTable;

// The program table as the string grid shows it: columns "HS" and "Inhalt".
// While the header row is fixed it is the horizontal header and model row i
// is table row i + 1; without a fixed row, model row i is table row i.
//
// The table changes behind the model's back (typing, editing operations, a
// load, a run), so the model reports the row count it last synchronised and
// Sync() tells the views of all changes at once: one insertion or removal,
// however many rows an operation added, and one data change over all rows.
class TPrgTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPrgTableModel(TPrgTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void Sync();

    const TPrgTable& Table() const { return table_; }
    // Table row 0 is fixed and shown as the horizontal header.
    bool HasHeaderRow() const { return fixedRows_ == 1; }
    // The cell of the table's current row, and the user's move of it.
    QModelIndex CurrentCell() const;
    void SetCurrentCell(const QModelIndex& index);

private:
    QString AccessibleText(const QModelIndex& index) const;
    int32_t TableRow(int modelRow) const { return modelRow + fixedRows_; }
    int ShownRows() const;

    TPrgTable& table_;
    int rows_;          // as last reported to the views
    int32_t fixedRows_; // likewise
};
