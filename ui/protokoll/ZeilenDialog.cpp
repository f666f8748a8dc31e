// How many of a long protocol's rows go on paper: the user says.
#include "ZeilenDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box is made without a parent; the dialog's layout takes it over when it is added.
QDialogButtonBox* OkAbbrechen(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QRadioButton* Wahl(const QString& text, const char* name)
{
    auto* wahl = new QRadioButton(text);
    wahl->setObjectName(QLatin1String(name));
    return wahl;
}

} // namespace

std::optional<std::size_t> ZeilenZumDrucken(std::size_t zeilen, QWidget* parent)
{
    // The limit itself still passes unasked: 150 rows are returned at once, 151 open the dialog.
    if (zeilen <= kZeilenOhneFrage)
        return zeilen;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ZeilenDialog"));
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    auto* frage =
        new QLabel(QStringLiteral("Das Protokoll hat %1 Zeilen. Wie viele sollen gedruckt werden?").arg(zeilen));
    frage->setWordWrap(true);
    auto* alle = Wahl(QStringLiteral("&alle Zeilen"), "AlleRadioButton");
    auto* erste = Wahl(QStringLiteral("die &ersten Zeilen:"), "ErsteRadioButton");
    erste->setChecked(true);
    auto* anzahl = new QSpinBox;
    anzahl->setObjectName(QStringLiteral("ZeilenSpinBox"));
    // The range must come before the value: a new spin box ends at 99 and would cut the preset 150
    // down to that. Past the check above, zeilen is at least 151, so the preset fits.
    anzahl->setRange(1, int(zeilen));
    anzahl->setValue(int(kZeilenOhneFrage));
    // The box starts enabled, matching the choice already checked above; from here on it follows
    // that choice.
    QObject::connect(erste, &QRadioButton::toggled, anzahl, &QSpinBox::setEnabled);
    auto* layout = new QVBoxLayout(&dialog);
    // Adding the widgets gives them the dialog as parent, which deletes them and makes the two
    // radio buttons exclude each other.
    for (QWidget* widget : std::initializer_list<QWidget*>{frage, alle, erste, anzahl, OkAbbrechen(dialog)})
        layout->addWidget(widget);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return alle->isChecked() ? zeilen : std::size_t(anzahl->value());
}
