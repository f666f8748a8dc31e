// Task files: what a good one gives, and the one message a bad one gets.

#include "TestFiles.h"
#include "TestSupport.h"

#include "base/Cp1252.h"
#include "task/Aufgabe.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace coretest;

namespace {

// Feeds task texts in TOML to AufgabeAusText, and task files on disk to AufgabeLesen, then checks
// the TAufgabe that comes back or the message of the error. Good input is compared field by field.
// Faulty input stands in a table of BadCase rows that one parameterised test runs through,
// building on the short text blocks kHead, kFall, kZufall, kLoesung and kVorlage. The input is
// UTF-8 while the results are Cp1252, so expected texts are written as byte escapes or pass
// through Utf8ToCp1252. Tests that need real files or links put them below the temporary folder of
// GoogleTest.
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

[[fall]]
fehler = "Division durch Null"

[[fall]]
fehler = false
nachher = { AC = 0 }
)";

TEST(Aufgabe, ReadsTitleTextLimitTemplateAndCasesInFileOrder)
{
    // The third argument is the folder a template is looked up in: "summe-start.asm" comes back as
    // "abgaben/summe-start.asm". The second argument is the file name that error messages start
    // with.
    const TAufgabe aufgabe = AufgabeAusText(kSumme, "summe.aufgabe", "abgaben");
    EXPECT_EQ(aufgabe.Titel, "Summe zweier Zahlen");
    EXPECT_EQ(aufgabe.Text, "Addiere 950 und 951, schreibe die Summe nach 952.");
    EXPECT_EQ(aufgabe.Schritte, 200);
    EXPECT_EQ(aufgabe.Vorlage, "abgaben/summe-start.asm");
    // An ASSERT, because the lines below index the cases up to 4 and would read past the end of a
    // shorter vector.
    ASSERT_EQ(aufgabe.Faelle.size(), 5u);

    // This case writes 951 before 950 on purpose. A toml++ table iterates in key order, which
    // would put 950 first, so the test fails if the reader takes the cells over as the table
    // yields them. The values come as a quoted "-5" and a bare 5, and both must end up as cell
    // text.
    const TFall& zweiter = aufgabe.Faelle[1];
    ASSERT_EQ(zweiter.Vorher.size(), 2u);
    EXPECT_EQ(zweiter.Vorher[0].Adresse, 951);
    EXPECT_EQ(zweiter.Vorher[0].Text, "-5");
    EXPECT_EQ(zweiter.Vorher[1].Adresse, 950);
    EXPECT_EQ(zweiter.Vorher[1].Text, "5");
    // Places and expected values are gathered in two lists, so that one comparison each checks the
    // number, the order and the content of the expectations.
    std::vector<std::string> orte, erwartet;
    for (const TErwartung& e : zweiter.Nachher) {
        orte.push_back(e.OrtText());
        erwartet.push_back(e.ErwartetText());
    }
    // Sorted by key the places would read 952, 953, AC, Schritte; the file has 953 last, and that
    // is what counts. Its empty text stays an expectation of its own, that the cell is empty, and
    // is not dropped as missing.
    EXPECT_EQ(orte, (std::vector<std::string>{"952", "AC", "Schritte", "953"}));
    EXPECT_EQ(erwartet, (std::vector<std::string>{"0", "0", "4", ""}));
    EXPECT_FALSE(zweiter.Nachher[3].Zahl); // a text in quotes is compared as text
    EXPECT_FALSE(zweiter.Fehler);
    // The three forms of fehler: true asks for an error and leaves fehlertext empty, a text sets
    // Fehler and also the wording to compare, and false leaves Fehler unset just like a case
    // without the key. With false the case still needs a nachher, or it is refused as saying
    // nothing.
    EXPECT_TRUE(aufgabe.Faelle[2].Fehler);
    EXPECT_TRUE(aufgabe.Faelle[2].Nachher.empty());
    EXPECT_EQ(aufgabe.Faelle[2].fehlertext, ""); // any error
    EXPECT_TRUE(aufgabe.Faelle[3].Fehler);
    EXPECT_EQ(aufgabe.Faelle[3].fehlertext, "Division durch Null");
    EXPECT_FALSE(aufgabe.Faelle[4].Fehler);
}

TEST(Aufgabe, OptionalKeysHaveTheirDefaultsAndTextsBecomeCellTexts)
{
    // The input holds only the required parts besides vorher, so text, schritte and vorlage have
    // to come from the defaults. The third argument is left out as well.
    const TAufgabe aufgabe = AufgabeAusText("titel = \"Gr\u00F6\u00DFte Zahl\"\n[[fall]]\n"
                                            "vorher = { 960 = \"\u00C4pfel \u20AC\" }\nnachher = { AC = -3 }\n",
                                            "t.aufgabe");
    EXPECT_EQ(aufgabe.Titel, "Gr\xF6\xDF" "te Zahl");
    EXPECT_EQ(aufgabe.Text, "");
    // 1000 steps apply when the file names no limit. Vorlage stays unset instead of becoming an
    // empty path, so a caller can tell that there is no template.
    EXPECT_EQ(aufgabe.Schritte, 1000);
    EXPECT_FALSE(aufgabe.Vorlage);
    // The euro sign takes three bytes in UTF-8 but is the single byte 0x80 in Cp1252, so this also
    // catches a conversion that handles Latin-1 alone.
    EXPECT_EQ(aufgabe.Faelle.at(0).Vorher.at(0).Text, "\xC4pfel \x80");
}

TEST(Aufgabe, ReadsTheStepsToPredictFromOneToAThousand)
{
    // 0 stands for a task without vorhersage. A file cannot write that value itself, since the row
    // PredictNone below has it refused. 1 and 1000 are the ends of the range and both belong to
    // it.
    const struct {
        const char* zeile;
        int32_t vorhersage;
    } cases[] = {{"", 0}, {"vorhersage = 1\n", 1}, {"vorhersage = 5\n", 5}, {"vorhersage = 1000\n", 1000}};
    // The text carries a vorlage in all four rounds because vorhersage without one is an error.
    // The line under test is streamed into the failure message, as the rounds share one source
    // line.
    for (const auto& c : cases)
        EXPECT_EQ(AufgabeAusText(std::string("titel = \"t\"\nvorlage = \"s.asm\"\n") + c.zeile
                                     + "[[fall]]\nnachher = { AC = 1 }\n",
                                 "t.aufgabe")
                      .Vorhersage,
                  c.vorhersage)
            << c.zeile;
}

TEST(Aufgabe, ReadsAFileAndTakesTheTemplateBesideIt)
{
    // TempDir() ends in a path separator, so the name can be appended directly.
    const std::string path = ::testing::TempDir() + "lesen.aufgabe";
    // The file starts with a UTF-8 byte order mark. The reader has to skip it, or it would stand
    // in front of the first key and titel would not be found.
    WriteBytes(path, "\xEF\xBB\xBFtitel = \"t\"\nvorlage = \"v.asm\"\n[[fall]]\nnachher = { AC = 1 }\n");
    const TAufgabe aufgabe = AufgabeLesen(path);
    // The template is resolved against the folder of the task file, not the working directory. The
    // test writes no v.asm, so reading a task must not depend on the template being there.
    EXPECT_EQ(aufgabe.Vorlage, ::testing::TempDir() + "v.asm");
}

TEST(Aufgabe, AMissingFileSaysSo)
{
    // The message repeats the path as it was given and then names the reason. Its umlaut is the
    // Cp1252 byte 0xFC, as in the other messages.
    EXPECT_EQ(ErrorOf([] { AufgabeLesen("/nicht/da.aufgabe"); }),
              "Die Aufgabe /nicht/da.aufgabe kann nicht gelesen werden: Ung\xFCltiger Dateiname");
}

TEST(Aufgabe, AFolderSaysSoInGerman)
{
    // The folder's name ends like a task file, so the error has to come from what stands at the
    // path and not from its ending. create_directories accepts a folder left over from an earlier
    // run.
    const std::string folder = ::testing::TempDir() + "ordner.aufgabe";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(ErrorOf([&] { AufgabeLesen(folder); }),
              "Die Aufgabe " + folder + " kann nicht gelesen werden: E/A-Fehler 21");
}

// Texts in every kind of string keep their umlauts, also after a line-ending
// backslash, where the reader writes the character as an escape for toml++.
TEST(Aufgabe, UmlautsInEveryKindOfString)
{
    // One text with umlauts in a comment, a multi-line literal string, two multi-line basic
    // strings and a single-quoted string. In text, the backslash right after the opening quotes
    // swallows the line break, the blank line and the indent before Überlege. The second backslash
    // swallows a line break too, but must stop at U+00A0, which TOML does not count as whitespace.
    const TAufgabe aufgabe = AufgabeAusText("# Übung für die 8b\n"
                                            "titel = '''Größte\nZahl'''\n"
                                            "text = \"\"\"\\\n  \n   Überlege \\\n\u00A0zuerst\"\"\"\n"
                                            "[[fall]] # Fälle\n"
                                            "vorher = { 950 = 'Ä' }\nfehler = \"\"\"\\\n\u00DF\"\"\"\n",
                                            "t.aufgabe");
    // A literal string keeps its line break, so the title really has two lines.
    EXPECT_EQ(aufgabe.Titel, "Gr\xF6\xDF" "te\nZahl");
    // The plain space before the backslash and the no-break space after the line break both
    // survive. The literal is split after \xDC because the b that follows is a hex digit and would
    // be read as part of the escape.
    EXPECT_EQ(aufgabe.Text, "\xDC" "berlege \xA0zuerst");
    EXPECT_EQ(aufgabe.Faelle.at(0).Vorher.at(0).Text, "\xC4");
    // Here the character after the line-ending backslash is the whole text, so nothing else could
    // hide a character lost or a backslash left over.
    EXPECT_EQ(aufgabe.Faelle.at(0).fehlertext, "\xDF");
}

// A template through a link that leads out of the task's folder is refused;
// one that stays inside is taken.
TEST(Aufgabe, TemplateThroughALinkStaysInTheFolder)
{
    namespace fs = std::filesystem;
    // Builds a folder klasse that holds the task, a real subfolder vorlagen, a link raus that
    // leads out and a link drin that stays inside.
    const fs::path folder = fs::path(::testing::TempDir()) / "vorlage-link";
    // Links from an earlier run have to go first: create_directory_symlink throws when the name is
    // already taken.
    fs::remove_all(folder);
    fs::create_directories(folder / "klasse" / "vorlagen");
    fs::create_directory_symlink("/etc", folder / "klasse" / "raus");
    // The target is relative and is resolved from the folder the link stands in, so drin leads to
    // klasse/vorlagen.
    fs::create_directory_symlink("vorlagen", folder / "klasse" / "drin");
    const auto task = [&](const std::string& vorlage) {
        WriteBytes((folder / "klasse" / "t.aufgabe").string(),
                   "titel = \"t\"\nvorlage = \"" + vorlage + "\"\n[[fall]]\nnachher = { AC = 1 }\n");
        return AufgabeLesen((folder / "klasse" / "t.aufgabe").string());
    };
    // The path is relative and has no "..", so its wording alone looks harmless; the reader must
    // follow the link to see that it ends in /etc.
    EXPECT_EQ(ErrorOf([&] { task("raus/passwd"); }),
              Utf8ToCp1252("t.aufgabe, Zeile 2: die vorlage „raus/passwd“ liegt nicht im Ordner der Aufgabe oder darunter"));
    // The link is resolved for the check, yet the result keeps the path through drin instead of
    // its target in vorlagen. In the next line the step down and up again is folded away, leaving
    // klasse/start.asm.
    EXPECT_EQ(task("drin/start.asm").Vorlage, (folder / "klasse" / "drin" / "start.asm").string());
    EXPECT_EQ(task("vorlagen/../start.asm").Vorlage, (folder / "klasse" / "start.asm").string());
}

// Builds deeply nested input for the rows on depth: Repeated("a.", 2) gives "a.a.", and zero times
// gives an empty text.
std::string Repeated(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// A key far longer than a message may show. LongKeyCut and LongAddressCut expect its first 200
// characters and then an ellipsis, so that a broken file cannot flood the message.
const std::string kLongKey(100000, 'x');

struct BadCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits, as GoogleTest demands of parameter names.
    const char* name;
    // The complete text of the task, not just the faulty line, since the expected line number
    // counts from its start.
    std::string toml;
    std::string message; // UTF-8; the file is named t.aufgabe
};

const std::string kHead = "titel = \"t\"\n";
const std::string kFall = "[[fall]]\nnachher = { AC = 1 }\n";
// Complete and valid in itself, so that the missing loesung is the one thing wrong in
// RandomWithoutSolution.
const std::string kZufall = "[zufall]\nanzahl = 3\nvorher = { 950 = [1, 2] }\nvergleich = [\"AC\"]\n";
const std::string kLoesung = kHead + "loesung = \"m.asm\"\n" + kFall;
const std::string kVorlage = kHead + "vorlage = \"s.asm\"\n";

class BadAufgabe : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAufgabe, GetsOneMessageNamingTheLine)
{
    const BadCase& c = GetParam();
    // The whole message is compared, so a second fault reported along with the first, another line
    // number or a missing file name would fail the row. Conversion to Cp1252 comes last, which
    // lets the table be written in readable UTF-8.
    EXPECT_EQ(ErrorOf([&] { AufgabeAusText(c.toml, "t.aufgabe"); }), Utf8ToCp1252("t.aufgabe, " + c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadAufgabe,
    ::testing::Values(
        BadCase{"UnknownKey", kHead + "schwierigkeit = 3\n" + kFall,
                "Zeile 2: unbekannter Schlüssel „schwierigkeit“ (erlaubt sind titel, text, schritte, vorlage, loesung, "
                "verboten, erlaubt, vorhersage, [zufall] und [[fall]])"},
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
        BadCase{"AcText", kHead + "[[fall]]\nnachher = { AC = \"7\" }\n", "Zeile 3: Der Wert von „AC“ ist keine Zahl"},
        BadCase{"Fraction", kHead + "[[fall]]\nvorher = { 950 = 1.5 }\nnachher = { AC = 1 }\n",
                "Zeile 3: Der Wert von „950“ ist keine ganze Zahl"},
        BadCase{"BeyondAWord", kHead + "[[fall]]\nnachher = { 950 = 2147483648 }\n",
                "Zeile 3: Der Wert von „950“ passt in kein Maschinenwort (-2147483648 bis 2147483647)"},
        BadCase{"NoCases", kHead + "schritte = 50\n", "Die Aufgabe hat keinen Fall: es fehlt mindestens ein [[fall]]"},
        BadCase{"NoTitle", kFall, "Die Aufgabe hat keinen titel"},
        BadCase{"CaseSaysNothing", kHead + kFall + "\n[[fall]]\nvorher = { 950 = 1 }\n",
                "Zeile 5: Fall 2 sagt nicht, was nach dem Ablauf gelten soll (nachher = { … } oder fehler = true)"},
        BadCase{"LimitOutOfRange", kHead + "schritte = 0\n" + kFall,
                "Zeile 2: schritte muss zwischen 1 und 16000 liegen"},
        BadCase{"LimitNoNumber", kHead + "schritte = \"viele\"\n" + kFall,
                "Zeile 2: Der Wert von „schritte“ ist keine Zahl"},
        BadCase{"TitleNoText", "titel = 5\n" + kFall, "Zeile 1: „titel“ muss ein Text in Anführungszeichen sein"},
        BadCase{"FallNotATable", kHead + "fall = 3\n", "Zeile 2: die Fälle stehen je unter einer Zeile [[fall]]"},
        BadCase{"VorherNotATable", kHead + "[[fall]]\nvorher = 950\nnachher = { AC = 1 }\n",
                "Zeile 3: vorher muss eine Tabelle sein, etwa vorher = { 950 = 3 }"},
        BadCase{"FehlerNoBooleanNorText", kHead + "[[fall]]\nfehler = 1\n",
                "Zeile 3: fehler muss true, false oder ein Text in Anführungszeichen sein"},
        BadCase{"FehlerFalseSaysNothing", kHead + "[[fall]]\nfehler = false\n",
                "Zeile 2: Fall 1 sagt nicht, was nach dem Ablauf gelten soll (nachher = { … } oder fehler = true)"},
        BadCase{"FehlerTextNoCellHolds", kHead + "[[fall]]\nfehler = \"\u2192\"\n",
                "Zeile 3: der Text von „fehler“ enthält ein Zeichen, das keine Zelle aufnehmen kann"},
        BadCase{"SameCellTwice", kHead + "[[fall]]\nnachher = { 950 = 1, 0950 = 2 }\n",
                "Zeile 3: die Zelle 950 ist doppelt angegeben"},
        BadCase{"SameCellTwiceBefore",
                kHead + "[[fall]]\nnachher = { AC = 1 }\n[fall.vorher]\n951 = 1\n950 = 1\n0951 = 2\n",
                "Zeile 7: die Zelle 951 ist doppelt angegeben"},
        BadCase{"AcTwice", kHead + "[[fall]]\nnachher = { AC = 1, ac = 2 }\n", "Zeile 3: AC ist doppelt angegeben"},
        BadCase{"UnknownKeyWithUmlaut", kHead + "\"Größe\" = 3\n" + kFall,
                "Zeile 2: unbekannter Schlüssel „Größe“ (erlaubt sind titel, text, schritte, vorlage, loesung, "
                "verboten, erlaubt, vorhersage, [zufall] und [[fall]])"},
        BadCase{"SyntaxError", kHead + "[[fall]]\nnachher = { AC = }\n", "Zeile 3: Die Datei ist kein gültiges TOML"},
        BadCase{"UnterminatedText", kHead + "text = \"Addiere\n" + kFall, "Zeile 2: Die Datei ist kein gültiges TOML"},
        BadCase{"TextWithoutQuotes", "titel = Übung\n" + kFall,
                "Zeile 1: Die Datei ist kein gültiges TOML: „Ü“ darf nur in Anführungszeichen stehen"},
        BadCase{"KeyWithUmlautWithoutQuotes", kHead + "[[fall]]\nnachher = { AC = 1 }\nGröße = 3\n",
                "Zeile 4: Die Datei ist kein gültiges TOML: „ö“ darf nur in Anführungszeichen stehen"},
        BadCase{"UmlautAfterAValue", kHead + "schritte = 5ß\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML: „ß“ darf nur in Anführungszeichen stehen"},
        BadCase{"UmlautAfterAText", kHead + "text = \"a\"ä\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML: „ä“ darf nur in Anführungszeichen stehen"},
        BadCase{"NoUtf8OutsideQuotes", kHead + "schritte = \xFF\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML"},
        BadCase{"UmlautEscaped", kHead + "text = \"\"\"\nZeile\\Ä\"\"\"\n" + kFall,
                "Zeile 3: Die Datei ist kein gültiges TOML"},
        BadCase{"HeaderOfNoName", kHead + kFall + "[[$fall]]\n", "Zeile 4: Die Datei ist kein gültiges TOML"},
        BadCase{"HeaderOfThreeBrackets", kHead + kFall + "[[[fall]]]\n", "Zeile 4: Die Datei ist kein gültiges TOML"},
        BadCase{"HeaderOfBracketsApart", kHead + kFall + "[ [fall]]\n", "Zeile 4: Die Datei ist kein gültiges TOML"},
        BadCase{"QuoteInANumber", kHead + "schritte = 0\"Ö\"\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML: „Ö“ darf nur in Anführungszeichen stehen"},
        BadCase{"QuoteInADateAndTime", kHead + "a = [1979-05-27 07:32\"Ö\"]\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML: „Ö“ darf nur in Anführungszeichen stehen"},
        BadCase{"DateAndTimeWithoutTime", kHead + "a = 1979-05-27T[:32:00Z\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML"},
        BadCase{"DateAndTimeCutShort", kHead + "a = [1979-05-27 8]\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML"},
        BadCase{"DateOfLettersCutShort", kHead + "a = { b = 1979-04-AC 0 = 1 }\n" + kFall,
                "Zeile 2: Die Datei ist kein gültiges TOML"},
        BadCase{"BraceForAValue", kHead + "a = [ 1,\n# zwei\n } ]\n" + kFall,
                "Zeile 4: Die Datei ist kein gültiges TOML"},
        BadCase{"HeaderBrokenOff", kHead + kFall + "[ \nnachher = 1\n", "Zeile 4: Die Datei ist kein gültiges TOML"},
        BadCase{"DeepHeader", kHead + kFall + "[" + Repeated("a.", 200000) + "a]\n",
                "Zeile 4: Die Datei ist zu tief verschachtelt (mehr als 16 Ebenen)"},
        BadCase{"DeepDottedKey", kHead + Repeated("a . ", 17) + "a = 1\n" + kFall,
                "Zeile 2: Die Datei ist zu tief verschachtelt (mehr als 16 Ebenen)"},
        BadCase{"DeepArrays", kHead + "a = " + Repeated("[\n", 100000) + kFall,
                "Zeile 18: Die Datei ist zu tief verschachtelt (mehr als 16 Ebenen)"},
        BadCase{"DeepInlineTables", kHead + "a = " + Repeated("{ b = ", 17) + "1" + Repeated("}", 17) + "\n" + kFall,
                "Zeile 2: Die Datei ist zu tief verschachtelt (mehr als 16 Ebenen)"},
        BadCase{"TemplateAbsolute", kHead + "vorlage = \"/etc/passwd\"\n" + kFall,
                "Zeile 2: die vorlage „/etc/passwd“ liegt nicht im Ordner der Aufgabe oder darunter"},
        BadCase{"TemplateAbove", kHead + "vorlage = \"../summe-start.asm\"\n" + kFall,
                "Zeile 2: die vorlage „../summe-start.asm“ liegt nicht im Ordner der Aufgabe oder darunter"},
        BadCase{"TemplateDownAndUpAbove", kHead + "vorlage = \"a/./../b/../../x.asm\"\n" + kFall,
                "Zeile 2: die vorlage „a/./../b/../../x.asm“ liegt nicht im Ordner der Aufgabe oder darunter"},
        BadCase{"TemplateWithNul", kHead + "vorlage = \"x.asm\\u0000/../../y\"\n" + kFall,
                std::string("Zeile 2: die vorlage „x.asm") + '\0'
                    + "/../../y“ liegt nicht im Ordner der Aufgabe oder darunter"},
        BadCase{"LongKeyCut", kHead + "\"" + kLongKey + "\" = 3\n" + kFall,
                "Zeile 2: unbekannter Schlüssel „" + kLongKey.substr(0, 200)
                    + "…“ (erlaubt sind titel, text, schritte, vorlage, loesung, verboten, erlaubt, vorhersage, "
                      "[zufall] und [[fall]])"},
        BadCase{"LongAddressCut", kHead + "[[fall]]\nnachher = { " + kLongKey + " = 1 }\n",
                "Zeile 3: „" + kLongKey.substr(0, 200)
                    + "…“ ist keine Zelladresse (Zellen haben Adressen ab 900; nachher auch AC und Schritte)"},
        BadCase{"CharacterNoCellHolds", kHead + "[[fall]]\nnachher = { 950 = \"\u2192\" }\n",
                "Zeile 3: der Text von „950“ enthält ein Zeichen, das keine Zelle aufnehmen kann"},
        BadCase{"SolutionAbove", kHead + "loesung = \"../muster.asm\"\n" + kFall,
                "Zeile 2: die loesung „../muster.asm“ liegt nicht im Ordner der Aufgabe oder darunter"},
        BadCase{"ForbiddenAndAllowed", kHead + "verboten = [\"MUL 0\"]\nerlaubt = [\"MOV 0\"]\n" + kFall,
                "Zeile 3: verboten und erlaubt gehen nicht zusammen: die Aufgabe nennt nur eines von beiden"},
        BadCase{"ForbiddenNoList", kHead + "verboten = \"MUL 0\"\n" + kFall,
                "Zeile 2: verboten muss eine Liste von Befehlen sein, etwa verboten = [\"MUL 0\", \"MUL 1\"]"},
        BadCase{"ForbiddenUnknownCommand", kHead + "erlaubt = [\"MOV 0\",\n \"MUL\"]\n" + kFall,
                "Zeile 3: „MUL“ ist kein Befehl (Befehle heißen etwa „MOV 0“, „JMP“ oder „STO“)"},
        BadCase{"ForbiddenTwice", kHead + "verboten = [\"MUL 0\", \"mul 0\"]\n" + kFall,
                "Zeile 2: der Befehl MUL 0 ist doppelt angegeben"},
        BadCase{"RandomWithoutSolution", kHead + kFall + kZufall,
                "Zeile 4: [zufall] braucht eine loesung, deren Ablauf die Zufallsfälle erwartet"},
        BadCase{"RandomNotATable", kHead + "zufall = 3\n" + kFall,
                "Zeile 2: die Zufallsfälle stehen unter einer Zeile [zufall]"},
        BadCase{"RandomTooMany", kLoesung + "[zufall]\nanzahl = 1001\n",
                "Zeile 6: anzahl muss zwischen 1 und 1000 liegen"},
        BadCase{"RandomNone", kLoesung + "[zufall]\nanzahl = 0\n", "Zeile 6: anzahl muss zwischen 1 und 1000 liegen"},
        BadCase{"RandomUnknownKey", kLoesung + "[zufall]\nanzahl = 5\nseed = 3\n",
                "Zeile 7: unbekannter Schlüssel „seed“ in [zufall] (erlaubt sind anzahl, vorher und vergleich)"},
        BadCase{"RandomIncomplete", kLoesung + "[zufall]\nanzahl = 5\nvergleich = [\"AC\"]\n",
                "Zeile 5: [zufall] braucht anzahl, vorher und vergleich"},
        BadCase{"RangeUpsideDown", kLoesung + "[zufall]\nvorher = { 950 = [5, -5] }\n",
                "Zeile 6: der Bereich von „950“ ist verkehrt herum: 5 liegt über -5"},
        BadCase{"RangeNoPair", kLoesung + "[zufall]\nvorher = { 950 = [5] }\n",
                "Zeile 6: der Wert von „950“ ist kein Bereich zweier ganzer Zahlen, etwa 950 = [-100, 100]"},
        BadCase{"RangeOfFractions", kLoesung + "[zufall]\nvorher = { 950 = [0.5, 1] }\n",
                "Zeile 6: Der Wert von „950“ ist keine ganze Zahl"},
        BadCase{"RangeCellTwice", kLoesung + "[zufall]\nvorher = { 950 = [1, 2], 0950 = [1, 2] }\n",
                "Zeile 6: die Zelle 950 ist doppelt angegeben"},
        BadCase{"CompareUnknownPlace", kLoesung + "[zufall]\nvergleich = [\"952\", \"BZ\"]\n",
                "Zeile 6: „BZ“ ist kein Ort für vergleich (eine Zelladresse ab 900, AC oder Schritte)"},
        BadCase{"CompareBelow900", kLoesung + "[zufall]\nvergleich = [\"12\"]\n",
                "Zeile 6: die Adresse 12 liegt unter 900, der ersten Zelle"},
        BadCase{"ComparePlaceTwice", kLoesung + "[zufall]\nvergleich = [\"ac\", \"AC\"]\n",
                "Zeile 6: AC ist doppelt angegeben"},
        BadCase{"PredictNone", kVorlage + "vorhersage = 0\n" + kFall,
                "Zeile 3: vorhersage muss zwischen 1 und 1000 liegen"},
        BadCase{"PredictTooMany", kVorlage + "vorhersage = 1001\n" + kFall,
                "Zeile 3: vorhersage muss zwischen 1 und 1000 liegen"},
        BadCase{"PredictNegative", kVorlage + "vorhersage = -5\n" + kFall,
                "Zeile 3: vorhersage muss zwischen 1 und 1000 liegen"},
        BadCase{"PredictNoNumber", kVorlage + "vorhersage = \"fünf\"\n" + kFall,
                "Zeile 3: Der Wert von „vorhersage“ ist keine Zahl"},
        BadCase{"PredictFraction", kVorlage + "vorhersage = 2.5\n" + kFall,
                "Zeile 3: Der Wert von „vorhersage“ ist keine ganze Zahl"},
        BadCase{"PredictWithoutTemplate", kHead + "vorhersage = 5\n" + kFall,
                "Zeile 2: vorhersage braucht eine vorlage, deren erste Schritte vorhergesagt werden"},
        BadCase{"CompareNoList", kLoesung + "[zufall]\nvergleich = \"AC\"\n",
                "Zeile 6: vergleich muss eine Liste von Orten sein, etwa vergleich = [\"952\", \"AC\"]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file name is converted like the rest of the message, including quotation marks that Cp1252
// holds outside Latin-1.
TEST(Aufgabe, AFileNameWithUmlautsStandsInTheMessageAsTheCellsHoldIt)
{
    // kFall without kHead has no titel, which gives a message without a line number. The expected
    // text is split where a hex digit follows an escape: b after \xDC and 1 after \x84.
    EXPECT_EQ(ErrorOf([] { AufgabeAusText(kFall, "\u00DCbung \u201E1\u201C.aufgabe"); }),
              "\xDC" "bung \x84" "1\x93.aufgabe, Die Aufgabe hat keinen titel");
}


} // namespace
