/*
 * Presents the run protocol to Qt's views without copying it: texts and captions are fetched at
 * each call, and only the row count is kept here. That count is what the views were last told, so
 * a change in the number of rows reaches them when Sync() is called. Edits go the other way,
 * through the callback given at construction, with a flag raised while it runs.
 */
#include "ProtokollModel.h"

#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "interpreter/AblaufProtokoll.h"

#include <QScopedValueRollback>

namespace {

// The step number stands left, the figures and watched texts centred.
int Alignment(int column)
{
    return column == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
}

} // namespace

TProtokollModel::TProtokollModel(const TAblaufProtokoll& protokoll, TSchrittEdit typeIntoSchritt, QObject* parent)
    : QAbstractTableModel(parent),
      protokoll_(protokoll),
      typeIntoSchritt_(std::move(typeIntoSchritt)),
      rows_(int(protokoll.Rows().size()))
{
}

int TProtokollModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : rows_;
}

int TProtokollModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kAblaufColumns);
}

QVariant TProtokollModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Read only by the roles that show it.
    auto text = [&] { return protokoll_.Rows()[index.row()][TAblaufColumn(index.column())].View(); };
    switch (role) {
    case Qt::DisplayRole:
        return ShownText(text());
    case Qt::EditRole:
        return ToQString(text());
    case Qt::TextAlignmentRole:
        return Alignment(index.column());
    case Qt::AccessibleTextRole:
        // The marked first column speaks for the whole row.
        if (index.column() == 0)
            return ProtokollRowSpeech(protokoll_, index.row());
        return ToQString(protokoll_.Captions()[index.column()]) + u' ' + ToQString(text());
    default:
        return {};
    }
}

bool TProtokollModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    {
        // The flag falls back at the end of this block, even if the callback throws, so
        // HandsOnEdit() is false again when dataChanged goes out below.
        const QScopedValueRollback storing(storing_, true);
        typeIntoSchritt_(index.row(), ToCp1252(value.toString()));
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TProtokollModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A row is marked in its first column only, and only there can it be edited.
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

QVariant TProtokollModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // This also guards the access to Captions() below: a section outside the columns gets the base
    // class's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(kAblaufColumns))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ToQString(protokoll_.Captions()[section]);
    if (role == Qt::TextAlignmentRole)
        return Alignment(section);
    return {};
}

void TProtokollModel::Sync()
{
    const int rows = int(protokoll_.Rows().size());
    // A reset makes views drop their selection and current row, so it is kept for a changed count.
    // rows_ changes between begin and end, as Qt requires.
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return;
    }
    // With no rows there is no last cell to name as the end of the range.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, int(kAblaufColumns) - 1));
    // The captions are refreshed as well, since they can differ while the row count stays the
    // same.
    emit headerDataChanged(Qt::Horizontal, 0, int(kAblaufColumns) - 1);
}
