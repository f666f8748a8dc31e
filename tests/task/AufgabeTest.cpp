// Task files: what a good one gives, and the one message a bad one gets.

#include "TestFiles.h"
#include "TestSupport.h"

#include "base/Cp1252.h"
#include "task/Aufgabe.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

const char* const kSumme = R"(titel = "Summe zweier Zahlen"
text = "Addiere 950 und 951, schreibe die Summe nach 952."
schritte = 200
vorlage = "summe-start.asm"

[[fall]]
vorher  = { 950 = 3, 951 = 4 }
nachher = { 952 = 7 }

[[fall]]
vorher  = { 951 = "-5", 950 = 5 }
nachher = { 952 = 0, AC = 0, Schritte = 4, 953 = "" }

[[fall]]
vorher = { 951 = 0 }
fehler = true
)";

TEST(Aufgabe, ReadsTitleTextLimitTemplateAndCasesInFileOrder)
{
    const TAufgabe aufgabe = AufgabeAusText(kSumme, "summe.aufgabe", "abgaben");
    EXPECT_EQ(aufgabe.Titel, "Summe zweier Zahlen");
    EXPECT_EQ(aufgabe.Text, "Addiere 950 und 951, schreibe die Summe nach 952.");
    EXPECT_EQ(aufgabe.Schritte, 200);
    EXPECT_EQ(aufgabe.Vorlage, "abgaben/summe-start.asm");
    ASSERT_EQ(aufgabe.Faelle.size(), 3u);

    const TFall& zweiter = aufgabe.Faelle[1];
    ASSERT_EQ(zweiter.Vorher.size(), 2u);
    EXPECT_EQ(zweiter.Vorher[0].Adresse, 951);
    EXPECT_EQ(zweiter.Vorher[0].Text, "-5");
    EXPECT_EQ(zweiter.Vorher[1].Adresse, 950);
    EXPECT_EQ(zweiter.Vorher[1].Text, "5");
    std::vector<std::string> orte, erwartet;
    for (const TErwartung& e : zweiter.Nachher) {
        orte.push_back(e.OrtText());
        erwartet.push_back(e.ErwartetText());
    }
    EXPECT_EQ(orte, (std::vector<std::string>{"952", "AC", "Schritte", "953"}));
    EXPECT_EQ(erwartet, (std::vector<std::string>{"0", "0", "4", ""}));
    EXPECT_FALSE(zweiter.Nachher[3].Zahl); // a text in quotes is compared as text
    EXPECT_FALSE(zweiter.Fehler);
    EXPECT_TRUE(aufgabe.Faelle[2].Fehler);
    EXPECT_TRUE(aufgabe.Faelle[2].Nachher.empty());
}

TEST(Aufgabe, OptionalKeysHaveTheirDefaultsAndTextsBecomeCellTexts)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"Gr\u00F6\u00DFte Zahl\"\n[[fall]]\n"
                                            "vorher = { 960 = \"\u00C4pfel \u20AC\" }\nnachher = { AC = -3 }\n",
                                            "t.aufgabe");
    EXPECT_EQ(aufgabe.Titel, "Gr\xF6\xDF" "te Zahl");
    EXPECT_EQ(aufgabe.Text, "");
    EXPECT_EQ(aufgabe.Schritte, 1000);
    EXPECT_FALSE(aufgabe.Vorlage);
    EXPECT_EQ(aufgabe.Faelle.at(0).Vorher.at(0).Text, "\xC4pfel \x80");
}

TEST(Aufgabe, ReadsAFileAndTakesTheTemplateBesideIt)
{
    const std::string path = ::testing::TempDir() + "lesen.aufgabe";
    WriteBytes(path, "\xEF\xBB\xBFtitel = \"t\"\nvorlage = \"v.asm\"\n[[fall]]\nnachher = { AC = 1 }\n");
    const TAufgabe aufgabe = AufgabeLesen(path);
    EXPECT_EQ(aufgabe.Vorlage, ::testing::TempDir() + "v.asm");
}

TEST(Aufgabe, AMissingFileSaysSo)
{
    EXPECT_EQ(ErrorOf([] { AufgabeLesen("/nicht/da.aufgabe"); }),
              "Die Aufgabe /nicht/da.aufgabe kann nicht gelesen werden: Ung\xFCltiger Dateiname");
}

struct BadCase {
    const char* name;
    std::string toml;
    std::string message; // UTF-8; the file is named t.aufgabe
};

const std::string kHead = "titel = \"t\"\n";
const std::string kFall = "[[fall]]\nnachher = { AC = 1 }\n";

class BadAufgabe : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAufgabe, GetsOneMessageNamingTheLine)
{
    const BadCase& c = GetParam();
    EXPECT_EQ(ErrorOf([&] { AufgabeAusText(c.toml, "t.aufgabe"); }), Utf8ToCp1252("t.aufgabe, " + c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadAufgabe,
    ::testing::Values(
        BadCase{"UnknownKey", kHead + "schwierigkeit = 3\n" + kFall,
                "Zeile 2: unbekannter Schlüssel „schwierigkeit“ (erlaubt sind titel, text, schritte, vorlage und [[fall]])"},
        BadCase{"UnknownKeyInCase", kHead + "[[fall]]\nnachher = { AC = 1 }\nvorhin = { 950 = 1 }\n",
                "Zeile 4: unbekannter Schlüssel „vorhin“ im Fall (erlaubt sind vorher, nachher und fehler)"},
        BadCase{"AddressBelow900", kHead + "[[fall]]\nnachher = { AC = 1 }\n[fall.vorher]\n950 = 1\n899 = 2\n",
                "Zeile 6: die Adresse 899 liegt unter 900, der ersten Zelle"},
        BadCase{"NoAddress", kHead + "[[fall]]\nnachher = { Akku = 1 }\n",
                "Zeile 3: „Akku“ ist keine Zelladresse (Zellen haben Adressen ab 900; nachher auch AC und Schritte)"},
        BadCase{"AcBeforeTheRun", kHead + "[[fall]]\nvorher = { AC = 5 }\nnachher = { AC = 1 }\n",
                "Zeile 3: „AC“ ist keine Zelladresse (Zellen haben Adressen ab 900; nachher auch AC und Schritte)"},
        BadCase{"ValueNoNumber", kHead + "[[fall]]\nnachher = { 952 = true }\n",
                "Zeile 3: Der Wert von „952“ ist keine Zahl und kein Text in Anführungszeichen"},
        BadCase{"AcText", kHead + "[[fall]]\nnachher = { AC = \"7\" }\n",
                "Zeile 3: Der Wert von „AC“ ist keine Zahl"},
        BadCase{"Fraction", kHead + "[[fall]]\nvorher = { 950 = 1.5 }\nnachher = { AC = 1 }\n",
                "Zeile 3: Der Wert von „950“ ist keine ganze Zahl"},
        BadCase{"BeyondAWord", kHead + "[[fall]]\nnachher = { 950 = 2147483648 }\n",
                "Zeile 3: Der Wert von „950“ passt in kein Maschinenwort (-2147483648 bis 2147483647)"},
        BadCase{"NoCases", kHead + "schritte = 50\n", "Die Aufgabe hat keinen Fall: es fehlt mindestens ein [[fall]]"},
        BadCase{"NoTitle", kFall, "Die Aufgabe hat keinen titel"},
        BadCase{"CaseSaysNothing", kHead + kFall + "\n[[fall]]\nvorher = { 950 = 1 }\n",
                "Zeile 5: Fall 2 sagt nicht, was nach dem Ablauf gelten soll (nachher = { … } oder fehler = true)"},
        BadCase{"LimitOutOfRange", kHead + "schritte = 0\n" + kFall, "Zeile 2: schritte muss zwischen 1 und 16000 liegen"},
        BadCase{"LimitNoNumber", kHead + "schritte = \"viele\"\n" + kFall, "Zeile 2: Der Wert von „schritte“ ist keine Zahl"},
        BadCase{"TitleNoText", "titel = 5\n" + kFall, "Zeile 1: „titel“ muss ein Text in Anführungszeichen sein"},
        BadCase{"FallNotATable", kHead + "fall = 3\n", "Zeile 2: die Fälle stehen je unter einer Zeile [[fall]]"},
        BadCase{"VorherNotATable", kHead + "[[fall]]\nvorher = 950\nnachher = { AC = 1 }\n",
                "Zeile 3: vorher muss eine Tabelle sein, etwa vorher = { 950 = 3 }"},
        BadCase{"FehlerNoBoolean", kHead + "[[fall]]\nfehler = \"ja\"\n", "Zeile 3: fehler muss true oder false sein"},
        BadCase{"SameCellTwice", kHead + "[[fall]]\nnachher = { 950 = 1, 0950 = 2 }\n",
                "Zeile 3: die Zelle 950 ist doppelt angegeben"},
        BadCase{"AcTwice", kHead + "[[fall]]\nnachher = { AC = 1, ac = 2 }\n", "Zeile 3: AC ist doppelt angegeben"},
        BadCase{"UnknownKeyWithUmlaut", kHead + "\"Größe\" = 3\n" + kFall,
                "Zeile 2: unbekannter Schlüssel „Größe“ (erlaubt sind titel, text, schritte, vorlage und [[fall]])"},
        BadCase{"CharacterNoCellHolds", kHead + "[[fall]]\nnachher = { 950 = \"\u2192\" }\n",
                "Zeile 3: der Text von „950“ enthält ein Zeichen, das keine Zelle aufnehmen kann"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Aufgabe, AFileNameWithUmlautsStandsInTheMessageAsTheCellsHoldIt)
{
    EXPECT_EQ(ErrorOf([] { AufgabeAusText(kFall, "\u00DCbung \u201E1\u201C.aufgabe"); }),
              "\xDC" "bung \x84" "1\x93.aufgabe, Die Aufgabe hat keinen titel");
}

TEST(Aufgabe, ASyntaxErrorNamesItsLine)
{
    const std::string message = ErrorOf([] { AufgabeAusText(kHead + "[[fall]]\nnachher = { AC = }\n", "t.aufgabe"); });
    EXPECT_EQ(message.rfind(Utf8ToCp1252("t.aufgabe, Zeile 3: Die Datei ist kein gültiges TOML ("), 0), 0u) << message;
}

} // namespace
