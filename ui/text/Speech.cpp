/*
 * Words the texts a screen reader speaks for table cells and protocol rows, and raises
 * announcements on a control.
 */
#include "Speech.h"

#include "CellText.h"
#include "interpreter/AblaufProtokoll.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace {

QString SpokenValue(const QString& value)
{
    // Silence could not be told from a missing value, so an empty cell is spoken: "HS 902, Inhalt
    // leer".
    return value.isEmpty() ? QStringLiteral("leer") : value;
}

} // namespace

QString CellSpeech(const QString& address, const QString& content)
{
    return QStringLiteral("HS %1, Inhalt %2").arg(address, SpokenValue(content));
}

QString ProtokollRowSpeech(const TAblaufProtokoll& protokoll, int row)
{
    const TAblaufRow& fields = protokoll.Rows().at(row);
    QStringList parts;
    for (std::size_t column = 0; column < kAblaufColumns; ++column) {
        const bool watched = column >= std::size_t(TAblaufColumn::Speicher1);
        const QString caption = ToQString(protokoll.Captions()[column]);
        const QString value = ToQString(fields[TAblaufColumn(column)].View());
        // An empty value drops only the columns between the first and the watched ones; a watched
        // cell that is empty is still spoken, as "leer".
        if (caption.isEmpty() || (column > 0 && !watched && value.isEmpty()))
            continue; // an unwatched slot, or the starting row's empty BZ
        parts << (watched ? QStringLiteral("HS %1 Inhalt %2").arg(caption, SpokenValue(value))
                          : QStringLiteral("%1 %2").arg(caption, value));
    }
    return parts.join(QStringLiteral(", "));
}

void Announce(QWidget& control, const QString& text)
{
    // Set before the alert, since a screen reader may ask for the description while it handles the
    // event.
    control.setAccessibleDescription(text);
    QAccessibleEvent alert(&control, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
