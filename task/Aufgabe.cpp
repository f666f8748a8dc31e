#include "Aufgabe.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/FileErrors.h"
#include "TaskTexts.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using TEintrag = std::pair<const toml::key*, const toml::node*>;

// Entries in the order the teacher wrote them, so the first fault in the
// file is the one reported and the cases are checked in that order.
std::vector<TEintrag> InFileOrder(const toml::table& table)
{
    std::vector<TEintrag> entries;
    for (auto&& [key, node] : table)
        entries.emplace_back(&key, &node);
    std::sort(entries.begin(), entries.end(), [](const TEintrag& a, const TEintrag& b) {
        const toml::source_position& pa = a.first->source().begin;
        const toml::source_position& pb = b.first->source().begin;
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return entries;
}

// A name or key of the task file (UTF-8) in the code page of the messages.
std::string Cp(std::string_view utf8)
{
    return Utf8ToCp1252(std::string(utf8));
}

// "AC" and "Schritte" in any case: the task's other keys are lower case.
bool IsKey(std::string_view key, std::string_view name)
{
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::equal(key.begin(), key.end(), name.begin(), name.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

class TAufgabenLeser {
public:
    TAufgabenLeser(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

    TAufgabe Lesen(std::string_view text);

private:
    // Every fault ends the whole read: nothing of a bad task is used.
    [[noreturn]] void Fehler(const toml::source_region& where, const std::string& meldung) const
    {
        throw KelvaroError(Filled(TaskTexts::kFehlerInZeile, {Cp(name_), std::to_string(where.begin.line), meldung}));
    }
    [[noreturn]] void Fehler(const std::string& meldung) const
    {
        throw KelvaroError(Filled(TaskTexts::kFehlerInDatei, {Cp(name_), meldung}));
    }

    [[noreturn]] void Doppelt(const toml::key& key, const std::string& ort) const
    {
        Fehler(key.source(), Filled(TaskTexts::kDoppelt, {ort}));
    }

    void Eintrag(const toml::key& key, const toml::node& node);
    std::vector<TFall> Faelle(const toml::key& key, const toml::node& node);
    TFall Fall(const toml::table& table, std::size_t nummer);
    std::vector<TZellwert> Vorher(const toml::key& key, const toml::node& node);
    std::vector<TErwartung> Nachher(const toml::key& key, const toml::node& node);
    const toml::table& Tabelle(const toml::key& key, const toml::node& node);
    int32_t Adresse(const toml::key& key);
    int32_t Zahl(const toml::key& key, const toml::node& node);
    const std::string& Utf8Text(const toml::key& key, const toml::node& node);
    std::string Text(const toml::key& key, const toml::node& node);
    std::string Zelltext(const toml::key& key, const toml::node& node, std::optional<int32_t>* zahl);

    std::string name_;
    std::string folder_;
    TAufgabe aufgabe_;
    bool hatTitel_ = false;
};

TAufgabe TAufgabenLeser::Lesen(std::string_view text)
{
    toml::table root;
    try {
        root = toml::parse(text, name_);
    } catch (const toml::parse_error& error) {
        Fehler(error.source(), Filled(TaskTexts::kKeinToml, {Cp(error.description())}));
    }
    for (const auto& [key, node] : InFileOrder(root))
        Eintrag(*key, *node);
    if (!hatTitel_)
        Fehler(TaskTexts::kKeinTitel);
    if (aufgabe_.Faelle.empty())
        Fehler(TaskTexts::kKeinFall);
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
        if (aufgabe_.Schritte < kMinSchritte || aufgabe_.Schritte > kMaxSchritte)
            Fehler(node.source(), Filled(TaskTexts::kSchritteAusserhalb,
                                       {std::to_string(kMinSchritte), std::to_string(kMaxSchritte)}));
    } else if (name == "vorlage") {
        aufgabe_.Vorlage = (std::filesystem::path(folder_) / Utf8Text(key, node)).lexically_normal().string();
    } else if (name == "fall") {
        aufgabe_.Faelle = Faelle(key, node);
    } else {
        Fehler(key.source(), Filled(TaskTexts::kUnbekannterSchluessel, {Cp(name)}));
    }
}

std::vector<TFall> TAufgabenLeser::Faelle(const toml::key& key, const toml::node& node)
{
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
        else if (name == "fehler" && node->is_boolean())
            fall.Fehler = node->as_boolean()->get();
        else if (name == "fehler")
            Fehler(node->source(), TaskTexts::kFehlerKeinWahrheitswert);
        else
            Fehler(key->source(), Filled(TaskTexts::kUnbekannterSchluesselImFall, {Cp(name)}));
    }
    if (fall.Nachher.empty() && !fall.Fehler)
        Fehler(table.source(), Filled(TaskTexts::kFallOhneErwartung, {std::to_string(nummer)}));
    return fall;
}

const toml::table& TAufgabenLeser::Tabelle(const toml::key& key, const toml::node& node)
{
    if (!node.is_table())
        Fehler(node.source(), Filled(TaskTexts::kKeineTabelle, {Cp(key.str()), Cp(key.str())}));
    return *node.as_table();
}

std::vector<TZellwert> TAufgabenLeser::Vorher(const toml::key& key, const toml::node& node)
{
    std::vector<TZellwert> zellen;
    for (const auto& [zelle, wert] : InFileOrder(Tabelle(key, node))) {
        const int32_t adresse = Adresse(*zelle);
        if (std::any_of(zellen.begin(), zellen.end(), [&](const TZellwert& z) { return z.Adresse == adresse; }))
            Doppelt(*zelle, Filled(TaskTexts::kDieZelle, {WordToText(adresse)}));
        std::optional<int32_t> zahl;
        std::string text = Zelltext(*zelle, *wert, &zahl);
        zellen.push_back({adresse, zahl ? WordToText(*zahl) : std::move(text)});
    }
    return zellen;
}

std::vector<TErwartung> TAufgabenLeser::Nachher(const toml::key& key, const toml::node& node)
{
    std::vector<TErwartung> erwartungen;
    for (const auto& [ort, wert] : InFileOrder(Tabelle(key, node))) {
        TErwartung erwartung;
        if (IsKey(ort->str(), "AC") || IsKey(ort->str(), "Schritte")) {
            erwartung.Ort = IsKey(ort->str(), "AC") ? TErwartung::TOrt::AC : TErwartung::TOrt::Schritte;
            erwartung.Zahl = Zahl(*ort, *wert);
        } else {
            erwartung.Adresse = Adresse(*ort);
            erwartung.Text = Zelltext(*ort, *wert, &erwartung.Zahl);
        }
        if (std::any_of(erwartungen.begin(), erwartungen.end(), [&](const TErwartung& e) {
                return e.Ort == erwartung.Ort && e.Adresse == erwartung.Adresse;
            }))
            Doppelt(*ort, erwartung.Ort == TErwartung::TOrt::Zelle ? Filled(TaskTexts::kDieZelle, {erwartung.OrtText()})
                                                                   : erwartung.OrtText());
        erwartungen.push_back(std::move(erwartung));
    }
    return erwartungen;
}

int32_t TAufgabenLeser::Adresse(const toml::key& key)
{
    const std::string_view text = key.str();
    int64_t adresse = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), adresse);
    if (error != std::errc() || end != text.data() + text.size() || adresse > INT32_MAX || text[0] == '-')
        Fehler(key.source(), Filled(TaskTexts::kKeineZelladresse, {Cp(text)}));
    if (adresse < 900)
        Fehler(key.source(), Filled(TaskTexts::kAdresseUnter900, {text}));
    return static_cast<int32_t>(adresse);
}

int32_t TAufgabenLeser::Zahl(const toml::key& key, const toml::node& node)
{
    if (node.is_floating_point())
        Fehler(node.source(), Filled(TaskTexts::kKeineGanzeZahl, {Cp(key.str())}));
    if (!node.is_integer())
        Fehler(node.source(), Filled(TaskTexts::kKeineZahl, {Cp(key.str())}));
    const int64_t zahl = node.as_integer()->get();
    if (zahl < INT32_MIN || zahl > INT32_MAX)
        Fehler(node.source(), Filled(TaskTexts::kKeinMaschinenwort, {Cp(key.str())}));
    return static_cast<int32_t>(zahl);
}

const std::string& TAufgabenLeser::Utf8Text(const toml::key& key, const toml::node& node)
{
    if (!node.is_string())
        Fehler(node.source(), Filled(TaskTexts::kKeinText, {Cp(key.str())}));
    return node.as_string()->get();
}

std::string TAufgabenLeser::Text(const toml::key& key, const toml::node& node)
{
    const std::string& utf8 = Utf8Text(key, node);
    std::string cp1252 = Utf8ToCp1252(utf8);
    if (Cp1252ToUtf8(cp1252) != utf8)
        Fehler(node.source(), Filled(TaskTexts::kZeichenNichtInZelle, {Cp(key.str())}));
    return cp1252;
}

// A cell's value is a number, or a text in quotes for any cell text.
std::string TAufgabenLeser::Zelltext(const toml::key& key, const toml::node& node, std::optional<int32_t>* zahl)
{
    if (node.is_string())
        return Text(key, node);
    if (!node.is_integer() && !node.is_floating_point())
        Fehler(node.source(), Filled(TaskTexts::kKeineZahlUndKeinText, {Cp(key.str())}));
    *zahl = Zahl(key, node);
    return {};
}

} // namespace

std::string TErwartung::OrtText() const
{
    switch (Ort) {
    case TOrt::AC: return "AC";
    case TOrt::Schritte: return "Schritte";
    default: return WordToText(Adresse);
    }
}

std::string TErwartung::ErwartetText() const
{
    return Zahl ? WordToText(*Zahl) : Text;
}

TAufgabe AufgabeAusText(std::string_view toml, const std::string& name, const std::string& folder)
{
    return TAufgabenLeser(name, folder).Lesen(toml);
}

TAufgabe AufgabeLesen(const std::string& path)
{
    const std::filesystem::path file(path);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw KelvaroError(Filled(TaskTexts::kNichtLesbar, {Cp(path), FileErrors::OpenErrorMessage(errno, path)}));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return AufgabeAusText(text, file.filename().string(), file.parent_path().string());
}
