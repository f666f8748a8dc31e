// The class report and the protocol as CSV, byte for byte.

#include "TestFiles.h"
#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "task/Bericht.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace coretest;

namespace {

// Checks the tables the program hands out as CSV and the test that guards the path of the class
// report. CsvText turns rows of text into bytes; the rows come from ProtokollTabelle for a
// recorded run, or from BerichtTabelle for a task and its hand-ins. For the report, AufgabeAusText
// gives the task, AbgabePruefen runs a file against it, and the resulting TAbgabe values become
// one line each. BerichtZielPruefen stands apart and judges paths alone. Cell texts go in as
// Cp1252 and come out as UTF-8, which the expected bytes spell out.
const std::string kBom = "\xEF\xBB\xBF";

TEST(Csv, SemicolonsCrLfAndAByteOrderMark)
{
    struct Case {
        const char* name;
        TTextTabelle rows;
        std::string bytes;
    };
    // A field is put in quotes when it holds a semicolon, a quote or a line break, and quotes
    // inside it are doubled. A leading =, @, - or + would make a spreadsheet compute the field, so
    // it gets an apostrophe, unless the field is a plain number such as -5 or +5. The apostrophe
    // comes before the quoting: =A1;B1 becomes '=A1;B1 and is then quoted as a whole. A table
    // without rows still yields the byte order mark.
    const Case cases[] = {
        {"plain", {{"a", "b"}, {"", "c"}}, kBom + "a;b\r\n;c\r\n"},
        {"umlauts stay UTF-8", {{"F\xC3\xA4lle"}}, kBom + "F\xC3\xA4lle\r\n"},
        {"separator and quote are quoted", {{"a;b", "say \"hi\""}}, kBom + "\"a;b\";\"say \"\"hi\"\"\"\r\n"},
        {"line breaks are quoted", {{"a\r\nb", "c\nd"}}, kBom + "\"a\r\nb\";\"c\nd\"\r\n"},
        {"numbers stay numbers", {{"-5", "+5", "-2147483648"}}, kBom + "-5;+5;-2147483648\r\n"},
        {"formulas are defused", {{"=1+1", "@A1", "-x", "+A1"}}, kBom + "'=1+1;'@A1;'-x;'+A1\r\n"},
        {"defused and quoted", {{"=A1;B1"}}, kBom + "\"'=A1;B1\"\r\n"},
        {"no rows", {}, kBom},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, which otherwise would show the same source line for all of
        // them.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvText(c.rows), c.bytes);
    }
}

TEST(Csv, ProtocolHasItsCaptionsAsHeaderLine)
{
    TPrgTable table;
    LoadCells(table, {"MOV 0", "-3", "STO", "950", ""});
    // A cell text in Cp1252: the byte C4 has to leave as the two UTF-8 bytes C3 84.
    table.SetCell(1, RowOf(951), "\xC4");
    // Slot 1 is not set and so is off. With TColumnChoice::All its column stays in the table with
    // an empty caption and empty fields, which keeps the later columns in place.
    TAblaufSettings settings;
    settings.Speicher[0] = {true, 950};
    settings.Speicher[2] = {true, 951};
    TAblaufProtokoll protokoll;
    AblaufStarten(table, settings, protokoll);
    // Step 0 is the state before the first command, hence the empty BZ. MOV 0 at 900 then brings
    // -3 into AC, and STO at 902 puts it into 950, whose column is filled from step 2 on.
    EXPECT_EQ(CsvText(ProtokollTabelle(protokoll, TColumnChoice::All)),
              kBom
                  + "Schritt;BZ;AC;950;;951\r\n"
                    "0;;0;;;\xC3\x84\r\n"
                    "1;900;-3;;;\xC3\x84\r\n"
                    "2;902;-3;-3;;\xC3\x84\r\n");
}

// The window's export leaves out the caption and the fields of every watch
// slot that was off, wherever it stands among the slots.
TEST(Csv, ProtocolOfTheCaptionedColumnsLeavesOutTheSlotsThatWereOff)
{
    TPrgTable table;
    LoadCells(table, {"MOV 0", "-3", "STO", "950", ""});
    table.SetCell(1, RowOf(951), "x");
    struct Case {
        const char* name;
        std::array<bool, kSpeicherSlots> on;
        std::string bytes;
    };
    const Case cases[] = {
        {"all off", {false, false, false}, "Schritt;BZ;AC\r\n0;;0\r\n1;900;-3\r\n2;902;-3\r\n"},
        {"the middle one off",
         {true, false, true},
         "Schritt;BZ;AC;950;951\r\n0;;0;;x\r\n1;900;-3;;x\r\n2;902;-3;-3;x\r\n"},
        {"only the last on", {false, false, true}, "Schritt;BZ;AC;951\r\n0;;0;x\r\n1;900;-3;x\r\n2;902;-3;x\r\n"},
        {"all on", {true, true, true}, "Schritt;BZ;AC;950;950;951\r\n0;;0;;;x\r\n1;900;-3;;;x\r\n2;902;-3;-3;-3;x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs on its own copy, so whatever a run leaves in the cells cannot reach the
        // next case, which expects 950 to be empty in step 0.
        TPrgTable copy = table;
        TAblaufSettings settings;
        // Slots 0 and 1 both watch 950. With all slots on, the column appears twice, so columns go
        // by slot and are not merged by address. The address is set for a slot that is off too,
        // which leaves the flag alone to decide.
        const int32_t addresses[] = {950, 950, 951};
        for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot)
            settings.Speicher[slot] = {c.on[slot], addresses[slot]};
        TAblaufProtokoll protokoll;
        AblaufStarten(copy, settings, protokoll);
        EXPECT_EQ(CsvText(ProtokollTabelle(protokoll, TColumnChoice::Captioned)), kBom + c.bytes);
    }
}

class Report : public ::testing::Test {
protected:
    // Writes the bytes unchanged into the temporary folder and returns the full path, which is
    // also how the report names the hand-in. An older file of that name is replaced.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = ::testing::TempDir() + name;
        WriteBytes(path, bytes);
        return path;
    }
};

TEST_F(Report, OneLinePerFileWithTheSummaryAndEachCase)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"Summe\"\n"
                                            "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                                            "[[fall]]\nvorher = { 950 = 0, 951 = 0 }\nnachher = { 952 = 0 }\n",
                                            "summe.aufgabe");
    // Adds 950 and 951 and stores the sum in 952, which gives 7 and 0 and passes both cases.
    const std::string richtig = File("richtig.asm", "Inhalt\r\nMOV 1\r\n950\r\nADD 1\r\n951\r\nSTO\r\n952\r\n\r\n");
    // Leaves out the addition and copies 950 to 952. That gives 3 instead of 7 in the first case
    // but the right 0 in the second, so the line shows one failed and one passed case.
    const std::string falsch = File("falsch.asm", "Inhalt\r\nMOV 1\r\n950\r\nSTO\r\n952\r\n\r\n");
    // This file is not written. The hand-in must still get its line in the report, with the load
    // error as its result, instead of ending the check for the others.
    const std::string fehlt = ::testing::TempDir() + "fehlt.asm";
    std::vector<TAbgabe> abgaben;
    for (const std::string& datei : {richtig, falsch, fehlt})
        abgaben.push_back(AbgabePruefen(datei, aufgabe));
    // A failed case shows place, expected and actual value in its own column. The literals break
    // off after \x9E because the digits 7 and 3 would otherwise be read as part of the escape.
    EXPECT_EQ(CsvText(BerichtTabelle(aufgabe, abgaben)),
              kBom + "Datei;Ergebnis;Fall 1;Fall 2;Bestanden;F\xC3\xA4lle\r\n" + richtig
                  + ";2 von 2 F\xC3\xA4llen bestanden;bestanden;bestanden;2;2\r\n" + falsch
                  + ";1 von 2 F\xC3\xA4llen bestanden;952: erwartet \xE2\x80\x9E"
                    "7\xE2\x80\x9C, erhalten \xE2\x80\x9E"
                    "3\xE2\x80\x9C;bestanden;1;2\r\n"
                  + fehlt + ";nicht geladen: Datei nicht gefunden.;;;0;0\r\n");
}

TEST_F(Report, AFileWithoutProgramLinesIsReportedAsNotLoaded)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n", "t.aufgabe");
    const TAbgabe abgabe = AbgabePruefen(File("leer.asm", "Inhalt\r\n"), aufgabe);
    EXPECT_EQ(abgabe.Ladefehler, kFixedRowsError + "."); // as the error box shows it
    EXPECT_TRUE(abgabe.Ergebnisse.empty());
}

// Every line has a field per column, whether the hand-in loaded or not,
// and names its file in UTF-8 whatever bytes the name has.
TEST_F(Report, EveryLineIsAsWideAsTheHeaderAndInUtf8)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n"
                                            "[[fall]]\nnachher = { AC = 0 }\n",
                                            "t.aufgabe");
    // A default result counts as passed, so hand-ins can be put together here without running a
    // program.
    const TFallErgebnis bestanden;
    // Built by hand, because the names hold bytes that are not valid UTF-8: a lone FC and an FF.
    // Each of them must come out as the replacement character EF BF BD, or the CSV as a whole
    // would not be valid UTF-8.
    const std::vector<TAbgabe> abgaben = {
        {"J\xFCrgen.asm", std::nullopt, {bestanden, bestanden}},
        {"fehlt\xFF.asm", "Datei nicht gefunden.", {}},
    };
    EXPECT_EQ(CsvText(BerichtTabelle(aufgabe, abgaben)),
              kBom
                  + "Datei;Ergebnis;Fall 1;Fall 2;Bestanden;F\xC3\xA4lle\r\n"
                    "J\xEF\xBF\xBDrgen.asm;2 von 2 F\xC3\xA4llen bestanden;bestanden;bestanden;2;2\r\n"
                    "fehlt\xEF\xBF\xBD.asm;nicht geladen: Datei nicht gefunden.;;;0;0\r\n");
}

// The last two columns count a hand-in's passed and checked cases as plain
// numbers, which a spreadsheet sorts and sums; the columns before stay.
TEST_F(Report, TheLastTwoColumnsCountPassedAndCheckedCases)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n"
                                            "[[fall]]\nnachher = { AC = 0 }\n[[fall]]\nnachher = { AC = 0 }\n",
                                            "t.aufgabe");
    const TFallErgebnis bestanden;
    TFallErgebnis falsch;
    // Any result other than passed would do here; it only has to keep the case out of the count in
    // Bestanden.
    falsch.Art = TFallErgebnis::TArt::Begrenzer;
    struct Case {
        const char* name;
        TAbgabe abgabe;
        std::vector<std::string> counts; // Bestanden, Fälle
    };
    // A hand-in that did not load counts 0 of 0 and not 0 of 3, since none of its cases was
    // checked.
    const Case cases[] = {
        {"all passed", {"a.asm", std::nullopt, {bestanden, bestanden, bestanden}}, {"3", "3"}},
        {"one passed", {"b.asm", std::nullopt, {falsch, bestanden, falsch}}, {"1", "3"}},
        {"none passed", {"c.asm", std::nullopt, {falsch, falsch, falsch}}, {"0", "3"}},
        {"not loaded", {"d.asm", "Datei nicht gefunden.", {}}, {"0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTextTabelle rows = BerichtTabelle(aufgabe, {c.abgabe});
        // The header and one hand-in. An ASSERT, as the lines below index both rows.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(
            rows[0],
            (std::vector<std::string>{"Datei", "Ergebnis", "Fall 1", "Fall 2", "Fall 3", "Bestanden", "F\xC3\xA4lle"}));
        // Seven columns for three cases: two in front, one per case and two counts. The check must
        // come before the next line, which steps back two fields from the end of the row.
        ASSERT_EQ(rows[1].size(), rows[0].size());
        EXPECT_EQ(std::vector<std::string>(rows[1].end() - 2, rows[1].end()), c.counts);
        EXPECT_EQ(rows[1][0], c.abgabe.Datei);
    }
}

// A FIFO without a writer would hold the check for ever; a device or a
// folder holds no program either. Checked in a child that an alarm ends.
TEST_F(Report, WhatIsNoRegularFileIsRefusedWithoutBeingWaitedFor)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n", "t.aufgabe");
    // The process number keeps test runs going on at the same time apart. mkfifo and
    // create_directory would not succeed on a name that is already taken.
    const std::string own = ::testing::TempDir() + std::to_string(::getpid());
    const std::string fifo = own + "-fifo.asm";
    const std::string folder = own + "-folder.asm";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const std::string& datei : {fifo, std::string("/dev/null"), folder}) {
        // The check runs in a child, because opening a FIFO for reading blocks until a writer
        // comes. If that happens, the alarm signal ends the child after ten seconds and the test
        // fails instead of hanging.
        const std::string fehler = InChildProcess([&] {
            ::alarm(10);
            // The placeholder makes a file that was wrongly accepted visible as a difference from
            // the expected message.
            return AbgabePruefen(datei, aufgabe).Ladefehler.value_or("(loaded)");
        });
        EXPECT_EQ(fehler, "Dateizugriff verweigert.") << datei;
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(folder);
}

// The report's path is refused when it leads to the task or a hand-in, by
// whatever name, or ends as a program or a task does.
TEST(ReportPath, OneThatWouldOverwriteWhatTheCheckReadsIsRefused)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("bericht-ziel-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string task = (dir / "summe.aufgabe").string();
    const std::string anna = (dir / "anna.asm").string();
    const std::string ben = (dir / "ben.asm").string();
    // Not written to disk, so it cannot be recognised by comparing existing files; "./carla.txt"
    // must be matched through the path itself.
    const std::string carla = (dir / "carla.txt").string(); // a hand-in that is not there
    for (const std::string& file : {task, anna, ben})
        WriteBytes(file, "x");
    // A hard link is a second name for the same file, and following links in the path does not
    // reveal it. The check has to compare the files themselves.
    fs::create_hard_link(anna, dir / "anna.csv");
    fs::create_symlink(ben, dir / "ben.csv");
    fs::create_symlink(task, dir / "summe.csv");
    // A link to its own folder, so hier/ben.asm reaches ben.asm by a different path.
    fs::create_directory_symlink(dir, dir / "hier");
    const std::string advice = "; --report braucht einen eigenen Namen wie klasse.csv";
    // Both paths stand in the message as they were passed in, not resolved, so users recognise
    // what they typed. The bytes 84 and 93 are the German quotation marks in Cp1252.
    const auto istAbgabe = [&](const std::string& bericht, const std::string& abgabe) {
        return "Der Bericht \x84" + bericht + "\x93 ist die Abgabe \x84" + abgabe + "\x93" + advice;
    };
    const auto istAufgabe = [&](const std::string& bericht) {
        return "Der Bericht \x84" + bericht + "\x93 ist die Aufgabe selbst" + advice;
    };
    const auto endung = [&](const std::string& bericht, const std::string& ending) {
        return "Der Bericht \x84" + bericht + "\x93 endet auf \x84" + ending + "\x93 wie ein Programm oder eine Aufgabe"
               + advice;
    };
    struct Case {
        std::string bericht;
        std::string fehler;
    };
    const std::string at = dir.string() + "/";
    // anna.asm and the task also have a refused ending but expect the message on the file itself,
    // so identity is checked before the ending. The ending is compared regardless of case and
    // quoted as written, as with .ASM. klasse.csv does not exist yet and is accepted.
    const Case cases[] = {
        {at + "klasse.csv", "(no error)"},
        {at + "anna.asm", istAbgabe(at + "anna.asm", anna)},
        {at + "./anna.asm", istAbgabe(at + "./anna.asm", anna)},
        {at + "hier/ben.asm", istAbgabe(at + "hier/ben.asm", ben)},
        {at + "anna.csv", istAbgabe(at + "anna.csv", anna)},      // a hard link
        {at + "ben.csv", istAbgabe(at + "ben.csv", ben)},         // a symbolic link
        {at + "./carla.txt", istAbgabe(at + "./carla.txt", carla)},
        {task, istAufgabe(task)},
        {at + "summe.csv", istAufgabe(at + "summe.csv")},
        {at + "dora.asm", endung(at + "dora.asm", ".asm")},       // the slip of a glob after --report
        {at + "klasse.ASM", endung(at + "klasse.ASM", ".ASM")},
        {at + "neu.Aufgabe", endung(at + "neu.Aufgabe", ".Aufgabe")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { BerichtZielPruefen(c.bericht, task, {anna, ben, carla}); }), c.fehler) << c.bericht;
    // remove_all deletes links without following them, so the link hier back to its own folder
    // does no harm.
    fs::remove_all(dir);
}

} // namespace
