/*
 * Presents the program table to Qt's item views and leaves changes of the table to the two
 * callbacks in edits_. Texts are read from the table at each request, whereas the row count and
 * the number of fixed rows are copies that Sync() renews, so a change made to the table from
 * outside needs a Sync() afterwards. A view's request enters at data(), which answers texts itself
 * and passes the other roles to Mark(), split there by column into breakpoint and run marks. Edits
 * go the other way, from setData() and SetCurrentCell() into the callbacks, with storing_ set
 * while a callback runs.
 */
#include "PrgTableModel.h"

#include "ui/text/CellText.h"
#include "ui/ansicht/Looks.h"
#include "ui/text/Speech.h"
#include "interpreter/Haltepunkte.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScopedValueRollback>

namespace {

QPixmap HaltepunktBild(const QColor& colour)
{
    QPixmap dot(10, 10);
    // A new pixmap holds undefined pixels; cleared, it lets the cell's ground show around the dot.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(170));
    painter.setBrush(colour);
    // A circle of 8 pixels set in by 1 leaves room within the 10 for the outline, which the pen
    // draws half outside it.
    painter.drawEllipse(1, 1, 8, 8);
    return dot;
}

// The colours of the mark a content cell bears, if any; the cell of an
// error shows that first, a cell the next step executes that before a write.
const TMarkColours* MarkOf(int32_t row, const TZellMarken& marken)
{
    const TLookColours& look = CurrentLookColours();
    // An unset mark is -1 and matches no table row. With fehler and befehl both 5, row 5 takes the
    // error's colours, yet ContentMark() still answers true for both roles.
    if (row == marken.fehler)
        return &look.fehler;
    if (row == marken.befehl)
        return &look.befehl;
    if (row == marken.geschrieben)
        return &look.geschrieben;
    if (row == marken.gewaehlt)
        return &look.gewaehlt;
    return nullptr;
}

} // namespace

TPrgTableModel::TPrgTableModel(const TPrgTable& table, const THaltepunkte& haltepunkte, TTableEdits edits,
                               QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      haltepunkte_(haltepunkte),
      edits_(std::move(edits)),
      rows_(0),
      fixedRows_(table.FixedRows())
{
    rows_ = ShownRows();
}

int TPrgTableModel::ShownRows() const
{
    // A fixed row is the header and not counted: 11 table rows with one fixed give 10 model rows.
    return table_.RowCount() - table_.FixedRows();
}

int TPrgTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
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
        return ShownText(table_.GetCell(index.column(), TableRow(index.row())));
    case Qt::EditRole:
        // The editor needs the whole text, unlike the shortened one above: what it hands back
        // replaces the cell's text.
        return ToQString(table_.GetCell(index.column(), TableRow(index.row())));
    case Qt::AccessibleTextRole:
        return AccessibleText(index);
    default:
        return Mark(index, role);
    }
}

QVariant TPrgTableModel::Mark(const QModelIndex& index, int role) const
{
    const int32_t row = TableRow(index.row());
    return index.column() == kLabelColumn ? LabelMark(row, role) : ContentMark(row, role);
}

QVariant TPrgTableModel::LabelMark(int32_t row, int role) const
{
    // Breakpoints are looked up by address, so the table row is converted first.
    const bool halt = haltepunkte_.Contains(AddressOfRow(row));
    switch (role) {
    // The address column is a fixed column, drawn like the header.
    case Qt::BackgroundRole: return QGuiApplication::palette().button();
    case Qt::DecorationRole: return halt ? QVariant(Haltepunkt()) : QVariant();
    case kHaltepunktRole: return halt;
    default: return {};
    }
}

QVariant TPrgTableModel::ContentMark(int32_t row, int role) const
{
    switch (role) {
    case kBefehlMarkeRole: return row == marken_.befehl;
    case kGeschriebenMarkeRole: return row == marken_.geschrieben;
    case kGewaehltMarkeRole: return row == marken_.gewaehlt;
    case kFehlerMarkeRole: return row == marken_.fehler;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // Colours of their own, apart from the selection's, readable in every look.
        const TMarkColours* mark = MarkOf(row, marken_);
        if (!mark)
            return {};
        return role == Qt::BackgroundRole ? mark->ground : mark->text;
    }
    default: return {};
    }
}

const QPixmap& TPrgTableModel::Haltepunkt() const
{
    const QColor colour = CurrentLookColours().haltepunkt;
    if (haltepunktBild_.isNull() || colour != haltepunktFarbe_) {
        haltepunktBild_ = HaltepunktBild(colour);
        haltepunktFarbe_ = colour;
    }
    return haltepunktBild_;
}

void TPrgTableModel::SetMarken(const TZellMarken& marken)
{
    // Every handler shows the marks again; most leave them as they were.
    if (marken == marken_)
        return;
    marken_ = marken;
    // Old and new marks may lie in different rows, so the whole range is reported; without rows
    // the last index would be row -1.
    if (rows_ > 0)
        emit dataChanged(index(0, kLabelColumn), index(rows_ - 1, kContentColumn));
}

void TPrgTableModel::SetEditierbar(bool editierbar)
{
    editierbar_ = editierbar;
}

QString TPrgTableModel::AccessibleText(const QModelIndex& index) const
{
    const QString address = ToQString(table_.GetCell(kLabelColumn, TableRow(index.row())));
    if (index.column() == 0)
        return QStringLiteral("HS ") + address;
    return CellSpeech(address, ToQString(table_.GetCell(kContentColumn, TableRow(index.row()))));
}

bool TPrgTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != kContentColumn)
        return false;
    {
        // HandsOnEdit() is true during the callback. The rollback restores the earlier value, also
        // when the callback throws or the call was nested in another edit.
        const QScopedValueRollback storing(storing_, true);
        // The callback gets a view of a temporary string that ends with this statement, so it has
        // to copy what it keeps.
        edits_.typeIntoCell(TableRow(index.row()), ToCp1252(value.toString()));
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TPrgTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == kLabelColumn)
        return Qt::ItemIsEnabled; // never selected, never edited
    return editierbar_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TPrgTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < kLabelColumn || section > kContentColumn)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole && HasHeaderRow())
        return ToQString(table_.GetCell(section, 0));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Without a fixed row the captions stay empty instead of becoming Qt's column numbers.
    return {};
}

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
    // The difference is reported at the end, wherever the rows really came or went: from 10 to 13
    // rows, model rows 10 to 12 are inserted. The data change below then refreshes the texts that
    // moved.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        // The count changes between the begin and end calls, because views ask for it anew once
        // the end call tells them.
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (rows_ > 0)
        emit dataChanged(index(0, kLabelColumn), index(rows_ - 1, kContentColumn));
    emit headerDataChanged(Qt::Horizontal, kLabelColumn, kContentColumn);
}

QModelIndex TPrgTableModel::ContentCell(int32_t tableRow) const
{
    // A fixed row gives model row -1, and a row beyond the last Sync() lies past rows_; for both,
    // index() returns an invalid index.
    return index(tableRow - fixedRows_, kContentColumn);
}

QModelIndex TPrgTableModel::CurrentCell() const
{
    return index(table_.CurrentRow() - fixedRows_, kContentColumn);
}

void TPrgTableModel::SetCurrentCell(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QScopedValueRollback storing(storing_, true);
    // Only the row counts here, so an index in the address column chooses its row as well.
    edits_.chooseRow(TableRow(index.row()));
}
