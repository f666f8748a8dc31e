#pragma once

#include <QAbstractTableModel>

class TAufgabenPruefung;
struct TFallErgebnis;

// The results of a task's check, one row per case: "Fall", "Ergebnis" and
// for a case that found another value the place, what was expected and
// what the run left there ("(leer)" for an empty cell). Passed cases are
// green, the others red.
class TErgebnisModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TSpalte { Fall, Ergebnis, Ort, Erwartet, Erhalten };
    static constexpr int kSpalten = Erhalten + 1;

    explicit TErgebnisModel(const TAufgabenPruefung& pruefung, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The check or the task changed: shown anew.
    void Sync();

private:
    QString FallText(int row, const TFallErgebnis& ergebnis) const;
    QString Text(int row, int column) const;

    const TAufgabenPruefung& pruefung_;
    int rows_; // as last reported to the views
};
