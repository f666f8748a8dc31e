// Model solutions, forbidden commands and random cases: what the task file
// says, and how hand-ins fare against them.

#include "TestFiles.h"
#include "TestSupport.h"

#include "base/Cp1252.h"
#include "task/Bericht.h"
#include "task/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace coretest;

namespace {

// Builds the bytes of a program file: a heading line, then one line for each cell, all ended by CR
// LF. An empty cell becomes an empty line, so the later cells keep their addresses.
std::string Programm(const std::vector<std::string>& cells)
{
    std::string bytes = "Inhalt\r\n";
    for (const std::string& cell : cells)
        bytes += cell + "\r\n";
    return bytes;
}

// The programs are chosen in pairs that agree on a fixed case but differ elsewhere: kSumme and
// kFest7 both give 7 for 3 and 4, kTeilen and kFest2 both give 2 for 6 and 3. The two doubling
// programs give the same result and differ only in the command used, which is what the rules on
// commands are tested with.
const std::vector<std::string> kSumme = {"MOV 1", "950", "ADD 1", "951", "STO", "952", ""};
const std::vector<std::string> kFest7 = {"MOV 0", "7", "STO", "952", ""};
const std::vector<std::string> kDoppeltMitAdd = {"MOV 1", "950", "ADD 1", "950", "STO", "952", ""};
const std::vector<std::string> kDoppeltMitMul = {"MOV 1", "950", "MUL 0", "2", "STO", "952", ""};
const std::vector<std::string> kTeilen = {"MOV 1", "950", "DIV 1", "951", "STO", "952", ""};
const std::vector<std::string> kFest2 = {"MOV 0", "2", "STO", "952", ""};

const std::string kSummeFall = "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n";
const std::string kDoppeltFall = "[[fall]]\nvorher = { 950 = 3 }\nnachher = { 952 = 6 }\n";
const std::string kTeilenFall = "[[fall]]\nvorher = { 950 = 6, 951 = 3 }\nnachher = { 952 = 2 }\n";

// A task folder with the task file, its model solution and one hand-in.
class TaskFolder : public ::testing::Test {
protected:
    // Returns the full path, so that the result can be handed straight to the functions that read
    // a file. folder_ already ends in a slash.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder_ + name;
        WriteBytes(path, bytes);
        return path;
    }
    // Writes the model solution beside the task file, which names it relative to its own folder.
    // keys goes in last, so a test may begin it with further top-level keys, but these must stand
    // before its first table. A second call in the same test replaces both files.
    std::string Task(const std::string& keys, const std::vector<std::string>& muster)
    {
        Write("muster.asm", Programm(muster));
        return Write("t.aufgabe", "titel = \"t\"\nloesung = \"muster.asm\"\n" + keys);
    }
    // A folder of each test's own: ctest runs the tests side by side.
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterised tests have slashes in their suite and test names, which would otherwise
        // turn into nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = ::testing::TempDir() + name + "/";
        // An existing folder is no error, so a repeated run uses the same one again.
        std::filesystem::create_directories(folder_);
    }
    std::string folder_;
};

// A model solution and a hand-in for the same task. The model decides what the random cases
// expect, the hand-in is then counted against them.
struct HandInCase {
    const char* name;
    std::string keys; // after titel and loesung
    std::vector<std::string> muster;
    std::vector<std::string> abgabe;
    std::size_t bestanden;    // of the 1 fixed and 20 random cases
    std::string ersterBefund; // the first failed case's finding begins so (UTF-8)
};

// The draw depends on the bytes of the task file, so even a small change to this text can lead to
// other values. AC is compared along with 952.
const std::string kZufall20 = "[zufall]\nanzahl = 20\nvorher = { 950 = [-100, 100], 951 = [-100, 100] }\n"
                              "vergleich = [\"952\", \"AC\"]\n";

class HandIn : public TaskFolder, public ::testing::WithParamInterface<HandInCase> {};

TEST_P(HandIn, PassesTheCasesItShould)
{
    const HandInCase& c = GetParam();
    const TAufgabe aufgabe = AufgabeLesen(Task(c.keys, c.muster));
    // One fixed case and 20 drawn ones. The count is asserted first because the expected numbers
    // of passes rest on it.
    ASSERT_EQ(aufgabe.Faelle.size(), 21u);
    const TAbgabe abgabe = AbgabePruefen(Write("abgabe.asm", Programm(c.abgabe)), aufgabe);
    // The load error is dereferenced only when the assertion fails, that is, when there is one.
    ASSERT_FALSE(abgabe.Ladefehler) << *abgabe.Ladefehler;
    std::size_t bestanden = 0;
    std::string ersterBefund;
    for (const TFallErgebnis& ergebnis : abgabe.Ergebnisse) {
        bestanden += ergebnis.Bestanden();
        // Keeps the first failure only; later ones are counted but not shown.
        if (!ergebnis.Bestanden() && ersterBefund.empty())
            ersterBefund = Cp1252ToUtf8(Befund(ergebnis));
    }
    EXPECT_EQ(bestanden, c.bestanden);
    // Compared by its beginning, since the drawn numbers that follow are not written down in the
    // table.
    EXPECT_TRUE(ersterBefund.starts_with(c.ersterBefund)) << ersterBefund;
}

// The hard-coded 7 passes 3 + 4 and must miss all 20 draws, so this row relies on no drawn pair
// summing to 7. A forbidden command fails every case, even with the right result: MOV 1 fills 900
// and 901, so MUL 0 is found in 902. The range [0, 0] makes each drawn divisor zero; where the
// model divides by it, the error itself becomes the expectation, and kFest2 passes only the fixed
// 6 / 3 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandIn,
    ::testing::Values(
        HandInCase{"Correct", kSummeFall + kZufall20, kSumme, kSumme, 21, ""},
        HandInCase{"HardCodedPassesOnlyTheFixedCase", kSummeFall + kZufall20, kSumme, kFest7, 1, "952: erwartet „"},
        HandInCase{"ForbiddenCommand", "verboten = [\"mul 0\", \"MUL 1\"]\n" + kDoppeltFall
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9] }\nvergleich = [\"952\"]\n",
                   kDoppeltMitAdd, kDoppeltMitMul, 0, "verbotener Befehl MUL 0 in HS 902"},
        HandInCase{"CommandNotAllowed", "erlaubt = [\"MOV 1\", \"ADD 1\", \"STO\"]\n" + kDoppeltFall
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9] }\nvergleich = [\"952\"]\n",
                   kDoppeltMitAdd, kDoppeltMitMul, 0, "verbotener Befehl MUL 0 in HS 902"},
        HandInCase{"AllowedCommandsOnly", "erlaubt = [\"MOV 1\", \"ADD 1\", \"STO\"]\n" + kDoppeltFall
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9] }\nvergleich = [\"952\", \"Schritte\"]\n",
                   kDoppeltMitAdd, kDoppeltMitAdd, 21, ""},
        HandInCase{"ModelEndsInAnErrorTheHandInToo", kTeilenFall
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9], 951 = [0, 0] }\nvergleich = [\"952\"]\n",
                   kTeilen, kTeilen, 21, ""},
        HandInCase{"ModelEndsInAnErrorTheHandInNot", kTeilenFall
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9], 951 = [0, 0] }\nvergleich = [\"952\"]\n",
                   kTeilen, kFest2, 1, "kein Fehler, obwohl einer erwartet war"},
        HandInCase{"HandInEndsInAnErrorTheModelNot", std::string("[[fall]]\nvorher = { 950 = 0, 951 = 0 }\nnachher = { 952 = 0 }\n")
                       + "[zufall]\nanzahl = 20\nvorher = { 950 = [1, 9], 951 = [0, 0] }\nvergleich = [\"952\"]\n",
                   kSumme, kTeilen, 0, "Fehler: Division durch Null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskFolder, RandomCasesAreTheSameOnEveryReadAndAnotherSeedDrawsOthers)
{
    const std::string task = Task(kSummeFall + kZufall20, kSumme);
    // Flattens the input texts of all cases in their order, so that one comparison covers every
    // drawn value.
    const auto eingaben = [](const TAufgabe& aufgabe) {
        std::vector<std::string> texte;
        for (const TFall& fall : aufgabe.Faelle)
            for (const TZellwert& zelle : fall.Vorher)
                texte.push_back(zelle.Text);
        return texte;
    };
    const TAufgabe erste = AufgabeLesen(task);
    EXPECT_EQ(eingaben(erste), eingaben(AufgabeLesen(task)));
    // The 7 is a seed given by the caller in place of the one taken from the file. The next line
    // checks that it is just as repeatable.
    EXPECT_NE(eingaben(erste), eingaben(AufgabeLesen(task, 7)));
    EXPECT_EQ(eingaben(AufgabeLesen(task, 7)), eingaben(AufgabeLesen(task, 7)));
    // Both reports of one hand-in, byte for byte.
    const std::string abgabe = Write("abgabe.asm", Programm(kFest7));
    // The right side reads the task anew each time, so nothing kept in erste can make the reports
    // agree.
    EXPECT_EQ(BerichtJson(erste, {AbgabePruefen(abgabe, erste)}),
              BerichtJson(AufgabeLesen(task), {AbgabePruefen(abgabe, AufgabeLesen(task))}));
}

TEST_F(TaskFolder, DrawnValuesStayInTheirRangeWithBothEndsReached)
{
    // The second range ends at the largest 32-bit integer, where adding one to the upper end in 32
    // bits would overflow. Sums such as 2 + 2147483647 do not fit either, and the task must still
    // be readable.
    const TAufgabe aufgabe = AufgabeLesen(Task(
        kSummeFall + "[zufall]\nanzahl = 1000\nvorher = { 950 = [-2, 2], 951 = [2147483646, 2147483647] }\n"
                     "vergleich = [\"AC\"]\n",
        kSumme));
    std::set<std::string> a, b;
    // Starts at 1 because case 0 is the fixed one; its 3 and 4 lie outside the ranges.
    for (std::size_t i = 1; i < aufgabe.Faelle.size(); ++i) {
        a.insert(aufgabe.Faelle[i].Vorher.at(0).Text);
        b.insert(aufgabe.Faelle[i].Vorher.at(1).Text);
    }
    // Equality of the sets shows two things at once: no value outside the range, and none inside
    // it left out.
    EXPECT_EQ(a, (std::set<std::string>{"-1", "-2", "0", "1", "2"}));
    EXPECT_EQ(b, (std::set<std::string>{"2147483646", "2147483647"}));
}

// The generator is fixed: the same file draws the same cases everywhere.
TEST(Saat, IsTheFilesBytesHashedTheSameEverywhere)
{
    // Pins the hash itself. Another hash would give existing task files other random cases.
    EXPECT_EQ(SaatAus(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(SaatAus("a"), 0xAF63DC4C8601EC8CULL);
}

TEST_F(TaskFolder, AModelSolutionThatCannotGiveTheCasesMakesTheTaskFaulty)
{
    struct Case {
        const char* name;
        std::string keys;
        std::vector<std::string> muster;
        std::string message; // UTF-8
    };
    // The first model divides, and 3 / 4 is 0 in integers where 7 is expected. The last sets no
    // cells, so its title carries no brackets. The messages name the task file without its folder.
    const Case cases[] = {
        {"fails its fixed case", kSummeFall + kZufall20, kTeilen,
         "t.aufgabe, die loesung besteht Fall 1 (950 = 3, 951 = 4) nicht: 952: erwartet „7“, erhalten „0“"},
        {"uses a forbidden command", "verboten = [\"ADD 1\"]\n" + kSummeFall, kSumme,
         "t.aufgabe, die loesung besteht Fall 1 (950 = 3, 951 = 4) nicht: verbotener Befehl ADD 1 in HS 902"},
        {"reaches the limit", "schritte = 5\n[[fall]]\nnachher = { AC = 0 }\n"
                              "[zufall]\nanzahl = 3\nvorher = { 950 = [1, 1] }\nvergleich = [\"AC\"]\n",
         {"JMP", "900"}, "t.aufgabe, die loesung besteht Fall 1 nicht: Begrenzer erreicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the test's folder, so each writes its own model over the one before.
        const std::string task = Task(c.keys, c.muster);
        EXPECT_EQ(Cp1252ToUtf8(ErrorOf([&] { AufgabeLesen(task); })), c.message);
    }
    // From here on the model is missing. The task file is written with Write, as Task would create
    // the model again.
    std::filesystem::remove(folder_ + "muster.asm");
    const std::string task = Write("t.aufgabe", "titel = \"t\"\nloesung = \"muster.asm\"\n" + kSummeFall);
    EXPECT_TRUE(Cp1252ToUtf8(ErrorOf([&] { AufgabeLesen(task); })).starts_with("t.aufgabe, die loesung „"));
}

TEST(FallTitel, NamesTheCellsACaseSetsAndNoBracketsWithoutThem)
{
    const TAufgabe aufgabe = AufgabeAusText(
        "titel = \"t\"\n[[fall]]\nvorher = { 950 = 13, 951 = -4 }\nnachher = { 952 = 9 }\n[[fall]]\nnachher = { AC = 0 }\n",
        "t.aufgabe");
    // The number passed in is a zero-based index and need not be the case's place in the task: 6
    // gives "Fall 7".
    EXPECT_EQ(FallTitel(6, aufgabe.Faelle[0]), "Fall 7 (950 = 13, 951 = -4)");
    EXPECT_EQ(FallTitel(1, aufgabe.Faelle[1]), "Fall 2");
}

TEST(NeueSchluessel, AreReadAsWritten)
{
    // The last argument is the folder that the path of the model is joined to. No such file exists
    // here, so reading from text must not open it.
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\nloesung = \"sub/muster.asm\"\nerlaubt = [\"jmp\", \"STO\"]\n"
                                            + kSummeFall + kZufall20,
                                            "t.aufgabe", "klasse");
    EXPECT_EQ(aufgabe.Loesung, "klasse/sub/muster.asm");
    EXPECT_TRUE(aufgabe.Erlaubt);
    // Commands are recognised in either case, "jmp" as well as "STO", and keep the order in which
    // they are written.
    EXPECT_EQ(aufgabe.Befehlsliste, (std::vector<TBefehl>{TBefehl::bfJmp, TBefehl::bfSto}));
    ASSERT_TRUE(aufgabe.Zufall);
    EXPECT_EQ(aufgabe.Zufall->Anzahl, 20);
    ASSERT_EQ(aufgabe.Zufall->Vorher.size(), 2u);
    EXPECT_EQ(aufgabe.Zufall->Vorher[1].Adresse, 951);
    EXPECT_EQ(aufgabe.Zufall->Vorher[1].Von, -100);
    EXPECT_EQ(aufgabe.Zufall->Vorher[1].Bis, 100);
    ASSERT_EQ(aufgabe.Zufall->Vergleich.size(), 2u);
    EXPECT_EQ(aufgabe.Zufall->Vergleich[0].OrtText(), "952");
    EXPECT_EQ(aufgabe.Zufall->Vergleich[1].OrtText(), "AC");
    // Read from text, the random cases are not drawn yet.
    EXPECT_EQ(aufgabe.Faelle.size(), 1u);
}

} // namespace

namespace {

// Only controls are escaped: the continuation bytes of "€" (E2 82 AC) are
// no C1 controls, the C1 control U+0081 that the cell byte 0x81 stands for is.
TEST(BerichtJson, EscapesControlsQuotesAndBackslashesOnly)
{
    // The doubled backslashes leave the escapes to the TOML reader, which turns them into a quote,
    // a backslash, a tab and U+0081. The euro sign is in the text as it is.
    TAufgabe aufgabe = AufgabeAusText("titel = \"5 \u20AC \\\"x\\\" \\\\ \\t\"\n[[fall]]\nvorher = { 950 = \"\\u0081\" }\n"
                                      "nachher = { AC = 0 }\n",
                                      "t.aufgabe");
    // The hand-in is built by hand, without a load error and with one default result, which counts
    // as passed. The report is thus tested without running a program.
    const std::string json = BerichtJson(aufgabe, {TAbgabe{"a\x1F.asm", {}, {TFallErgebnis{}}}});
    EXPECT_TRUE(json.starts_with("{\"aufgabe\": \"5 \u20AC \\\"x\\\" \\\\ \\u0009\"")) << json;
    EXPECT_NE(json.find("{\"datei\": \"a\\u001f.asm\", \"geladen\": true, \"bestanden\": 1, \"faelle\": 1"), std::string::npos)
        << json;
    // The closing braces directly after the inputs show that a passed case carries no further
    // entry.
    EXPECT_NE(json.find("{\"fall\": 1, \"bestanden\": true, \"eingaben\": {\"950\": \"\\u0081\"}}"), std::string::npos) << json;
}

} // namespace
