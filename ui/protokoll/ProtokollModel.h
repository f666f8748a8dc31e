#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <string>

class TAblaufProtokoll;

// The run protocol as the list shows it: six columns, one row per protocol
// row. A run appends its rows behind the model's back; Sync() then resets
// the model once when the number of rows changed, so a run of 16001 rows
// shows at once, and otherwise refreshes the texts in place. A step number
// the user types the model hands on and tells of itself.
class TProtokollModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TSchrittEdit = std::function<void(int row, std::string text)>;

    TProtokollModel(const TAblaufProtokoll& protokoll, TSchrittEdit typeIntoSchritt, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the step number can be overwritten; nothing reads it back.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void Sync();
    // While it hands on an edit, which it tells the views of itself.
    bool HandsOnEdit() const { return storing_; }

private:
    const TAblaufProtokoll& protokoll_;
    TSchrittEdit typeIntoSchritt_;
    bool storing_ = false; // an edit is being handed on
    int rows_; // as last reported to the views
};
