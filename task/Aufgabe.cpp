/*
 * Turns the TOML text of a task file into a TAufgabe, or gives up at the first fault with a
 * KelvaroError that names the file and, where one is known, the line. AufgabeLesen reads the bytes
 * and AufgabeAusText hands them to a fresh TAufgabenLeser, whose Lesen guards and parses the text
 * and passes each root entry to Eintrag. From there the readers of cases, random ranges, command
 * lists and file names share small checks for numbers, texts and addresses. Rules that join two
 * keys wait until the whole root is read, as keys may stand in any order. AufgabeLesen alone goes
 * on to apply the model solution.
 */
#include "Aufgabe.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/files/FileErrors.h"
#include "TaskTexts.h"
#include "TomlGuard.h"
#include "Zufall.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <unordered_set>

namespace {

using TEintrag = std::pair<const toml::key*, const toml::node*>;

// Entries in the order the teacher wrote them, so the first fault in the
// file is the one reported and the cases are checked in that order.
std::vector<TEintrag> InFileOrder(const toml::table& table)
{
    std::vector<TEintrag> entries;
    // The pairs point into the table and copy nothing, so the table must outlive them unchanged.
    for (auto&& [key, node] : table)
        entries.emplace_back(&key, &node);
    std::sort(entries.begin(), entries.end(), [](const TEintrag& a, const TEintrag& b) {
        const toml::source_position& pa = a.first->source().begin;
        const toml::source_position& pb = b.first->source().begin;
        // The column decides within one line: in an inline table { b = 1, a = 2 } the entry b
        // comes first.
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return entries;
}

// A name or key of the task file (UTF-8) in the code page of the messages.
std::string Cp(std::string_view utf8)
{
    return Utf8ToCp1252(std::string(utf8));
}

// A key or text quoted in a message, cut as the error box cuts a quoted
// cell text: a key of megabytes would hold the window for a minute.
std::string Zitat(std::string_view utf8)
{
    // The length is measured after the conversion, when a character is one byte, so the cut cannot
    // split one.
    std::string text = Cp(utf8);
    if (text.size() <= kQuoteShown)
        return text;
    text.resize(kQuoteShown);
    return text + std::string(TaskTexts::kGekuerzt);
}

bool BeginntMit(const std::filesystem::path& path, const std::filesystem::path& ordner)
{
    // Compares whole path parts, not characters: /kurs/ab does not begin with /kurs/a. A path
    // shorter than the folder fails too, as some of the folder's parts are then left over.
    return std::mismatch(ordner.begin(), ordner.end(), path.begin(), path.end()).first == ordner.end();
}

// A folder's path without the empty last part that a closing "/" gives.
std::filesystem::path OhneSchluss(std::filesystem::path path)
{
    path = path.lexically_normal();
    // "/kurs/" has the parts "/", "kurs" and an empty one, and BeginntMit would find no match for
    // the empty one in "/kurs/a.txt". A bare root has no relative path and stays as it is.
    return path.has_relative_path() && !path.has_filename() ? path.parent_path() : path;
}

// Whether the name, taken from the folder, stays in it or below it, as
// written and also where symbolic links lead. A path that cannot be looked
// at is left to the load, which then names why.
bool LiegtIn(const std::filesystem::path& ordner, const std::string& name)
{
    // Normalising moves any ".." that leads out to the front, so the first part tells enough:
    // "a/../../b" becomes "../b" and is refused, "a/../b" becomes "b" and passes.
    const std::filesystem::path relativ = std::filesystem::path(name).lexically_normal();
    if (relativ.has_root_path() || (!relativ.empty() && *relativ.begin() == ".."))
        return false;
    std::error_code ordnerFehler, dateiFehler;
    // weakly_canonical follows the links of the part that exists and accepts a missing rest, so a
    // file not there yet gives no error here.
    const std::filesystem::path echterOrdner = OhneSchluss(std::filesystem::weakly_canonical(ordner, ordnerFehler));
    const std::filesystem::path echteDatei = std::filesystem::weakly_canonical(ordner / relativ, dateiFehler);
    return ordnerFehler || dateiFehler || BeginntMit(echteDatei, echterOrdner);
}

// "AC" and "Schritte" in any case: the task's other keys are lower case.
bool IsKey(std::string_view key, std::string_view name)
{
    // The cast matters: bytes of UTF-8 above 127 are negative where char is signed, and tolower is
    // undefined for those.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::equal(key.begin(), key.end(), name.begin(), name.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

// Reads one text per object: the result and the line marks gather in the fields and are not reset,
// so a second Lesen would start with what the first one left.
class TAufgabenLeser {
public:
    TAufgabenLeser(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

    TAufgabe Lesen(std::string_view text);

private:
    // Every fault ends the whole read: nothing of a bad task is used.
    [[noreturn]] void Fehler(std::size_t zeile, const std::string& meldung) const
    {
        // Only the file name is converted here; the message must already be in the code page,
        // which is why callers pass quoted keys through Zitat.
        throw KelvaroError(Filled(TaskTexts::kFehlerInZeile, {Cp(name_), std::to_string(zeile), meldung}));
    }
    [[noreturn]] void Fehler(const toml::source_region& where, const std::string& meldung) const
    {
        Fehler(where.begin.line, meldung);
    }
    // For what is absent from the file, where no line can be named.
    [[noreturn]] void Fehler(const std::string& meldung) const
    {
        throw KelvaroError(Filled(TaskTexts::kFehlerInDatei, {Cp(name_), meldung}));
    }

    // Names the line of the later key. TOML itself refuses a key repeated letter for letter, so
    // this catches two spellings of one place, such as 952 and 0952, or AC and ac.
    [[noreturn]] void Doppelt(const toml::key& key, const std::string& ort) const
    {
        Fehler(key.source(), Filled(TaskTexts::kDoppelt, {ort}));
    }

    void Eintrag(const toml::key& key, const toml::node& node);
    std::vector<TFall> Faelle(const toml::key& key, const toml::node& node);
    std::string Beilage(const toml::key& key, const toml::node& node);
    std::vector<TBefehl> Befehle(const toml::key& key, const toml::node& node);
    TZufall Zufall(const toml::key& key, const toml::node& node);
    std::vector<TZufallsbereich> Bereiche(const toml::key& key, const toml::node& node);
    std::vector<TErwartung> Orte(const toml::node& node);
    TFall Fall(const toml::table& table, std::size_t nummer);
    void Fehlererwartung(const toml::key& key, const toml::node& node, TFall& fall);
    std::vector<TZellwert> Vorher(const toml::key& key, const toml::node& node);
    std::vector<TErwartung> Nachher(const toml::key& key, const toml::node& node);
    const toml::table& Tabelle(const toml::key& key, const toml::node& node);
    int32_t Adresse(const toml::key& key);
    int32_t Adresse(std::string_view text, const toml::source_region& where);
    int32_t Zahl(const toml::key& key, const toml::node& node);
    const std::string& Utf8Text(const toml::key& key, const toml::node& node);
    std::string Text(const toml::key& key, const toml::node& node);
    // Returns the text of a quoted value, or fills zahl for a number and returns an empty text.
    std::string Zelltext(const toml::key& key, const toml::node& node, std::optional<int32_t>* zahl);

    std::string name_;
    std::string folder_;
    TAufgabe aufgabe_;
    // A flag of its own, so that a title without characters still counts as given.
    bool hatTitel_ = false;
    std::size_t befehlslisteZeile_ = 0; // where verboten or erlaubt stands, 0: nowhere
    // The lines of zufall and vorhersage are kept for the checks at the end of Lesen, when the
    // keys are no longer at hand.
    std::size_t zufallZeile_ = 0;
    std::size_t vorhersageZeile_ = 0;
};

TAufgabe TAufgabenLeser::Lesen(std::string_view text)
{
    // The guard comes before the parser: its fault is reported first, and the parser gets the
    // guard's text, not the one passed in.
    const TGuardedToml guarded = GuardToml(text);
    if (guarded.fault)
        Fehler(guarded.fault->line, guarded.fault->message);
    toml::table root;
    try {
        root = toml::parse(std::string_view(guarded.text), name_);
    } catch (const toml::parse_error& error) {
        // Only the place is taken from the parser's error; its own wording does not reach the
        // message.
        Fehler(error.source(), TaskTexts::kKeinToml);
    }
    for (const auto& [key, node] : InFileOrder(root))
        Eintrag(*key, *node);
    if (!hatTitel_)
        Fehler(TaskTexts::kKeinTitel);
    // A task with random cases needs a fixed case as well.
    if (aufgabe_.Faelle.empty())
        Fehler(TaskTexts::kKeinFall);
    // Checked here and not in Eintrag, because loesung may stand below zufall in the file.
    if (aufgabe_.Zufall && !aufgabe_.Loesung)
        Fehler(zufallZeile_, TaskTexts::kZufallOhneLoesung);
    // The steps to predict are those of the program the class begins with.
    if (aufgabe_.Vorhersage && !aufgabe_.Vorlage)
        Fehler(vorhersageZeile_, TaskTexts::kVorhersageOhneVorlage);
    return aufgabe_;
}

void TAufgabenLeser::Eintrag(const toml::key& key, const toml::node& node)
{
    const std::string_view name = key.str();
    if (name == "titel") {
        aufgabe_.Titel = Text(key, node);
        hatTitel_ = true;
    } else if (name == "text") {
        aufgabe_.Text = Text(key, node);
    } else if (name == "schritte") {
        aufgabe_.Schritte = Zahl(key, node);
        // The value is stored before it is checked, which does no harm since Fehler throws and the
        // half-read task is dropped.
        if (aufgabe_.Schritte < kMinSchritte || aufgabe_.Schritte > kMaxSchritte)
            Fehler(node.source(), Filled(TaskTexts::kSchritteAusserhalb,
                                       {std::to_string(kMinSchritte), std::to_string(kMaxSchritte)}));
    } else if (name == "vorhersage") {
        vorhersageZeile_ = key.source().begin.line;
        aufgabe_.Vorhersage = Zahl(key, node);
        // A written 0 is refused although 0 is the field's default for no prediction: a task
        // without one leaves the key out.
        if (aufgabe_.Vorhersage < 1 || aufgabe_.Vorhersage > kMaxVorhersage)
            Fehler(node.source(), Filled(TaskTexts::kVorhersageAusserhalb, {std::to_string(kMaxVorhersage)}));
    } else if (name == "vorlage") {
        aufgabe_.Vorlage = Beilage(key, node);
    } else if (name == "loesung") {
        aufgabe_.Loesung = Beilage(key, node);
    } else if (name == "verboten" || name == "erlaubt") {
        // Both keys fill the same list, so one excludes the other. Lines count from 1, which
        // leaves 0 free to mean that neither has been seen.
        if (befehlslisteZeile_)
            Fehler(key.source(), TaskTexts::kVerbotenUndErlaubt);
        befehlslisteZeile_ = key.source().begin.line;
        aufgabe_.Befehlsliste = Befehle(key, node);
        // The flag turns the meaning of the list round, also of an empty one: verboten = [] sets
        // no rule, while erlaubt = [] permits no command.
        aufgabe_.Erlaubt = name == "erlaubt";
    } else if (name == "zufall") {
        zufallZeile_ = key.source().begin.line;
        aufgabe_.Zufall = Zufall(key, node);
    } else if (name == "fall") {
        aufgabe_.Faelle = Faelle(key, node);
    } else {
        // A misspelt key ends the read; passed over, it would silently leave the default in force.
        Fehler(key.source(), Filled(TaskTexts::kUnbekannterSchluessel, {Zitat(name)}));
    }
}

// The starting program and the model solution are the task's own files: a
// task passed on to a class must not load some other file of the teacher's
// machine.
std::string TAufgabenLeser::Beilage(const toml::key& key, const toml::node& node)
{
    // Taken as UTF-8 and without the round trip of Text, so a file name may hold characters that a
    // cell cannot.
    const std::string& name = Utf8Text(key, node);
    // A TOML string can carry a NUL, at which C file access would end the name and open another
    // path than the one checked. An empty folder becomes "." because an empty path has no parts,
    // and BeginntMit would then find every file inside it.
    if (name.find('\0') != std::string::npos || !LiegtIn(folder_.empty() ? "." : folder_, name))
        Fehler(node.source(),
               key.str() == "vorlage" ? Filled(TaskTexts::kVorlageAusserhalb, {Zitat(name)})
                                      : Filled(TaskTexts::kLoesungAusserhalb, {Zitat(name)}));
    return (std::filesystem::path(folder_) / name).lexically_normal().string();
}

// Command names as the command table spells them, in any case.
std::vector<TBefehl> TAufgabenLeser::Befehle(const toml::key& key, const toml::node& node)
{
    const toml::array* liste = node.as_array();
    if (!liste)
        Fehler(node.source(), Filled(TaskTexts::kKeineBefehlsliste, {Zitat(key.str()), Zitat(key.str())}));
    std::vector<TBefehl> befehle;
    for (const toml::node& eintrag : *liste) {
        const std::string& name = Utf8Text(key, eintrag);
        const TBefehl befehl = BefehlErkennen(name);
        // Being recognised is not enough: the command's text in the table must equal the
        // upper-cased name, so any other form that leads to the same command is refused.
        if (befehl == TBefehl::bfUnbekannt || BefehlInfo(befehl).Text != UpperCase(name))
            Fehler(eintrag.source(), Filled(TaskTexts::kKeinBefehl, {Zitat(name)}));
        // Compares the commands, not their spelling, so a name given once in lower and once in
        // upper case is a duplicate.
        if (std::find(befehle.begin(), befehle.end(), befehl) != befehle.end())
            Fehler(eintrag.source(),
                   Filled(TaskTexts::kDoppelt, {Filled(TaskTexts::kDerBefehl, {BefehlInfo(befehl).Text})}));
        befehle.push_back(befehl);
    }
    return befehle;
}

TZufall TAufgabenLeser::Zufall(const toml::key& key, const toml::node& node)
{
    if (!node.is_table())
        Fehler(key.source(), TaskTexts::kZufallKeineTabelle);
    TZufall zufall;
    for (const auto& [eintrag, wert] : InFileOrder(*node.as_table())) {
        const std::string_view name = eintrag->str();
        if (name == "anzahl") {
            zufall.Anzahl = Zahl(*eintrag, *wert);
            if (zufall.Anzahl < 1 || zufall.Anzahl > kMaxZufallsfaelle)
                Fehler(wert->source(), Filled(TaskTexts::kAnzahlAusserhalb, {std::to_string(kMaxZufallsfaelle)}));
        } else if (name == "vorher") {
            zufall.Vorher = Bereiche(*eintrag, *wert);
        } else if (name == "vergleich") {
            zufall.Vergleich = Orte(*wert);
        } else {
            Fehler(eintrag->source(), Filled(TaskTexts::kUnbekannterSchluesselImZufall, {Zitat(name)}));
        }
    }
    // The defaults stand for missing keys: a written anzahl is at least 1 by now, so 0 means there
    // was none. An empty vorher or vergleich counts as left out.
    if (zufall.Anzahl == 0 || zufall.Vorher.empty() || zufall.Vergleich.empty())
        Fehler(key.source(), TaskTexts::kZufallUnvollstaendig);
    return zufall;
}

// Each cell a range [von, bis] of whole numbers, both ends included.
std::vector<TZufallsbereich> TAufgabenLeser::Bereiche(const toml::key& key, const toml::node& node)
{
    std::vector<TZufallsbereich> bereiche;
    for (const auto& [zelle, wert] : InFileOrder(Tabelle(key, node))) {
        const int32_t adresse = Adresse(*zelle);
        for (const TZufallsbereich& bereich : bereiche)
            if (bereich.Adresse == adresse)
                Doppelt(*zelle, Filled(TaskTexts::kDieZelle, {WordToText(adresse)}));
        const toml::array* paar = wert->as_array();
        // The size is settled before the two elements are fetched, since get gives a null pointer
        // past the end.
        if (!paar || paar->size() != 2)
            Fehler(wert->source(), Filled(TaskTexts::kKeinBereich, {Zitat(zelle->str()), Zitat(zelle->str())}));
        const int32_t von = Zahl(*zelle, *paar->get(0));
        const int32_t bis = Zahl(*zelle, *paar->get(1));
        // Equal ends pass: [5, 5] is a range of one value, while [10, 1] is refused.
        if (von > bis)
            Fehler(wert->source(),
                   Filled(TaskTexts::kBereichVerkehrt, {Zitat(zelle->str()), WordToText(von), WordToText(bis)}));
        bereiche.push_back({adresse, von, bis});
    }
    return bereiche;
}

// The places a random case compares: cell addresses, AC and Schritte.
std::vector<TErwartung> TAufgabenLeser::Orte(const toml::node& node)
{
    const toml::array* liste = node.as_array();
    if (!liste)
        Fehler(node.source(), TaskTexts::kKeineOrtsliste);
    std::vector<TErwartung> orte;
    for (const toml::node& eintrag : *liste) {
        if (!eintrag.is_string())
            Fehler(eintrag.source(), TaskTexts::kKeineOrtsliste);
        const std::string& name = eintrag.as_string()->get();
        TErwartung ort;
        // Zahl and Text of the place stay unset here, as the list names places without values.
        if (IsKey(name, "AC") || IsKey(name, "Schritte"))
            ort.Ort = IsKey(name, "AC") ? TErwartung::TOrt::AC : TErwartung::TOrt::Schritte;
        else if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ort.Adresse = Adresse(name, eintrag.source());
        else
            Fehler(eintrag.source(), Filled(TaskTexts::kKeinOrt, {Zitat(name)}));
        for (const TErwartung& frueher : orte)
            if (frueher.Ort == ort.Ort && frueher.Adresse == ort.Adresse)
                Fehler(eintrag.source(),
                       Filled(TaskTexts::kDoppelt,
                              {ort.Ort == TErwartung::TOrt::Zelle ? Filled(TaskTexts::kDieZelle, {ort.OrtText()})
                                                                  : ort.OrtText()}));
        orte.push_back(ort);
    }
    return orte;
}

std::vector<TFall> TAufgabenLeser::Faelle(const toml::key& key, const toml::node& node)
{
    // A single [fall] table is refused too, as cases must be written [[fall]] or as an array of
    // tables. Past this check each element is a table, so as_table below is never null.
    if (!node.is_array_of_tables())
        Fehler(key.source(), TaskTexts::kFaelleKeineTabellen);
    std::vector<TFall> faelle;
    for (const toml::node& fall : *node.as_array())
        faelle.push_back(Fall(*fall.as_table(), faelle.size() + 1));
    return faelle;
}

TFall TAufgabenLeser::Fall(const toml::table& table, std::size_t nummer)
{
    TFall fall;
    for (const auto& [key, node] : InFileOrder(table)) {
        const std::string_view name = key->str();
        if (name == "vorher")
            fall.Vorher = Vorher(*key, *node);
        else if (name == "nachher")
            fall.Nachher = Nachher(*key, *node);
        else if (name == "fehler")
            Fehlererwartung(*key, *node, fall);
        else
            Fehler(key->source(), Filled(TaskTexts::kUnbekannterSchluesselImFall, {Zitat(name)}));
    }
    // fehler = false expects nothing, so a case that has only this, or an empty nachher, is
    // refused.
    if (fall.Nachher.empty() && !fall.Fehler)
        Fehler(table.source(), Filled(TaskTexts::kFallOhneErwartung, {std::to_string(nummer)}));
    return fall;
}

// true for any error, or the text the error's message must begin with.
void TAufgabenLeser::Fehlererwartung(const toml::key& key, const toml::node& node, TFall& fall)
{
    if (node.is_boolean()) {
        // With true the text stays empty, which accepts any message.
        fall.Fehler = node.as_boolean()->get();
    } else if (node.is_string()) {
        fall.Fehler = true;
        // Converted like a cell text, because the message it is compared with is in the code page.
        fall.fehlertext = Text(key, node);
    } else {
        Fehler(node.source(), TaskTexts::kFehlerWederWahrheitswertNochText);
    }
}

const toml::table& TAufgabenLeser::Tabelle(const toml::key& key, const toml::node& node)
{
    if (!node.is_table())
        Fehler(node.source(), Filled(TaskTexts::kKeineTabelle, {Zitat(key.str()), Zitat(key.str())}));
    // A reference into the parsed tree, and it must stay one: callers loop over InFileOrder of it,
    // whose pointers would dangle if a copy were returned.
    return *node.as_table();
}

std::vector<TZellwert> TAufgabenLeser::Vorher(const toml::key& key, const toml::node& node)
{
    std::vector<TZellwert> zellen;
    std::unordered_set<int32_t> gesetzt;
    for (const auto& [zelle, wert] : InFileOrder(Tabelle(key, node))) {
        const int32_t adresse = Adresse(*zelle);
        if (!gesetzt.insert(adresse).second)
            Doppelt(*zelle, Filled(TaskTexts::kDieZelle, {WordToText(adresse)}));
        std::optional<int32_t> zahl;
        std::string text = Zelltext(*zelle, *wert, &zahl);
        // A number goes into the cell as WordToText writes it, not as the file spells it: 1_000
        // and 0x3E8 both set the text of 1000.
        zellen.push_back({adresse, zahl ? WordToText(*zahl) : std::move(text)});
    }
    return zellen;
}

std::vector<TErwartung> TAufgabenLeser::Nachher(const toml::key& key, const toml::node& node)
{
    std::vector<TErwartung> erwartungen;
    // The kind of place is part of the key, next to the address that AC and Schritte leave at 0.
    std::set<std::pair<TErwartung::TOrt, int32_t>> geprueft;
    for (const auto& [ort, wert] : InFileOrder(Tabelle(key, node))) {
        TErwartung erwartung;
        if (IsKey(ort->str(), "AC") || IsKey(ort->str(), "Schritte")) {
            erwartung.Ort = IsKey(ort->str(), "AC") ? TErwartung::TOrt::AC : TErwartung::TOrt::Schritte;
            // Zahl and not Zelltext: these two places hold numbers, so a quoted value is a fault
            // here.
            erwartung.Zahl = Zahl(*ort, *wert);
        } else {
            erwartung.Adresse = Adresse(*ort);
            // Fills either Zahl or Text, and that choice decides the later comparison: 7 asks for
            // a cell that converts to 7, "7" for exactly this text.
            erwartung.Text = Zelltext(*ort, *wert, &erwartung.Zahl);
        }
        if (!geprueft.emplace(erwartung.Ort, erwartung.Adresse).second)
            Doppelt(*ort, erwartung.Ort == TErwartung::TOrt::Zelle ? Filled(TaskTexts::kDieZelle, {erwartung.OrtText()})
                                                                   : erwartung.OrtText());
        erwartungen.push_back(std::move(erwartung));
    }
    return erwartungen;
}

int32_t TAufgabenLeser::Adresse(const toml::key& key)
{
    return Adresse(key.str(), key.source());
}

int32_t TAufgabenLeser::Adresse(std::string_view text, const toml::source_region& where)
{
    int64_t adresse = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), adresse);
    // from_chars refuses an empty text, so text[0] is read only when there is one. The end check
    // refuses "952x", the 64-bit value lets 3000000000 be seen as too large, and the sign check
    // gives "-5" and "-0" this message instead of the one for addresses below 900.
    if (error != std::errc() || end != text.data() + text.size() || adresse > INT32_MAX || text[0] == '-')
        Fehler(where, Filled(TaskTexts::kKeineZelladresse, {Zitat(text)}));
    if (adresse < 900)
        Fehler(where, Filled(TaskTexts::kAdresseUnter900, {Zitat(text)}));
    return static_cast<int32_t>(adresse);
}

int32_t TAufgabenLeser::Zahl(const toml::key& key, const toml::node& node)
{
    // Asked first to give 1.5, and also 1.0, a message of its own: a floating-point value is
    // refused even when it is whole.
    if (node.is_floating_point())
        Fehler(node.source(), Filled(TaskTexts::kKeineGanzeZahl, {Zitat(key.str())}));
    if (!node.is_integer())
        Fehler(node.source(), Filled(TaskTexts::kKeineZahl, {Zitat(key.str())}));
    const int64_t zahl = node.as_integer()->get();
    // TOML integers have 64 bits, a machine word 32. Narrower limits, such as those of schritte,
    // are left to the caller.
    if (zahl < INT32_MIN || zahl > INT32_MAX)
        Fehler(node.source(), Filled(TaskTexts::kKeinMaschinenwort, {Zitat(key.str())}));
    return static_cast<int32_t>(zahl);
}

const std::string& TAufgabenLeser::Utf8Text(const toml::key& key, const toml::node& node)
{
    if (!node.is_string())
        Fehler(node.source(), Filled(TaskTexts::kKeinText, {Zitat(key.str())}));
    // The reference lasts as long as the parsed tree, which Lesen holds until the read is over.
    return node.as_string()->get();
}

std::string TAufgabenLeser::Text(const toml::key& key, const toml::node& node)
{
    const std::string& utf8 = Utf8Text(key, node);
    std::string cp1252 = Utf8ToCp1252(utf8);
    // A character the code page lacks does not survive the way there and back, so the difference
    // reveals it. Cp skips this test, as a message may lose a character but a compared text may
    // not.
    if (Cp1252ToUtf8(cp1252) != utf8)
        Fehler(node.source(), Filled(TaskTexts::kZeichenNichtInZelle, {Zitat(key.str())}));
    return cp1252;
}

// A cell's value is a number, or a text in quotes for any cell text.
std::string TAufgabenLeser::Zelltext(const toml::key& key, const toml::node& node, std::optional<int32_t>* zahl)
{
    if (node.is_string())
        return Text(key, node);
    // Floating-point values pass here only so that Zahl can refuse them with its message about
    // whole numbers.
    if (!node.is_integer() && !node.is_floating_point())
        Fehler(node.source(), Filled(TaskTexts::kKeineZahlUndKeinText, {Zitat(key.str())}));
    *zahl = Zahl(key, node);
    return {};
}

[[noreturn]] void NichtLesbar(const std::string& path, const std::string& grund)
{
    throw KelvaroError(Filled(TaskTexts::kNichtLesbar, {Cp(path), grund}));
}

// Read through C file access, whose errno says why reading stopped: a
// folder opens, and reading it fails with EISDIR.
std::string DateiInhalt(const std::string& path)
{
    // The pointer closes the file on every way out, also when NichtLesbar throws. Binary mode
    // keeps the bytes as they are, and AufgabeLesen may take the seed from them.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        NichtLesbar(path, FileErrors::OpenErrorMessage(errno, path));
    std::string text;
    char block[1 << 16];
    std::size_t got = 0;
    // Cleared so that an older errno is not named as the cause; if a failed read sets none, EIO
    // stands in.
    errno = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
        text.append(block, got);
    // fread gives 0 both at the end and on a failure, and only ferror tells them apart.
    if (std::ferror(file.get()))
        NichtLesbar(path, FileErrors::IoErrorMessage(errno ? errno : EIO));
    return text;
}

} // namespace

std::string TErwartung::OrtText() const
{
    switch (Ort) {
    case TOrt::Zelle: return WordToText(Adresse);
    case TOrt::AC: return "AC";
    case TOrt::Schritte: return "Schritte";
    }
    return {};
}

bool TAufgabe::Zulaessig(TBefehl befehl) const
{
    // Being listed must equal Erlaubt. With verboten, a listed command gives true == false and is
    // barred, an unlisted one false == false and may run; with erlaubt it is the other way round.
    return (std::find(Befehlsliste.begin(), Befehlsliste.end(), befehl) != Befehlsliste.end()) == Erlaubt;
}

std::string TErwartung::ErwartetText() const
{
    // The number goes first, as Text is empty when Zahl is set.
    return Zahl ? WordToText(*Zahl) : Text;
}

TAufgabe AufgabeAusText(std::string_view toml, const std::string& name, const std::string& folder)
{
    // The random cases are not drawn here: Faelle holds just the fixed ones, and the model
    // solution is no more than a path.
    return TAufgabenLeser(name, folder).Lesen(toml);
}

TAufgabe AufgabeLesen(const std::string& path, std::optional<uint64_t> saat)
{
    const std::filesystem::path file(path);
    const std::string inhalt = DateiInhalt(path);
    // Vorlage and Loesung are looked up beside the task file. The folder is empty for a bare file
    // name, which Beilage allows for.
    TAufgabe aufgabe = AufgabeAusText(inhalt, file.filename().string(), file.parent_path().string());
    // Depends on the solution, not on zufall, so a task with fixed cases alone has its solution
    // applied too. The seed comes from the bytes as read, before the guard has touched them.
    if (aufgabe.Loesung)
        LoesungAnwenden(aufgabe, file.filename().string(), saat.value_or(SaatAus(inhalt)));
    return aufgabe;
}
