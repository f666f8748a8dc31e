/*
 * Holds constant texts only, one row per control, found by the string in its first column; nothing
 * is computed here. The table is a single object shared by the sources that include it and is set
 * up at compile time. Its strings are literals that last as long as the program, so a reader may
 * keep the pointers without copying.
 */
#pragma once

// The main window's controls by their object names, with their German names
// and descriptions for screen readers and their tooltips, in UTF-8: the
// window and the browser page give the same.
namespace ControlTexts {

// Rows fill these fields by position, so their order is part of the table's format. The texts are
// plain char literals: they are UTF-8 only if the compiler's execution character set is UTF-8.
struct TControlText {
    // The key must equal the object name letter for letter, and is to be compared as text, not as
    // a pointer.
    const char* Control;
    const char* Name;
    const char* Description;
    // Stays null in a row of three strings, so a reader must test it before making a string of it.
    const char* ToolTip = nullptr;
};

// Neighbouring literals without a comma join into one text, as in the AblaufListView row. A comma
// lost between name and description would therefore still compile, joining the two and leaving
// Description null. The ranges in the tooltips, 50 to 1000 and 901 to 999, are the same ones the
// command line accepts and should change together with them. The rows from AufgabeForm on belong
// to the opened task and its check.
inline constexpr TControlText kControlTexts[] = {
    {"MenuLeiste", "Menüleiste", "Die Menüs des Fensters, mit Alt und dem unterstrichenen Buchstaben erreichbar"},
    {"StatusLeiste", "Statuszeile", "Zustand der Maschine beim schrittweisen Ablauf und warum ein Ablauf endete"},
    {"ClientArea", "Arbeitsbereich", "Programmspeicher, Knöpfe, Einstellungen und Ablaufprotokoll"},
    {"Tafelleiste", "Tafelleiste",
     "Große Knöpfe für Einzelschritt, Schritt zurück, Vorführen, Tempo und Ablauf starten"},
    {"PrgStringGrid", "Programmspeicher",
     "Tabelle der Speicherzellen ab HS 900: gerade Adressen halten Befehle, ungerade ihre Werte"},
    {"AblaufButton", "Ablauf starten", "Führt das Programm ab HS 900 aus und schreibt das Protokoll"},
    {"CheckButton", "Prg-Check", "Meldet jeden unbekannten Befehl"},
    {"ResetButton", "Neu", "Leert das ganze Programm"},
    {"LadenSpeedButton", "Programm laden", "Lädt ein Programm aus einer asm-Datei", "Programm laden"},
    {"SpeichernSpeedButton", "Programm speichern", "Speichert das Programm in eine asm-Datei", "Programm speichern"},
    {"InfoSpeedButton", "Hilfe zu den Befehlen", "Zeigt das Info-Fenster mit allen Befehlen", "Hilfe zu den Befehlen"},
    {"EinfuegenButton", "2 Zeilen einfügen", "Fügt an der markierten Zeile ein leeres Befehlspaar ein"},
    {"LoeschenButton", "2 Zeilen löschen", "Entfernt das Befehlspaar an der markierten Zeile"},
    {"BegrenzerCheckBox", "Begrenzer", "Begrenzt die Zahl der Schritte eines Ablaufs"},
    {"EndlosSpinEdit", "Schrittgrenze", "Höchstzahl der Schritte bei eingeschaltetem Begrenzer",
     "Höchstzahl der Schritte, wenn der Begrenzer eingeschaltet ist (50 bis 1000)"},
    {"Label1", "aufgelistete Speicherzellen", "Überschrift der drei beobachteten Speicherzellen"},
    {"Speicher1CheckBox", "Speicherzelle 1 auflisten", "Zeigt die erste Speicherzelle im Protokoll"},
    {"Speicher2CheckBox", "Speicherzelle 2 auflisten", "Zeigt die zweite Speicherzelle im Protokoll"},
    {"Speicher3CheckBox", "Speicherzelle 3 auflisten", "Zeigt die dritte Speicherzelle im Protokoll"},
    {"Speicher1SpinEdit", "Adresse der Speicherzelle 1", "Adresse der ersten aufgelisteten Speicherzelle",
     "Adresse der ersten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"Speicher2SpinEdit", "Adresse der Speicherzelle 2", "Adresse der zweiten aufgelisteten Speicherzelle",
     "Adresse der zweiten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"Speicher3SpinEdit", "Adresse der Speicherzelle 3", "Adresse der dritten aufgelisteten Speicherzelle",
     "Adresse der dritten Speicherzelle, die das Protokoll zeigt (901 bis 999)"},
    {"AblaufListView", "Ablaufprotokoll",
     "Eine Zeile je ausgeführtem Befehl: Schritt, Befehlszähler BZ, Akkumulator AC und die "
     "aufgelisteten Speicherzellen"},
    {"AufgabeForm", "Aufgabe", "Die geöffnete Aufgabe und das Ergebnis ihrer letzten Prüfung"},
    {"TitelLabel", "Titel der Aufgabe", "Titel der geöffneten Aufgabe"},
    {"TextLabel", "Aufgabentext", "Was das Programm tun soll"},
    {"ZusammenfassungLabel", "Ergebnis der Prüfung", "Wie viele Fälle bestanden sind"},
    {"PruefenButton", "Prüfen", "Prüft das Programm der Tabelle an allen Fällen der Aufgabe"},
    {"ErgebnisView", "Ergebnistabelle",
     "Eine Zeile je Fall: bestanden oder die erste abweichende Zelle mit erwartetem und erhaltenem Inhalt, "
     "die Fehlermeldung oder Begrenzer erreicht"},
};

} // namespace ControlTexts
