/*
 * Serves the program table to Qt's views. Cell texts are read from and written to the table
 * directly, converted between its Windows-1252 bytes and Unicode, while row counts and the shift
 * between model and table rows come from the values kept at the last Sync(). After a change made
 * elsewhere, Sync() has to run before the views' rows match the table again. CurrentCell() and
 * SetCurrentCell() translate the current row with that same shift.
 */
#include "PrgTableModel.h"

#include "CellText.h"
#include "Speech.h"
#include "model/PrgTable.h"

#include <QGuiApplication>
#include <QPalette>

TPrgTableModel::TPrgTableModel(TPrgTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(0), fixedRows_(table.FixedRows())
{
    rows_ = ShownRows();
}

int TPrgTableModel::ShownRows() const
{
    return table_.RowCount() - table_.FixedRows();
}

int TPrgTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TPrgTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kContentColumn + 1;
}

QVariant TPrgTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQString(table_.GetCell(index.column(), TableRow(index.row())));
    case Qt::AccessibleTextRole:
        return AccessibleText(index);
    case Qt::BackgroundRole:
        // The address column is a fixed column, drawn like the header.
        if (index.column() == kLabelColumn)
            return QGuiApplication::palette().button();
        return {};
    default:
        return {};
    }
}

QString TPrgTableModel::AccessibleText(const QModelIndex& index) const
{
    const QString address = ToQString(table_.GetCell(0, TableRow(index.row())));
    if (index.column() == 0)
        return QStringLiteral("HS ") + address;
    return CellSpeech(address, ToQString(table_.GetCell(1, TableRow(index.row()))));
}

bool TPrgTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != kContentColumn)
        return false;
    // The cell keeps what Windows-1252 can hold, so a view reading it back may get "?" for a typed
    // character.
    table_.SetCell(kContentColumn, TableRow(index.row()), ToCp1252(value.toString()));
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TPrgTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == kLabelColumn)
        return Qt::ItemIsEnabled; // never selected, never edited
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TPrgTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < kLabelColumn || section > kContentColumn)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole && HasHeaderRow())
        return ToQString(table_.GetCell(section, 0));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// Rows are reported as added or removed at the end, wherever the table really changed; the data
// change over all rows then makes the views read the shifted texts again. Growing from 5 to 8 rows
// inserts 5 to 7, shrinking back removes 5 to 7. rows_ must change between the begin and end
// calls, as Qt requires.
void TPrgTableModel::Sync()
{
    const int rows = ShownRows();
    if (table_.FixedRows() != fixedRows_) {
        // Row 0 moves between header and body: every model row changes meaning.
        beginResetModel();
        fixedRows_ = table_.FixedRows();
        rows_ = rows;
        endResetModel();
        return;
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // An empty model has no cells to name as corners of the range.
    if (rows_ > 0)
        emit dataChanged(index(0, kLabelColumn), index(rows_ - 1, kContentColumn));
    emit headerDataChanged(Qt::Horizontal, kLabelColumn, kContentColumn);
}

QModelIndex TPrgTableModel::CurrentCell() const
{
    // A current row in the fixed header gives row -1, and index() answers that, like a row past
    // rows_, with an invalid index.
    return index(table_.CurrentRow() - fixedRows_, kContentColumn);
}

void TPrgTableModel::SetCurrentCell(const QModelIndex& index)
{
    if (index.isValid())
        table_.SetCurrentRow(TableRow(index.row()));
}
