#include "ControlTexts.h"

#include <QWidget>

namespace {

struct TControlText {
    const char* control;
    const char16_t* name;
    const char16_t* description;
    const char16_t* toolTip = nullptr;
};

constexpr TControlText kControlTexts[] = {
    {"MenuLeiste", u"Men\u00FCleiste",
     u"Die Men\u00FCs des Fensters, mit Alt und dem unterstrichenen Buchstaben erreichbar"},
    {"StatusLeiste", u"Statuszeile", u"Zustand der Maschine beim schrittweisen Ablauf und warum ein Ablauf endete"},
    {"ClientArea", u"Arbeitsbereich", u"Programmspeicher, Kn\u00F6pfe, Einstellungen und Ablaufprotokoll"},
    {"Tafelleiste", u"Tafelleiste",
     u"Gro\u00DFe Kn\u00F6pfe f\u00FCr Einzelschritt, Schritt zur\u00FCck, Vorf\u00FChren, Tempo und Ablauf starten"},
    {"PrgStringGrid", u"Programmspeicher",
     u"Tabelle der Speicherzellen ab HS 900: gerade Adressen halten Befehle, ungerade ihre Werte"},
    {"AblaufButton", u"Ablauf starten", u"F\u00FChrt das Programm ab HS 900 aus und schreibt das Protokoll"},
    {"CheckButton", u"Prg-Check", u"Meldet jeden unbekannten Befehl"},
    {"ResetButton", u"Neu", u"Leert das ganze Programm"},
    {"LadenSpeedButton", u"Programm laden", u"L\u00E4dt ein Programm aus einer asm-Datei", u"Programm laden"},
    {"SpeichernSpeedButton", u"Programm speichern", u"Speichert das Programm in eine asm-Datei", u"Programm speichern"},
    {"InfoSpeedButton", u"Hilfe zu den Befehlen", u"Zeigt das Info-Fenster mit allen Befehlen",
     u"Hilfe zu den Befehlen"},
    {"EinfuegenButton", u"2 Zeilen einf\u00FCgen", u"F\u00FCgt an der markierten Zeile ein leeres Befehlspaar ein"},
    {"LoeschenButton", u"2 Zeilen l\u00F6schen", u"Entfernt das Befehlspaar an der markierten Zeile"},
    {"BegrenzerCheckBox", u"Begrenzer", u"Begrenzt die Zahl der Schritte eines Ablaufs"},
    {"EndlosSpinEdit", u"Schrittgrenze", u"H\u00F6chstzahl der Schritte bei eingeschaltetem Begrenzer",
     u"H\u00F6chstzahl der Schritte, wenn der Begrenzer eingeschaltet ist (50 bis 1000)"},
    {"Label1", u"aufgelistete Speicherzellen", u"\u00DCberschrift der drei beobachteten Speicherzellen"},
    {"Speicher1CheckBox", u"Speicherzelle 1 auflisten", u"Zeigt die erste Speicherzelle im Protokoll"},
    {"Speicher2CheckBox", u"Speicherzelle 2 auflisten", u"Zeigt die zweite Speicherzelle im Protokoll"},
    {"Speicher3CheckBox", u"Speicherzelle 3 auflisten", u"Zeigt die dritte Speicherzelle im Protokoll"},
    {"Speicher1SpinEdit", u"Adresse der Speicherzelle 1", u"Adresse der ersten aufgelisteten Speicherzelle",
     u"Adresse der ersten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"Speicher2SpinEdit", u"Adresse der Speicherzelle 2", u"Adresse der zweiten aufgelisteten Speicherzelle",
     u"Adresse der zweiten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"Speicher3SpinEdit", u"Adresse der Speicherzelle 3", u"Adresse der dritten aufgelisteten Speicherzelle",
     u"Adresse der dritten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"AblaufListView", u"Ablaufprotokoll",
     u"Eine Zeile je ausgef\u00FChrtem Befehl: Schritt, Befehlsz\u00E4hler BZ, Akkumulator AC und die "
     u"aufgelisteten Speicherzellen"},
    {"AufgabeForm", u"Aufgabe", u"Die ge\u00F6ffnete Aufgabe und das Ergebnis ihrer letzten Pr\u00FCfung"},
    {"TitelLabel", u"Titel der Aufgabe", u"Titel der ge\u00F6ffneten Aufgabe"},
    {"TextLabel", u"Aufgabentext", u"Was das Programm tun soll"},
    {"ZusammenfassungLabel", u"Ergebnis der Pr\u00FCfung", u"Wie viele F\u00E4lle bestanden sind"},
    {"PruefenButton", u"Pr\u00FCfen", u"Pr\u00FCft das Programm der Tabelle an allen F\u00E4llen der Aufgabe"},
    {"ErgebnisView", u"Ergebnistabelle",
     u"Eine Zeile je Fall: bestanden oder die erste abweichende Zelle mit erwartetem und erhaltenem Inhalt, "
     u"die Fehlermeldung oder Begrenzer erreicht"},
};

} // namespace

void DescribeControls(QWidget& assemblerForm)
{
    for (const TControlText& text : kControlTexts) {
        auto* control = assemblerForm.findChild<QWidget*>(QLatin1String(text.control));
        Q_ASSERT(control);
        control->setAccessibleName(QString::fromUtf16(text.name));
        control->setAccessibleDescription(QString::fromUtf16(text.description));
        if (text.toolTip)
            control->setToolTip(QString::fromUtf16(text.toolTip));
    }
}
