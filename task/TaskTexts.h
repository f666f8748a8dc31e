/*
 * Keeps the wording of messages and report labels apart from the code that fills them. The number
 * and order of the "%s" in a text form a contract with its callers, so rewording one may mean
 * changing the argument list of its Filled call. BerichtTabelle and the JSON functions convert
 * these texts to UTF-8 on output, while others travel as messages of a KelvaroError or a
 * TTomlFault. Being inline, the constants can be included from several source files.
 */
#pragma once

#include "base/Texts.h"

// Every German text of tasks, their checks and the class report, held in
// Windows-1252 like the core's texts. "%s" marks where a value goes, filled
// in order.
namespace TaskTexts {

// A fault in a task file: the file's name, then the line and the fault.
inline constexpr TCp1252Text kFehlerInZeile{"%s, Zeile %s: %s"};
// Takes two values where the text above takes three, as no line is named.
inline constexpr TCp1252Text kFehlerInDatei{"%s, %s"};
inline constexpr TCp1252Text kNichtLesbar{"Die Aufgabe %s kann nicht gelesen werden: %s"};

// Has no slot for the place, because TTomlFault carries the line beside the message.
inline constexpr TCp1252Text kKeinToml{"Die Datei ist kein gültiges TOML"};
// The value is the one offending character, converted to Windows-1252; bytes that are malformed
// UTF-8 get kKeinToml instead.
inline constexpr TCp1252Text kZeichenAusserhalb{
    "Die Datei ist kein gültiges TOML: „%s“ darf nur in Anführungszeichen stehen"};
// The value is the limit itself, and exactly that many levels still pass. Open brackets, those of
// a header included, and the dots of a dotted name are each measured against it.
inline constexpr TCp1252Text kZuTief{"Die Datei ist zu tief verschachtelt (mehr als %s Ebenen)"};
inline constexpr TCp1252Text kKeinTitel{"Die Aufgabe hat keinen titel"};
inline constexpr TCp1252Text kKeinFall{"Die Aufgabe hat keinen Fall: es fehlt mindestens ein [[fall]]"};
inline constexpr TCp1252Text kSchritteAusserhalb{"schritte muss zwischen %s und %s liegen"};
// The permitted keys are spelled out in the text, so a new key has to be added here as well.
inline constexpr TCp1252Text kUnbekannterSchluessel{
    "unbekannter Schlüssel „%s“ (erlaubt sind titel, text, schritte, vorlage, loesung, verboten, erlaubt, vorhersage, "
    "[zufall] und [[fall]])"};
// The lower bound is fixed in the text; only the upper one is filled in, unlike in
// kSchritteAusserhalb.
inline constexpr TCp1252Text kVorhersageAusserhalb{"vorhersage muss zwischen 1 und %s liegen"};
inline constexpr TCp1252Text kVorhersageOhneVorlage{
    "vorhersage braucht eine vorlage, deren erste Schritte vorhergesagt werden"};
inline constexpr TCp1252Text kUnbekannterSchluesselImFall{
    "unbekannter Schlüssel „%s“ im Fall (erlaubt sind vorher, nachher und fehler)"};
inline constexpr TCp1252Text kFaelleKeineTabellen{"die Fälle stehen je unter einer Zeile [[fall]]"};
// A text is compared with the start of the run's message in FallPruefen, so it need not be the
// whole message.
inline constexpr TCp1252Text kFehlerWederWahrheitswertNochText{
    "fehler muss true, false oder ein Text in Anführungszeichen sein"};
// A case with neither would pass every program that ends normally, since ErsteAbweichung has
// nothing to compare.
inline constexpr TCp1252Text kFallOhneErwartung{
    "Fall %s sagt nicht, was nach dem Ablauf gelten soll (nachher = { … } oder fehler = true)"};
// The same name fills both slots: "vorher muss eine Tabelle sein, etwa vorher = { 950 = 3 }".
inline constexpr TCp1252Text kKeineTabelle{"%s muss eine Tabelle sein, etwa %s = { 950 = 3 }"};
inline constexpr TCp1252Text kDoppelt{"%s ist doppelt angegeben"};
// A phrase and not a sentence, fit to fill a slot such as the one in kDoppelt: "die Zelle 950 ist
// doppelt angegeben".
inline constexpr TCp1252Text kDieZelle{"die Zelle %s"};
inline constexpr TCp1252Text kKeineZelladresse{
    "„%s“ ist keine Zelladresse (Zellen haben Adressen ab 900; nachher auch AC und Schritte)"};
inline constexpr TCp1252Text kAdresseUnter900{"die Adresse %s liegt unter 900, der ersten Zelle"};
inline constexpr TCp1252Text kKeineGanzeZahl{"Der Wert von „%s“ ist keine ganze Zahl"};
inline constexpr TCp1252Text kKeineZahl{"Der Wert von „%s“ ist keine Zahl"};
// The bounds are those of a signed 32-bit integer, so 2147483648 is already one too many.
inline constexpr TCp1252Text kKeinMaschinenwort{
    "Der Wert von „%s“ passt in kein Maschinenwort (-2147483648 bis 2147483647)"};
inline constexpr TCp1252Text kKeinText{"„%s“ muss ein Text in Anführungszeichen sein"};
inline constexpr TCp1252Text kZeichenNichtInZelle{
    "der Text von „%s“ enthält ein Zeichen, das keine Zelle aufnehmen kann"};
inline constexpr TCp1252Text kVorlageAusserhalb{"die vorlage „%s“ liegt nicht im Ordner der Aufgabe oder darunter"};
inline constexpr TCp1252Text kLoesungAusserhalb{"die loesung „%s“ liegt nicht im Ordner der Aufgabe oder darunter"};
// Takes the key's name twice, as kKeineTabelle does.
inline constexpr TCp1252Text kKeineBefehlsliste{"%s muss eine Liste von Befehlen sein, etwa %s = [\"MUL 0\", \"MUL 1\"]"};
inline constexpr TCp1252Text kKeinBefehl{"„%s“ ist kein Befehl (Befehle heißen etwa „MOV 0“, „JMP“ oder „STO“)"};
inline constexpr TCp1252Text kDerBefehl{"der Befehl %s"};
inline constexpr TCp1252Text kVerbotenUndErlaubt{"verboten und erlaubt gehen nicht zusammen: die Aufgabe nennt nur eines von beiden"};
inline constexpr TCp1252Text kZufallKeineTabelle{"die Zufallsfälle stehen unter einer Zeile [zufall]"};
inline constexpr TCp1252Text kUnbekannterSchluesselImZufall{
    "unbekannter Schlüssel „%s“ in [zufall] (erlaubt sind anzahl, vorher und vergleich)"};
inline constexpr TCp1252Text kAnzahlAusserhalb{"anzahl muss zwischen 1 und %s liegen"};
inline constexpr TCp1252Text kKeinBereich{"der Wert von „%s“ ist kein Bereich zweier ganzer Zahlen, etwa %s = [-100, 100]"};
// After the key come the range's ends as written: [5, 3] reads "5 liegt über 3".
inline constexpr TCp1252Text kBereichVerkehrt{"der Bereich von „%s“ ist verkehrt herum: %s liegt über %s"};
inline constexpr TCp1252Text kKeineOrtsliste{"vergleich muss eine Liste von Orten sein, etwa vergleich = [\"952\", \"AC\"]"};
inline constexpr TCp1252Text kKeinOrt{"„%s“ ist kein Ort für vergleich (eine Zelladresse ab 900, AC oder Schritte)"};
inline constexpr TCp1252Text kZufallUnvollstaendig{"[zufall] braucht anzahl, vorher und vergleich"};
// Musterfall gets the expected values by running the model solution, so random cases cannot do
// without one.
inline constexpr TCp1252Text kZufallOhneLoesung{"[zufall] braucht eine loesung, deren Ablauf die Zufallsfälle erwartet"};
inline constexpr TCp1252Text kLoesungLaedtNicht{"die loesung „%s“ lädt nicht: %s"};
// The first value says which case, the second why it failed.
inline constexpr TCp1252Text kLoesungBestehtNicht{"die loesung besteht %s nicht: %s"};
// The end of a quoted key or text cut short, as the error box cuts one.
inline constexpr TCp1252Text kGekuerzt{"…"};
inline constexpr TCp1252Text kKeineZahlUndKeinText{"Der Wert von „%s“ ist keine Zahl und kein Text in Anführungszeichen"};

// The finding of one case, and the summary over a program's cases.
inline constexpr TCp1252Text kBestanden{"bestanden"};
// Befund passes place, expected and received in this order; swapping the last two would turn the
// finding round.
inline constexpr TCp1252Text kAbweichung{"%s: erwartet „%s“, erhalten „%s“"};
inline constexpr TCp1252Text kLauffehler{"Fehler: %s"};
inline constexpr TCp1252Text kBegrenzerErreicht{"Begrenzer erreicht"};
inline constexpr TCp1252Text kKeinFehler{"kein Fehler, obwohl einer erwartet war"};
inline constexpr TCp1252Text kFalscherFehler{"Fehler: erwartet „%s“, erhalten „%s“"};
inline constexpr TCp1252Text kVerbotenerBefehl{"verbotener Befehl %s in HS %s"};
// Passed cases first, then all checked ones.
inline constexpr TCp1252Text kZusammenfassung{"%s von %s Fällen bestanden"};

// The class report's header, a case by its number and what stands for
// the results of a hand-in that did not load.
inline constexpr TCp1252Text kDateiSpalte{"Datei"};
inline constexpr TCp1252Text kErgebnisSpalte{"Ergebnis"};
// Serves both as a column heading of the report and as the title of a case that sets no cells;
// numbers start at 1.
inline constexpr TCp1252Text kFallNummer{"Fall %s"};
// Heads the column of counts, whereas the lower-case kBestanden is the finding of a single case.
inline constexpr TCp1252Text kBestandenSpalte{"Bestanden"};
inline constexpr TCp1252Text kFaelleSpalte{"Fälle"};
// A case with the cells it sets: "Fall 7 (950 = 13, 951 = -4)".
inline constexpr TCp1252Text kFallMitEingaben{"Fall %s (%s)"};
// One cell only; FallEingaben joins several with a comma and a blank.
inline constexpr TCp1252Text kEingabe{"%s = %s"};
inline constexpr TCp1252Text kNichtGeladen{"nicht geladen: %s"};

// A report path that would overwrite what the check reads: the path, and
// the hand-in or the ending it has.
inline constexpr TCp1252Text kBerichtIstAufgabe{
    "Der Bericht „%s“ ist die Aufgabe selbst; --report braucht einen eigenen Namen wie klasse.csv"};
// The report's path comes first, then the hand-in's.
inline constexpr TCp1252Text kBerichtIstAbgabe{
    "Der Bericht „%s“ ist die Abgabe „%s“; --report braucht einen eigenen Namen wie klasse.csv"};
// The ending is shown as typed, such as ".Asm", although BerichtZielPruefen compares it in
// capitals.
inline constexpr TCp1252Text kBerichtEndung{
    "Der Bericht „%s“ endet auf „%s“ wie ein Programm oder eine Aufgabe; --report braucht einen eigenen Namen wie klasse.csv"};

} // namespace TaskTexts
