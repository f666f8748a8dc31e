/*
 * A table model that copies no results: it reads them from the check at each request and keeps
 * just the number of rows. The check does not tell it of changes, so Sync must follow each one
 * before a view asks again. Otherwise rows_ can exceed the results and a row would index past
 * their end.
 */
#include "ErgebnisModel.h"

#include "ui/ansicht/Looks.h"

#include "ui/text/CellText.h"
#include "task/Pruefung.h"

#include <QBrush>
#include <QColor>

#include <array>

namespace {

// The order follows TSpalte, whose value is the index here. A column added there without a caption
// leaves a null pointer at the end.
constexpr std::array<const char*, TErgebnisModel::kSpalten> kCaptions = {"Fall", "Ergebnis", "Zelle", "erwartet",
                                                                          "erhalten"};

} // namespace

TErgebnisModel::TErgebnisModel(const TAufgabenPruefung& pruefung, QObject* parent)
    : QAbstractTableModel(parent), pruefung_(pruefung), rows_(int(pruefung.Ergebnisse().size()))
{
}

int TErgebnisModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : rows_;
}

int TErgebnisModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSpalten;
}

// A failed case names the cells it set, so that the pupil can try them.
QString TErgebnisModel::FallText(int row, const TFallErgebnis& ergebnis) const
{
    // The row indexes the task's cases and the results alike, so both must have the same order.
    // Row 2 gives "3" when passed, and "3 (...)" with its inputs in the brackets when failed.
    const QString nummer = QString::number(row + 1);
    const std::string eingaben = FallEingaben(pruefung_.Aufgabe().Faelle[std::size_t(row)]);
    if (ergebnis.Bestanden() || eingaben.empty())
        return nummer;
    return nummer + QStringLiteral(" (") + ToQString(eingaben) + u')';
}

QString TErgebnisModel::Text(int row, int column) const
{
    const TFallErgebnis& ergebnis = pruefung_.Ergebnisse()[std::size_t(row)];
    const bool abweichung = ergebnis.Art == TFallErgebnis::TArt::Abweichung;
    // An outcome other than Abweichung takes its wording from Befund and leaves the last three
    // columns empty. Erhalten leaves the switch for the lines below, where an empty value becomes
    // "(leer)".
    switch (TSpalte(column)) {
    case Fall: return FallText(row, ergebnis);
    case Ergebnis: return abweichung ? QStringLiteral("nicht bestanden") : ToQString(Befund(ergebnis));
    case Ort: return abweichung ? ToQString(ergebnis.Ort) : QString();
    case Erwartet: return abweichung ? ToQString(ergebnis.Erwartet) : QString();
    case Erhalten: break;
    }
    if (!abweichung)
        return {};
    return ergebnis.Erhalten.empty() ? QStringLiteral("(leer)") : ToQString(ergebnis.Erhalten);
}

QVariant TErgebnisModel::data(const QModelIndex& index, int role) const
{
    // This tests against rowCount, that is rows_, and not against the present size of the results.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::ForegroundRole:
        return QBrush(pruefung_.Ergebnisse()[std::size_t(index.row())].Bestanden()
                          ? CurrentLookColours().bestanden
                          : CurrentLookColours().nichtBestanden);
    default:
        return {};
    }
}

QVariant TErgebnisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section >= 0 && section < kSpalten ? QString::fromUtf8(kCaptions[std::size_t(section)]) : QVariant();
}

void TErgebnisModel::Sync()
{
    // The count changes between the two calls, so that views drop their old indexes before they
    // ask for the new rows.
    beginResetModel();
    rows_ = int(pruefung_.Ergebnisse().size());
    endResetModel();
}
