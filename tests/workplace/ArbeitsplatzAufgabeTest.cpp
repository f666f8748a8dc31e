// The workplace's task: opened with its starting program where the table
// holds none, checked against its cases, closed; a task or starting
// program that does not load changes nothing.

#include "ArbeitsplatzFixture.h"
#include "TestSupport.h"

#include <functional>

#include <sys/stat.h>

using namespace coretest;

namespace {

// Adds the cells 950 and 951 and stores the sum in 952, the cells the task's cases set and
// examine. As it reads its operands from cells, one program serves cases with different numbers.
const std::vector<std::string> kLoesung = {"MOV 1", "950", "ADD 1", "951", "STO", "952"};

class Aufgabe : public ArbeitsplatzTest {
protected:
    // A task of two cases, with the starting program named if given.
    std::string TaskFile(const std::string& vorlage = "")
    {
        // The optional vorlage line has to come before the first [[fall]]: in TOML a key after
        // such a header belongs to that entry, not to the task.
        std::string toml = "titel = \"Summe\"\n";
        if (!vorlage.empty())
            toml += "vorlage = \"" + vorlage + "\"\n";
        // The first case fits kLoesung, as 3 + 4 = 7. The second expects 3 where 1 + 1 gives 2, so
        // a check yields one pass and one failure.
        toml += "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                "[[fall]]\nvorher = { 950 = 1, 951 = 1 }\nnachher = { 952 = 3 }\n";
        WriteBytes(PathOf("summe.aufgabe"), toml);
        return PathOf("summe.aufgabe");
    }
};

TEST_F(Aufgabe, TheStartingProgramReplacesATableWithoutProgram)
{
    ProgramFile({"MOV 0", "0"}, "start.asm");
    // Starts a run on the empty table, so that opening the task has one to forget.
    platz.SingleStep(settings);
    notices.clear();
    platz.OpenAufgabe(TaskFile("start.asm"));
    EXPECT_TRUE(platz.Pruefung().Offen());
    EXPECT_EQ(platz.Pruefung().Aufgabe().Titel, "Summe");
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"MOV 0", "0"}));
    // The task names the file without a folder; it is found beside the task file.
    EXPECT_EQ(platz.FileName(), PathOf("start.asm"));
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::KeinAblauf) << "no step back writes into the new program";
    // Replacing the program is part of opening the task, so all four parts come in one notice.
    EXPECT_EQ(notices, (std::vector<TParts>{{TPart::Aufgabe, TPart::Table, TPart::Ablauf, TPart::FileName}}));
}

TEST_F(Aufgabe, AProgramInTheTableStays)
{
    ProgramFile({"MOV 0", "0"}, "start.asm");
    // The table now holds a program, so the starting program is left unread although the task
    // names it and the file exists.
    Program(kLoesung);
    platz.OpenAufgabe(TaskFile("start.asm"));
    EXPECT_EQ(Inhalt(), kLoesung);
    EXPECT_EQ(platz.FileName(), PathOf("p.asm"));
    EXPECT_EQ(notices, std::vector<TParts>{TPart::Aufgabe});
}

TEST_F(Aufgabe, ATaskOrStartingProgramThatDoesNotLoadChangesNothing)
{
    struct Case {
        const char* name;
        // A function, so that the file is made when its case's turn comes.
        std::function<std::string()> task;
        std::string error;
    };
    const Case cases[] = {
        {"missing starting program", [this] { return TaskFile("fehlt.asm"); }, "Datei nicht gefunden"},
        {"FIFO as task", [this] {
             ::mkfifo(PathOf("fifo.aufgabe").c_str(), 0600);
             // Opening a pipe for reading waits for a writer, and none comes here. The task must
             // be refused, or the test would hang.
             return PathOf("fifo.aufgabe");
         },
         "Dateizugriff verweigert"},
        {"folder as task", [this] {
             std::filesystem::create_directory(PathOf("ordner.aufgabe"));
             return PathOf("ordner.aufgabe");
         },
         "Dateizugriff verweigert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made outside ErrorOf, so an error in preparing the file cannot pass for one of
        // OpenAufgabe.
        const std::string task = c.task();
        EXPECT_EQ(ErrorOf([&] { platz.OpenAufgabe(task); }), c.error);
        EXPECT_FALSE(platz.Pruefung().Offen());
        // The four empty rows a new workplace starts with.
        EXPECT_EQ(Inhalt(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(platz.FileName(), "");
    }
}

TEST_F(Aufgabe, TheCheckRunsOnCopiesAndCloseDropsTaskAndResults)
{
    Program(kLoesung);
    platz.CheckAgainstAufgabe();
    EXPECT_TRUE(notices.empty()) << "no task, nothing to check";

    platz.OpenAufgabe(TaskFile());
    platz.CheckAgainstAufgabe();
    ASSERT_EQ(platz.Pruefung().Ergebnisse().size(), 2u);
    EXPECT_TRUE(platz.Pruefung().Ergebnisse()[0].Bestanden());
    // The case's 1 + 1 leaves 2 in 952. The literals are split because the digit would otherwise
    // be read as part of the hex escape before it.
    EXPECT_EQ(Befund(platz.Pruefung().Ergebnisse()[1]), "952: erwartet \x84" "3\x93, erhalten \x84" "2\x93");
    // The program was run twice, once per case, yet the table keeps its text and the workplace's
    // protocol stays empty.
    EXPECT_EQ(Inhalt(), kLoesung);
    EXPECT_TRUE(platz.Protokoll().Rows().empty());

    platz.CloseAufgabe();
    EXPECT_FALSE(platz.Pruefung().Offen());
    EXPECT_TRUE(platz.Pruefung().Ergebnisse().empty());
    // One notice each for opening, checking and closing; the check without a task sent none.
    EXPECT_EQ(notices, std::vector<TParts>(3, TPart::Aufgabe));
}

} // namespace
