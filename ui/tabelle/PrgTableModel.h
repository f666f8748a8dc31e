#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <string_view>

class THaltepunkte;
class TPrgTable;

// The marks of a run, by table row (-1: none).
struct TZellMarken {
    int32_t befehl = -1;      // the command that the next step executes
    int32_t geschrieben = -1; // the cell that the last step wrote
    int32_t gewaehlt = -1;    // the command of the step chosen in the protocol
    int32_t fehler = -1;      // the cell whose text the run's error came from

    bool operator==(const TZellMarken&) const = default;
};

// Where the user's edits in the table go: the text typed into a row's
// content cell, and the row chosen.
struct TTableEdits {
    std::function<void(int32_t row, std::string_view text)> typeIntoCell;
    std::function<void(int32_t row)> chooseRow;
};

// The roles through which the views, and tests, read the marks.
enum TMarkenRolle {
    kBefehlMarkeRole = Qt::UserRole + 1, // content cell: bool
    kGeschriebenMarkeRole,               // content cell: bool
    kGewaehltMarkeRole,                  // content cell: bool
    kHaltepunktRole,                     // address cell: bool
    kFehlerMarkeRole,                    // content cell: bool
};

// The program table as the string grid shows it: columns "HS" and "Inhalt".
// While the header row is fixed it is the horizontal header and model row i
// is table row i + 1; without a fixed row, model row i is table row i.
//
// The table changes behind the model's back (editing operations, a load, a
// run), so the model reports the row count it last synchronised and Sync()
// tells the views of all changes at once: one insertion or removal, however
// many rows an operation added, and one data change over all rows. What the
// user types the model hands on and tells of itself, for just that cell.
class TPrgTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TPrgTableModel(const TPrgTable& table, const THaltepunkte& haltepunkte, TTableEdits edits,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void Sync();
    // While it hands on an edit, which it tells the views of itself.
    bool HandsOnEdit() const { return storing_; }

    const TPrgTable& Table() const { return table_; }
    // Table row 0 is fixed and shown as the horizontal header.
    bool HasHeaderRow() const { return fixedRows_ == 1; }
    // The cell of the table's current row, and the user's move of it.
    QModelIndex CurrentCell() const;
    void SetCurrentCell(const QModelIndex& index);

    // Shows the marks of a stepping run and the breakpoints as they are now.
    void SetMarken(const TZellMarken& marken);
    // While a demonstration plays the table takes no edits.
    void SetEditierbar(bool editierbar);
    // The model index of a table row's content cell.
    QModelIndex ContentCell(int32_t tableRow) const;

private:
    QString AccessibleText(const QModelIndex& index) const;
    // The breakpoint's dot, drawn anew only when the look's colour changed:
    // every repaint of a breakpoint's cell asks for it.
    const QPixmap& Haltepunkt() const;
    QVariant Mark(const QModelIndex& index, int role) const;
    // An address cell: the header's ground and the breakpoint.
    QVariant LabelMark(int32_t row, int role) const;
    // A content cell: the run's marks and their colours.
    QVariant ContentMark(int32_t row, int role) const;
    int32_t TableRow(int modelRow) const { return modelRow + fixedRows_; }
    int ShownRows() const;

    const TPrgTable& table_;
    const THaltepunkte& haltepunkte_;
    TTableEdits edits_;
    bool storing_ = false; // an edit is being handed on
    TZellMarken marken_;
    bool editierbar_ = true;
    mutable QPixmap haltepunktBild_;
    mutable QColor haltepunktFarbe_;
    int rows_;          // as last reported to the views
    int32_t fixedRows_; // likewise
};
