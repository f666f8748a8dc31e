// Runs the built kelvaro-run on program files in a temporary folder.
#include "TestFiles.h"
#include "TestSupport.h"

#include "base/VisibleText.h"
#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Phasen.h"
#include "model/table/PrgTable.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

// What one run of a child process left behind. exitCode stays -1 for a process that did not exit
// normally, a value no test here expects, so a crash fails the comparison of exit codes.
struct Outcome {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Waits up to 60 seconds for a started process and then collects its output. Both streams are read
// after the end, so a test sees them complete and not in pieces.
Outcome Finished(QProcess& process, bool merged)
{
    process.waitForFinished(60000);
    // With merged channels the error text already stands in out, so err stays empty. An exit by a
    // signal counts as a crash in Qt and has no usable exit code, hence the -1.
    return {process.readAllStandardOutput().toStdString(),
            merged ? std::string() : process.readAllStandardError().toStdString(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// Standard error joins standard output when merged, as on a terminal. The
// child work runs in the new process before kelvaro-run starts in it.
Outcome RunKelvaroRun(const std::vector<std::string>& args, bool merged = false,
                      const std::function<void()>& childWork = {})
{
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);
    // The channel mode and the modifier must be set before start(), as the child is set up from
    // them when it is launched.
    QProcess process;
    if (merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    if (childWork)
        process.setChildProcessModifier(childWork);
    process.start(KELVARO_RUN_PATH, arguments);
    return Finished(process, merged);
}

// Runs a shell line in the folder, with kelvaro-run as $0: the shell's glob
// passes a file name that is no UTF-8 as it is, which a QString would not.
Outcome RunInShell(const QString& folder, const QString& line)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // The argument after the line of "sh -c" becomes $0, so the line can call the program as "$0"
    // without its path being quoted into the shell text.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line, QStringLiteral(KELVARO_RUN_PATH)});
    return Finished(process, false);
}

// Gives each test a temporary folder of its own and the means to fill it. The program under test
// is a separate process, so files, arguments and streams are the only ways in and out.
class KelvaroRun : public ::testing::Test {
protected:
    // Writes the bytes as they are and returns the full path. A second call with the same name
    // replaces the first file, so a test that needs two programs at the same time must name them.
    std::string FileWith(const std::string& bytes, const std::string& name = "p.asm")
    {
        std::string path = PathOf(name);
        WriteBytes(path, bytes);
        return path;
    }
    std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string Folder(const std::string& name) const
    {
        // A fatal ASSERT cannot stand in a function that returns a value, so a folder that cannot
        // be made is recorded as a failure and the test goes on.
        EXPECT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(name)));
        return PathOf(name);
    }

    // Removes the folder with its files when the fixture is destroyed at the end of the test.
    QTemporaryDir dir;
};

// Program lines after the header line, CR LF after each.
std::string Program(const std::vector<std::string>& lines)
{
    // The first cell after the header line is address 900, and a command takes two cells: {"MOV
    // 0", "5"} puts the command at 900 and its operand at 901. The bytes are not converted, so
    // umlauts must be given in Windows-1252.
    std::string text = "Inhalt\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// One run of a small program: its cells, the options before the file name, and the exact text
// expected on both streams. The protocol's row 0 is the state before the first step; a row after
// it holds the step number, the address of the command, AC and three watched cells.
struct RunCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> options;
    std::string out;
    // What went wrong or, with --reason, why the run ended. An error gives exit code 1, while an
    // unknown command merely ends the run with 0.
    std::string err;
    int exitCode;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Joins the temporary folder with the parameter, so that one test body serves the whole table of
// cases below.
class RunFile : public KelvaroRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunFile, PrintsTheProtocolAndTheError)
{
    const RunCase& c = GetParam();
    // The options come first and the program file last, the order shown in the usage text.
    std::vector<std::string> args = c.options;
    args.push_back(FileWith(Program(c.lines)));
    Outcome outcome = RunKelvaroRun(args);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
}

// The caption line of a run without --watch: the three watch columns are there but empty, which is
// why the tabs remain.
const std::string kCaptions = "Schritt\tBZ\tAC\t\t\t\n";

// In the first case STO at 904 stores 8 in 950, beyond the last row of the file, and the run ends
// at 906. In the JMP case the list index is the address less 899, so 898 gives the -1 of the
// message; the jump itself still prints row 1, because the error comes with the next fetch. The
// bytes 0x81 and 0x9D stand for no character in Windows-1252 and show as codes, while 0x84 becomes
// a quotation mark. "\xBC" "berschreitet" is split because b and e would continue the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Programs, RunFile,
    ::testing::Values(
        RunCase{"StopsPastTheLastRow",
                {"MOV 0", "5", "ADD 0", "3", "STO", "950"},
                {"--watch", "950"},
                "Schritt\tBZ\tAC\t950\t\t\n0\t\t0\t\t\t\n1\t900\t5\t\t\t\n2\t902\t8\t\t\t\n3\t904\t8\t8\t\t\n",
                "",
                0},
        RunCase{"WatchesInOrderWithCellTextsInUtf8",
                {"MOV 1", "903", "", "Z\xE4hler", "-7"},
                {"--watch", "904", "--watch", "903", "--watch", "999"},
                "Schritt\tBZ\tAC\t904\t903\t999\n0\t\t0\t-7\tZ\xC3\xA4hler\t\n",
                "'Z\xC3\xA4hler' ist kein g\xC3\xBCltiger Integerwert.\n",
                1},
        RunCase{"ErrorAfterSomeStepsKeepsTheirRows",
                {"MOV 0", "6", "DIV 0", "0"},
                {},
                kCaptions + "0\t\t0\t\t\t\n1\t900\t6\t\t\t\n",
                "Division durch Null.\n",
                1},
        RunCase{"ReasonFollowsTheProtocol",
                {"MOV 0", "5", "adx 0", "1"},
                {"--reason"},
                kCaptions + "0\t\t0\t\t\t\n1\t900\t5\t\t\t\n2\t902\t5\t\t\t\n",
                "Ende nach 2 Schritten: unbekannter Befehl \"ADX 0\" bei HS 902\n",
                0},
        RunCase{"ReasonAfterAnErrorIsTheErrorOnce",
                {"MOV 0", "6", "DIV 0", "0"},
                {"--reason"},
                kCaptions + "0\t\t0\t\t\t\n1\t900\t6\t\t\t\n",
                "Division durch Null.\n",
                1},
        RunCase{"LongQuoteIsCutAsInTheBox",
                {"MOV 0", std::string(300, '7')},
                {},
                kCaptions + "0\t\t0\t\t\t\n",
                "'" + std::string(200, '7') + "\xE2\x80\xA6' ist kein g\xC3\xBCltiger Integerwert.\n",
                1},
        RunCase{"NulByteOfTheMessageIsShownVisibly",
                {"MOV 0", std::string("5\0x", 3)},
                {},
                kCaptions + "0\t\t0\t\t\t\n",
                "'5\\x00x' ist kein g\xC3\xBCltiger Integerwert.\n",
                1},
        // A pupil's cell can add no field or line and send no escape
        // sequence to the terminal: its controls show as their codes.
        RunCase{"ControlsOfAWatchedCellShowAsTheirCodes",
                {"MOV 0", "1", "", "a\tb\x1B[2K\x7F\x81\x9D\x84"},
                {"--watch", "903"},
                "Schritt\tBZ\tAC\t903\t\t\n0\t\t0\ta\\x09b\\x1B[2K\\x7F\\x81\\x9D\xE2\x80\x9E\t\t\n"
                "1\t900\t1\ta\\x09b\\x1B[2K\\x7F\\x81\\x9D\xE2\x80\x9E\t\t\n",
                "",
                0},
        RunCase{"ErrorQuotingACellShowsItsControls",
                {"MOV 0", "\x1B[1A\x1B[2K"},
                {},
                kCaptions + "0\t\t0\t\t\t\n",
                "'\\x1B[1A\\x1B[2K' ist kein g\xC3\xBCltiger Integerwert.\n",
                1},
        RunCase{"ReasonShowsTheControlsOfTheCommand",
                {"MOV 0", "5", "x\x1B[0m"},
                {"--reason"},
                kCaptions + "0\t\t0\t\t\t\n1\t900\t5\t\t\t\n2\t902\t5\t\t\t\n",
                "Ende nach 2 Schritten: unbekannter Befehl \"X\\x1B[0M\" bei HS 902\n",
                0},
        RunCase{"MessageEndingInAParenthesisGetsNoPeriod",
                {"JMP", "898"},
                {},
                kCaptions + "0\t\t0\t\t\t\n1\t900\t0\t\t\t\n",
                "Listenindex \xC3\xBC" "berschreitet das Maximum (-1)\n",
                1}),
    [](const auto& info) { return std::string(info.param.name); });

// With both streams in one pipe their order is visible. Rows left in a buffer while the error goes
// out directly would appear after it, so this holds the program to writing its rows first.
TEST_F(KelvaroRun, ErrorFollowsTheRowsPrintedBeforeIt)
{
    Outcome outcome = RunKelvaroRun({FileWith(Program({"MOV 0", "6", "DIV 0", "0"}))}, true);
    EXPECT_EQ(outcome.out, kCaptions + "0\t\t0\t\t\t\n1\t900\t6\t\t\t\nDivision durch Null.\n");
}

// Counts line ends, so a last line without one is not counted.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(KelvaroRun, LimitStopsTheEndlessLoop)
{
    // The program jumps to itself and would run forever without a limit.
    std::string path = FileWith(Program({"JMP", "900"}));
    Outcome limited = RunKelvaroRun({"--limit", "50", path});
    // The caption line and row 0 come on top of one row for each of the 50 steps.
    EXPECT_EQ(LineCount(limited.out), 2 + 50);
    EXPECT_EQ(limited.exitCode, 0);
    EXPECT_TRUE(limited.out.ends_with("\n50\t900\t0\t\t\t\n"));

    Outcome unlimited = RunKelvaroRun({path});
    // Without --limit the run still ends, after 16000 steps.
    EXPECT_EQ(LineCount(unlimited.out), 2 + 16000);
    EXPECT_EQ(unlimited.exitCode, 0);

    // Both ends give exit code 0, so the reason is what tells the chosen limit from the built-in
    // one.
    EXPECT_EQ(RunKelvaroRun({"--reason", "--limit", "50", path}).err, "Ende nach 50 Schritten: Begrenzer: 50 Schritte\n");
    EXPECT_EQ(RunKelvaroRun({"--reason", path}).err, "Ende nach 16000 Schritten: 16000 Schritte erreicht\n");
}

// The lines --phasen prints for the cells, from the core's phases of each
// step, controls shown; the error of the step that raised one, "(no error)" for none.
std::string CorePhasen(const std::vector<std::string>& cells, std::string& error)
{
    // Builds the expectation in this process with the same core, so that the tests compare the
    // program's printing and order of calls and need not spell out a line for every phase.
    TPrgTable table;
    coretest::LoadCells(table, cells);
    TAblaufProtokoll protokoll;
    TAblauf ablauf(table, protokoll);
    ablauf.Start(TAblaufSettings());
    std::string lines = "Schritt\tPhase\tVorgang\n";
    // The text coretest::ErrorOf gives when nothing was thrown, so the loop can compare against
    // it.
    error = "(no error)";
    while (ablauf.IsRunning() && error == "(no error)") {
        std::vector<TPhase> phases;
        // The phases are taken before Step(), because they describe the step from the AC, BZ and
        // cells it starts with; afterwards these have changed.
        const std::string failed = coretest::ErrorOf([&] { SchrittPhasen(table, ablauf.AC(), ablauf.BZ(), phases); });
        // When a step fails, the phase reached last is the one that failed and gets the message
        // added. The phases before it stay in the list and are printed as usual.
        if (failed != "(no error)")
            PhaseFehlgeschlagen(phases.back(), failed);
        // Schritte() counts finished steps and this one has not run yet, hence the + 1: the first
        // step is printed as 1.
        for (const TPhase& phase : phases)
            lines += std::to_string(ablauf.Schritte() + 1) + "\t" + std::string(PhasenName(phase.Art)) + "\t" + VisibleUtf8(phase.Satz) + "\n";
        // Runs the step itself. Its error goes to the caller and ends the loop, so no phases
        // follow a failed step.
        error = coretest::ErrorOf([&] { ablauf.Step(); });
    }
    return lines;
}

TEST_F(KelvaroRun, PhasenPrintsTheCoresPhasesOfEveryStep)
{
    // MOV 1 loads 3 from 920 and STO keeps it in 921. SUB 0, CJP and JMP then count AC down: steps
    // 4 to 6 leave 2, steps 7 to 9 leave 1, and in step 11 CJP jumps to 912 with AC 0. Step 12
    // adds the 3 from 921, so the CJP of step 13 at 914 does not jump.
    const std::vector<std::string> cells{"MOV 1", "920", "STO",  "921",   "SET 1", "922", "SUB 0", "1", "CJP",
                                         "912",   "JMP", "906",  "ADD 1", "921",   "CJP", "900",   "",  "",
                                         "",      "",    "3"};
    std::string error;
    const std::string expected = CorePhasen(cells, error);
    // Makes sure that the program ran to its end, as an early error would shorten both sides alike
    // and the comparison would still hold.
    EXPECT_EQ(error, "(no error)");
    Outcome outcome = RunKelvaroRun({"--phasen", FileWith(Program(cells))});
    EXPECT_EQ(outcome.out, expected);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.exitCode, 0);
    // The expected text comes from the same core as the output, so a change of wording would pass
    // unseen. This one line is spelled out to pin it: step 13 goes on from 914 to 916.
    EXPECT_NE(outcome.out.find("\n13\tBZ setzen\tBZ setzen: 914 + 2 = 916 → BZ\n"), std::string::npos);
}

TEST_F(KelvaroRun, PhasenEndAtTheFailedPhaseAndTheError)
{
    struct Case {
        std::vector<std::string> cells;
        std::string lastLine;
        std::string err;
    };
    // The failures fall in different phases: the division while executing, ADD 1 while fetching
    // the value from address 5 (5 - 899 = -894), and JMP while fetching an operand that is no
    // number. The phase line carries the message without a period; standard error adds one unless
    // the message ends in a parenthesis.
    const Case cases[] = {
        {{"MOV 0", "6", "DIV 0", "0"}, "2\tAusführen\tAusführen: Rechenwerk 6 : 0 – Division durch Null\n",
         "Division durch Null.\n"},
        {{"ADD 1", "5"}, "1\tWert holen\tWert holen: 5 → Adressbus – Listenindex überschreitet das Maximum (-894)\n",
         "Listenindex überschreitet das Maximum (-894)\n"},
        {{"JMP", "x\x1B"},
         "1\tOperand holen\tOperand holen: BZ + 1 = 901 → Adressbus; HS 901 → Datenbus: „x\\x1B“ – 'x\\x1B' ist kein "
         "gültiger Integerwert\n",
         "'x\\x1B' ist kein gültiger Integerwert.\n"},
    };
    for (const Case& c : cases) {
        std::string error;
        Outcome outcome = RunKelvaroRun({"--phasen", FileWith(Program(c.cells))});
        // Compares the whole output first; the last line is then checked literally, since
        // CorePhasen would follow a change in the core.
        EXPECT_EQ(outcome.out, CorePhasen(c.cells, error));
        EXPECT_TRUE(outcome.out.ends_with(c.lastLine)) << outcome.out;
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.exitCode, 1);
    }
}

TEST_F(KelvaroRun, PhasenKeepTheLimitTheEndRulesAndTheSave)
{
    std::string loop = FileWith(Program({"JMP", "900"}));
    Outcome limited = RunKelvaroRun({"--phasen", "--limit", "50", "--reason", loop});
    // One caption line and four phases for each JMP. Unlike the protocol there is no row 0.
    EXPECT_EQ(LineCount(limited.out), 1 + 4 * 50);
    EXPECT_TRUE(limited.out.ends_with("\n50\tBZ setzen\tBZ setzen: Sprungziel 900 → BZ\n"));
    EXPECT_EQ(limited.err, "Ende nach 50 Schritten: Begrenzer: 50 Schritte\n");
    EXPECT_EQ(LineCount(RunKelvaroRun({"--phasen", loop}).out), 1 + 4 * 16000);

    // This writes p.asm again, so the path in loop now leads to this program. The last check below
    // uses it merely as an argument of a refused call.
    Outcome unknown = RunKelvaroRun({"--phasen", FileWith(Program({"a\tb"}))});
    EXPECT_EQ(unknown.out, "Schritt\tPhase\tVorgang\n"
                           "1\tBefehl holen\tBefehl holen: BZ 900 → Adressbus; HS 900 → Datenbus: „a\\x09b“ → Befehlsregister\n"
                           "1\tBefehl entschlüsseln\tBefehl entschlüsseln: „a\\x09b“ ist kein Befehl, der Ablauf endet\n");
    // An unknown command ends the run but is no error, just as without --phasen.
    EXPECT_EQ(unknown.exitCode, 0);

    std::string saved = PathOf("saved.asm");
    // STO writes to 903, its own operand cell, so the saved file shows 42 there in place of 903.
    // That proves that the steps really ran on the table and were not just described.
    EXPECT_EQ(RunKelvaroRun({"--phasen", "--save", saved, FileWith(Program({"MOV 0", "42", "STO", "903", "", ""}), "in.asm")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(saved), Program({"MOV 0", "42", "STO", "42", "", ""}));

    // The two output formats exclude each other: the call is refused with the usage and exit code
    // 2 before anything is printed.
    Outcome refused = RunKelvaroRun({"--phasen", "--csv", loop});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with("kelvaro-run: --phasen does not go with --csv\nusage: ")) << refused.err;
}

TEST_F(KelvaroRun, CheckPrintsOneNoticePerUnknownCommand)
{
    // The commands stand at 900, 902, 904 and 906. HALT and SET 2 are unknown and reported with
    // their addresses; the operands between them, such as the 1 at 901, are not taken for
    // commands.
    Outcome unknown = RunKelvaroRun({"--check", FileWith(Program({"MOV 0", "1", "HALT", "", "JMP", "900", "SET 2"}))});
    EXPECT_EQ(unknown.out, "Unbekannter Befehl in HS 902\nUnbekannter Befehl in HS 906\n");
    // Notices are the result of the check and not a failure, so the exit code stays 0.
    EXPECT_EQ(unknown.exitCode, 0);

    Outcome clean = RunKelvaroRun({"--check", FileWith(Program({"MOV 0", "1"}))});
    EXPECT_EQ(clean.out, "keine unbekannten Befehle\n");
    EXPECT_EQ(clean.err, "");
}

TEST_F(KelvaroRun, SaveWritesTheTableAsTheRunLeftIt)
{
    // The input gets a name of its own, so that the bytes read back can only come from --save.
    std::string saved = PathOf("saved.asm");
    // STO overwrites its own operand at 903 with 42; the two empty cells at the end must survive
    // the saving.
    Outcome outcome = RunKelvaroRun({"--save", saved, FileWith(Program({"MOV 0", "42", "STO", "903", "", ""}), "in.asm")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(ReadBytes(saved), Program({"MOV 0", "42", "STO", "42", "", ""}));
}

TEST_F(KelvaroRun, LoadAndSaveErrors)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The empty file lacks even the header line, which is why it fails to load where the missing
    // file is not found. The folder "no" is not created, so saving fails after a run that went
    // well. The umlaut in that path must come back in the message as UTF-8.
    const Case cases[] = {
        {{PathOf("missing.asm")}, "Datei nicht gefunden.\n"},
        {{FileWith("", "empty.asm")}, "Die Anzahl fester Zeilen mu\xC3\x9F kleiner als die Zeilenanzahl sein.\n"},
        {{"--save", PathOf("no/r\xC3\xA4tsel.asm"), FileWith(Program({""}), "ok.asm")},
         "Datei " + PathOf("no/r\xC3\xA4tsel.asm") + " kann nicht erstellt werden.\n"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunKelvaroRun(c.args);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.exitCode, 1);
    }
    // A file that does not load leaves standard output empty, without even the caption line.
    EXPECT_EQ(RunKelvaroRun({PathOf("missing.asm")}).out, "");
}

TEST_F(KelvaroRun, CsvPrintsTheProtocolForSpreadsheets)
{
    Outcome outcome = RunKelvaroRun({"--csv", "--watch", "903", FileWith(Program({"MOV 0", "-2", "STO", "903"}))});
    EXPECT_EQ(outcome.exitCode, 0);
    // Begins with the UTF-8 byte order mark and ends its lines with CR LF. The watched cell 903 is
    // the operand of STO: it shows 903 until step 2 stores -2 there.
    EXPECT_EQ(outcome.out, "\xEF\xBB\xBFSchritt;BZ;AC;903;;\r\n0;;0;903;;\r\n1;900;-2;903;;\r\n2;902;-2;-2;;\r\n");
}

// 952 := [950] + [951]; the task has two cases.
const char* const kSumTask = "titel = \"Summe\"\nschritte = 50\n"
                             "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                             "[[fall]]\nvorher = { 950 = 5, 951 = 0 }\nnachher = { 952 = 5 }\n";

TEST_F(KelvaroRun, TaskChecksEveryFileAndGoesOnAfterOneThatDoesNotLoad)
{
    const std::string task = FileWith(kSumTask, "summe.aufgabe");
    const std::string right = FileWith(Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}), "anna.asm");
    const std::string wrong = FileWith(Program({"MOV 1", "951", "STO", "952"}), "ben.asm");
    // This file is not written, and it stands between the two others below, so the test sees that
    // the check goes on after it.
    const std::string missing = PathOf("carla.asm");
    const std::string report = PathOf("klasse.csv");
    // The report option follows the hand-ins, so options must also be accepted after file names.
    Outcome outcome = RunKelvaroRun({"--task", task, right, missing, wrong, "--report", report});
    // The code is 1 because one file did not load. Failed cases alone would leave it at 0, as
    // TaskExitCodes shows.
    EXPECT_EQ(outcome.exitCode, 1);
    // ben.asm copies 951 instead of adding, so it gives 4 for 3 + 4 and 0 for 5 + 0. The literals
    // are split before digits such as "7", which would otherwise continue the hex escape.
    EXPECT_EQ(outcome.out, right + ": Fall 1: bestanden\n" + right + ": Fall 2: bestanden\n" + right
                               + ": 2 von 2 F\xC3\xA4llen bestanden\n" + missing
                               + ": nicht geladen: Datei nicht gefunden.\n" + wrong
                               + ": Fall 1 (950 = 3, 951 = 4): 952: erwartet \xE2\x80\x9E" "7\xE2\x80\x9C, erhalten \xE2\x80\x9E" "4\xE2\x80\x9C\n"
                               + wrong + ": Fall 2 (950 = 5, 951 = 0): 952: erwartet \xE2\x80\x9E" "5\xE2\x80\x9C, erhalten \xE2\x80\x9E" "0\xE2\x80\x9C\n"
                               + wrong + ": 0 von 2 F\xC3\xA4llen bestanden\n");
    EXPECT_EQ(outcome.err, "");
    // Read in binary, so that the byte order mark and CR LF are compared as they were written.
    std::ifstream in(report, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // One row per hand-in with a column for each case. The file that did not load keeps the same
    // number of columns: its cases are empty and both counts are 0.
    EXPECT_EQ(bytes,
              "\xEF\xBB\xBF"
              "Datei;Ergebnis;Fall 1;Fall 2;Bestanden;F\xC3\xA4lle\r\n"
                  + right + ";2 von 2 F\xC3\xA4llen bestanden;bestanden;bestanden;2;2\r\n" + missing
                  + ";nicht geladen: Datei nicht gefunden.;;;0;0\r\n" + wrong
                  + ";0 von 2 F\xC3\xA4llen bestanden;952: erwartet \xE2\x80\x9E"
                    "7\xE2\x80\x9C, erhalten \xE2\x80\x9E"
                    "4\xE2\x80\x9C;952: erwartet \xE2\x80\x9E"
                    "5\xE2\x80\x9C, erhalten \xE2\x80\x9E"
                    "0\xE2\x80\x9C;0;2\r\n");
}

// A learning platform reads the check as JSON: a real parser must take it,
// with names and cell texts that hold quotes, controls and no UTF-8.
TEST_F(KelvaroRun, TaskJsonIsOneObjectAParserReads)
{
    // The first 16 characters of kSumTask are its title line with the line end; they are replaced
    // by a title that holds quotes. A change of that line needs another number here.
    const std::string task = FileWith("titel = \"Summe \\\"zwei\\\"\"\n" + std::string(kSumTask).substr(16), "summe.aufgabe");
    const std::string right = FileWith(Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}), "anna.asm");
    // MOV 0 takes this text as its number and fails, so both cases end in an error that quotes a
    // quotation mark, a control character and a backslash, the characters JSON must escape.
    const std::string forged = FileWith(Program({"MOV 0", "\"\x01\\", "STO", "952"}), "b\nx\xFF.asm");
    const std::string missing = PathOf("carla.asm");
    Outcome outcome = RunKelvaroRun({"--task", task, "--json", right, forged, missing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
    // Fatal, because the checks below would read from an empty document and hide the parser's
    // message.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << outcome.out;
    EXPECT_EQ(json["aufgabe"].toString(), "Summe \"zwei\"");
    const QJsonArray abgaben = json["abgaben"].toArray();
    // Also fatal, as the entries are reached by index from here on.
    ASSERT_EQ(abgaben.size(), 3);
    EXPECT_EQ(abgaben[0]["datei"].toString().toStdString(), right);
    EXPECT_TRUE(abgaben[0]["geladen"].toBool());
    EXPECT_EQ(abgaben[0]["bestanden"].toInt(), 2);
    EXPECT_EQ(abgaben[0]["faelle"].toInt(), 2);
    // A passed case has no message at all, not an empty one.
    EXPECT_FALSE(abgaben[0]["ergebnisse"][0].toObject().contains("meldung"));
    EXPECT_EQ(abgaben[1]["datei"].toString().toStdString(), PathOf("b\nx\xEF\xBF\xBD.asm"));
    EXPECT_EQ(abgaben[1]["bestanden"].toInt(), 0);
    // Index 1 is the second case; its "fall" is 2, since cases are numbered from 1 as in the text
    // output.
    const QJsonObject fall2 = abgaben[1]["ergebnisse"][1].toObject();
    EXPECT_EQ(fall2["fall"].toInt(), 2);
    EXPECT_FALSE(fall2["bestanden"].toBool());
    // The inputs are strings although the task file gives numbers.
    EXPECT_EQ(fall2["eingaben"].toObject(), (QJsonObject{{"950", "5"}, {"951", "0"}}));
    // The parser has undone the escapes, so the control character is compared here in its raw
    // form.
    EXPECT_EQ(fall2["meldung"].toString(), "Fehler: '\"\x01\\' ist kein g\xC3\xBCltiger Integerwert.");
    EXPECT_FALSE(abgaben[2]["geladen"].toBool());
    EXPECT_EQ(abgaben[2]["meldung"].toString(), "Datei nicht gefunden.");
    // A hand-in that did not load counts no cases, the same as in the CSV report.
    EXPECT_EQ(abgaben[2]["faelle"].toInt(), 0);
    // Controls stand escaped, never raw, so one line of the output is one line of JSON.
    EXPECT_EQ(outcome.out.find('\x01'), std::string::npos);
    // The parser would accept other spellings of the data, so the escape itself is looked for in
    // the raw output.
    EXPECT_NE(outcome.out.find("\\u0001"), std::string::npos);
}

// Random cases drawn from the task file: the same on every run, others
// with --seed, and a failed one names its inputs.
TEST_F(KelvaroRun, TaskRandomCasesAreTheSameOnEveryRun)
{
    // The model solution must exist before the task is run. The task names it without a folder,
    // and both files lie in the same one.
    FileWith(Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}), "muster.asm");
    const std::string task = FileWith("titel = \"Summe\"\nloesung = \"muster.asm\"\n"
                                      "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                                      "[zufall]\nanzahl = 5\nvorher = { 950 = [-9, 9], 951 = [-9, 9] }\nvergleich = [\"952\"]\n",
                                      "summe.aufgabe");
    // Stores 7 whatever the inputs are. It passes the fixed case 3 + 4 and fails on random ones,
    // and a failed case prints the drawn inputs that the comparisons below rely on.
    const std::string fest = FileWith(Program({"MOV 0", "7", "STO", "952"}), "fest.asm");
    const Outcome first = RunKelvaroRun({"--task", task, fest});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, RunKelvaroRun({"--task", task, fest}).out);
    // Without --seed the seed comes from the task file, so the first two runs agree; another seed
    // must change the printed inputs.
    EXPECT_NE(first.out, RunKelvaroRun({"--task", task, "--seed", "1", fest}).out);
    EXPECT_NE(first.out.find(fest + ": Fall 1: bestanden\n"), std::string::npos) << first.out;
    // Case 2 is the first random one after the single fixed case. It shows its inputs only when it
    // fails, so its draws must not add up to 7; editing the task text can change them.
    EXPECT_NE(first.out.find(fest + ": Fall 2 (950 = "), std::string::npos) << first.out;
    // Here fest.asm is the model solution and gives 7 where the fixed case expects 1. The task
    // itself is then faulty, and no hand-in is judged.
    const Outcome faulty = RunKelvaroRun({"--task", FileWith("titel = \"t\"\nloesung = \"fest.asm\"\n"
                                                             "[[fall]]\nvorher = { 950 = 1 }\nnachher = { 952 = 1 }\n",
                                                             "t.aufgabe"),
                                          fest});
    EXPECT_EQ(faulty.exitCode, 2);
    EXPECT_EQ(faulty.err, "kelvaro-run: t.aufgabe, die loesung besteht Fall 1 (950 = 1) nicht: 952: erwartet \xE2\x80\x9E"
                          "1\xE2\x80\x9C, erhalten \xE2\x80\x9E" "7\xE2\x80\x9C.\n");
}

// The wrapper a learning platform calls: a grade from 0 to 100 for one
// hand-in, then the failed cases; a faulty task is no grade.
TEST_F(KelvaroRun, NoteScriptGradesOneHandIn)
{
    const std::string task = FileWith(kSumTask, "summe.aufgabe");
    // Runs the script with the task, the hand-in and the path of kelvaro-run. The processes
    // already run while the table below is built.
    const auto note = [&](const std::string& task, const std::string& handIn) {
        QProcess process;
        process.start(QStringLiteral("python3"), {QStringLiteral(KELVARO_NOTE_SCRIPT), QString::fromStdString(task),
                                                  QString::fromStdString(handIn), QStringLiteral(KELVARO_RUN_PATH)});
        return Finished(process, false);
    };
    const std::string right = FileWith(Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}), "anna.asm");
    // Copies 950 to 952: 3 instead of 7 in the first case, but 5 + 0 = 5 is right in the second,
    // so one of two passes and the grade is 50.
    const std::string half = FileWith(Program({"MOV 1", "950", "STO", "952"}), "ben.asm");
    struct Case {
        const char* name;
        Outcome outcome;
        int exitCode;
        std::string out;
    };
    // A hand-in that does not load is graded 0 with exit code 0. A faulty task gives exit code 2
    // and no output, so it cannot be mistaken for a grade of 0.
    const Case cases[] = {
        {"all passed", note(task, right), 0, "100\n"},
        {"half passed", note(task, half), 0,
         "50\nFall 1 (950 = 3, 951 = 4): 952: erwartet \xE2\x80\x9E" "7\xE2\x80\x9C, erhalten \xE2\x80\x9E" "3\xE2\x80\x9C\n"},
        {"not loaded", note(task, PathOf("carla.asm")), 0, "0\nnicht geladen: Datei nicht gefunden.\n"},
        {"faulty task", note(FileWith("titel = 3\n", "bad.aufgabe"), right), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script's standard error is shown on failure, as a missing python3 or an exception
        // would be explained there.
        EXPECT_EQ(c.outcome.exitCode, c.exitCode) << c.outcome.err;
        EXPECT_EQ(c.outcome.out, c.out);
    }
}

TEST_F(KelvaroRun, TaskExitCodes)
{
    const std::string task = FileWith(kSumTask, "summe.aufgabe");
    // Copies 951, so both cases fail. The first row of the table below needs that to show that
    // failed cases do not change the exit code.
    const std::string program = FileWith(Program({"MOV 1", "951", "STO", "952"}));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // A task that cannot be used gives 2, since nothing was checked. A report that cannot be
    // written gives 1, although the check itself ran. The folder shows that opening a task is not
    // enough: reading it must succeed too.
    const Case cases[] = {
        {"checked, whatever the results", {"--task", task, program, program}, 0, ""},
        {"bad task file", {"--task", FileWith("titel = 3\n", "bad.aufgabe"), program}, 2,
         "kelvaro-run: bad.aufgabe, Zeile 1: \xE2\x80\x9Etitel\xE2\x80\x9C muss ein Text in Anf\xC3\xBChrungszeichen sein.\n"},
        {"missing task file", {"--task", PathOf("none.aufgabe"), program}, 2,
         "kelvaro-run: Die Aufgabe " + PathOf("none.aufgabe") + " kann nicht gelesen werden: Datei nicht gefunden.\n"},
        {"folder as task file", {"--task", Folder("aufgaben"), program}, 2,
         "kelvaro-run: Die Aufgabe " + PathOf("aufgaben") + " kann nicht gelesen werden: E/A-Fehler 21.\n"},
        {"report not writable", {"--task", task, program, "--report", PathOf("no/k.csv")}, 1,
         "kelvaro-run: Datei " + PathOf("no/k.csv") + " kann nicht erstellt werden.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = RunKelvaroRun(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// A pupil's cell text cannot make a failed case read "bestanden", nor a
// file name forge a line; a name that is no UTF-8 is made UTF-8.
TEST_F(KelvaroRun, TaskLinesShowControlsOfCellsAndFileNames)
{
    // Written under plain names, because the shell line below runs in the folder and names the
    // files without a path.
    FileWith(kSumTask, "summe.aufgabe");
    // 53 cells run from 900 to 952, so the last one is the cell the task compares.
    std::vector<std::string> forging(53, "");
    forging.back() = "\x1B[1A\x1B[2Kbestanden"; // 952, which the empty 900 leaves as it is
    FileWith(Program(forging), "forged.asm");
    // The path goes to WriteBytes directly: PathOf would pass it through a QString, which replaces
    // the byte 0xFF.
    WriteBytes(dir.path().toStdString() + "/ben\nx\xFF.asm", Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}));
    // ben* matches the name with its line break and its byte 0xFF. With exec the program takes the
    // shell's place, so the exit code is its own.
    Outcome outcome = RunInShell(dir.path(), QStringLiteral("exec \"$0\" --task summe.aufgabe forged.asm ben* --report k.csv"));
    const std::string received = "erhalten \xE2\x80\x9E\\x1B[1A\\x1B[2Kbestanden\xE2\x80\x9C\n";
    const std::string ben = "ben\\x0Ax\xEF\xBF\xBD.asm: ";
    EXPECT_EQ(outcome.out, "forged.asm: Fall 1 (950 = 3, 951 = 4): 952: erwartet \xE2\x80\x9E" "7\xE2\x80\x9C, " + received
                               + "forged.asm: Fall 2 (950 = 5, 951 = 0): 952: erwartet \xE2\x80\x9E" "5\xE2\x80\x9C, " + received
                               + "forged.asm: 0 von 2 F\xC3\xA4llen bestanden\n"
                               + ben + "Fall 1: bestanden\n" + ben + "Fall 2: bestanden\n"
                               + ben + "2 von 2 F\xC3\xA4llen bestanden\n");
    // All files loaded, so failed cases still leave the code at 0.
    EXPECT_EQ(outcome.exitCode, 0);
    // The report keeps the line break of the name as it is inside a quoted field, where the
    // printed lines show it as \x0A. The byte that is no UTF-8 becomes the replacement character
    // in both.
    EXPECT_TRUE(
        ReadBytes(PathOf("k.csv"))
            .ends_with("\"ben\nx\xEF\xBF\xBD.asm\";2 von 2 F\xC3\xA4llen bestanden;bestanden;bestanden;2;2\r\n"))
        << ReadBytes(PathOf("k.csv"));
}

// A FIFO without a writer, a device or a folder among the hand-ins is not
// waited for: it does not load, and the check goes on.
TEST_F(KelvaroRun, TaskRefusesWhatIsNoRegularFileAndGoesOn)
{
    const std::string task = FileWith(kSumTask, "summe.aufgabe");
    const std::string fifo = PathOf("fifo.asm");
    // Opening a FIFO for reading normally blocks until a writer opens it, and none does here.
    // Without a check of the file type the run would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = PathOf("folder.asm");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const std::string right = FileWith(Program({"MOV 1", "950", "ADD 1", "951", "STO", "952"}), "anna.asm");
    // The good file stands last, so its lines prove that the check got past the three others.
    Outcome outcome = RunKelvaroRun({"--task", task, fifo, "/dev/null", folder, right});
    // The FIFO, the device and the folder get the same message, and the line of results for a
    // loaded file follows unchanged.
    EXPECT_EQ(outcome.out, fifo + ": nicht geladen: Dateizugriff verweigert.\n"
                               "/dev/null: nicht geladen: Dateizugriff verweigert.\n"
                               + folder + ": nicht geladen: Dateizugriff verweigert.\n"
                               + right + ": Fall 1: bestanden\n" + right + ": Fall 2: bestanden\n"
                               + right + ": 2 von 2 F\xC3\xA4llen bestanden\n");
    EXPECT_EQ(outcome.exitCode, 1);
}

// A report path that would overwrite the task or a hand-in checks and
// writes nothing: one German line and exit code 2.
TEST_F(KelvaroRun, TaskRefusesAReportPathThatWouldOverwriteWhatItReads)
{
    const std::string task = FileWith(kSumTask, "summe.aufgabe");
    const std::string anna = FileWith(Program({"MOV 1", "950"}), "anna.asm");
    const std::string ben = FileWith(Program({"MOV 1", "951"}), "ben.asm");
    const std::string linked = PathOf("anna.csv");
    // A hard link is the same file under another name. Neither its path nor its ending gives it
    // away, so the program has to compare the files themselves.
    ASSERT_EQ(::link(anna.c_str(), linked.c_str()), 0);
    const std::string advice = "; --report braucht einen eigenen Namen wie klasse.csv.\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    // In the first case --report takes anna.asm as its value and leaves ben.asm as the sole
    // hand-in, so anna.asm is caught by its ending. The hard link is caught as a hand-in, and the
    // task is recognised as itself before its ending is looked at.
    const Case cases[] = {
        {"the shell's glob after --report", {"--task", task, "--report", anna, ben},
         "kelvaro-run: Der Bericht \xE2\x80\x9E" + anna + "\xE2\x80\x9C endet auf \xE2\x80\x9E.asm\xE2\x80\x9C wie ein "
         "Programm oder eine Aufgabe" + advice},
        {"a hard link to a hand-in", {"--task", task, anna, ben, "--report", linked},
         "kelvaro-run: Der Bericht \xE2\x80\x9E" + linked + "\xE2\x80\x9C ist die Abgabe \xE2\x80\x9E" + anna
             + "\xE2\x80\x9C" + advice},
        {"the task", {"--task", task, anna, "--report", task},
         "kelvaro-run: Der Bericht \xE2\x80\x9E" + task + "\xE2\x80\x9C ist die Aufgabe selbst" + advice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = RunKelvaroRun(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, c.err);
        // Not a single result is printed, so the paths are compared before the check begins.
        EXPECT_EQ(outcome.out, "");
        // The files must be unchanged byte for byte; an output opened too early would already have
        // emptied them.
        EXPECT_EQ(ReadBytes(anna), Program({"MOV 1", "950"}));
        EXPECT_EQ(ReadBytes(ben), Program({"MOV 1", "951"}));
        EXPECT_EQ(ReadBytes(task), kSumTask);
    }
}

// The protocol is the result: a standard output that does not take it is
// a failure, reported on standard error.
TEST_F(KelvaroRun, UnwritableStandardOutputFails)
{
    // The endless loop prints 16000 rows, far more than the 100 bytes allowed below, so the write
    // is certain to fail.
    const std::string program = FileWith(Program({"JMP", "900"}));
    const std::string output = PathOf("out.txt");
    // The child work changes the new process alone; the test's own standard output is untouched.
    const struct {
        const char* name;
        std::function<void()> childWork;
    } cases[] = {
        {"Closed", [] { ::close(STDOUT_FILENO); }},
        {"Full", [&output] {
             // A file that takes 100 bytes only, as on a full disk.
             ::signal(SIGXFSZ, SIG_IGN);
             // Both the soft and the hard limit. Past it a write raises SIGXFSZ, which would end
             // the process; ignored above, and still ignored in the program started afterwards, it
             // leaves a failing write that the program can report.
             const rlimit small{100, 100};
             ::setrlimit(RLIMIT_FSIZE, &small);
             ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
         }},
    };
    for (const auto& c : cases) {
        Outcome outcome = RunKelvaroRun({program}, false, c.childWork);
        EXPECT_EQ(outcome.exitCode, 1) << c.name;
        // rfind at position 0 is a test for the beginning, so whatever follows in the message is
        // left open.
        EXPECT_EQ(outcome.err.rfind("kelvaro-run: standard output cannot be written", 0), 0u) << c.name << outcome.err;
    }
}

// Running out of memory ends in one line and exit 1, not in an abort. The
// file is sparse: large to read, small on the disk.
TEST_F(KelvaroRun, OutOfMemoryIsOneLine)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARO_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KELVARO_ADDRESS_SANITIZER)
    // The sanitizer reserves a large range of addresses at the start, so the program could not
    // even begin under the limit set below.
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const std::string huge = PathOf("huge.asm");
    // Lengthens the short file to 1 GiB. The added part is a hole that reads as zero bytes and
    // takes hardly any room on the disk.
    ASSERT_EQ(::truncate(FileWith("Inhalt\r\n", "huge.asm").c_str(), off_t(1) << 30), 0);
    Outcome outcome = RunKelvaroRun({huge}, false, [] {
        // 200 MiB of address space, enough to start but too little for the 1 GiB file. The limit
        // applies to the child, so the test keeps its own memory.
        const rlimit small{200 << 20, 200 << 20};
        ::setrlimit(RLIMIT_AS, &small);
    });
    EXPECT_EQ(outcome.exitCode, 1);
    // The whole of standard error is compared, so a trace or a second line would fail the test.
    EXPECT_EQ(outcome.err, "Zu wenig Arbeitsspeicher.\n");
}

// "--" ends the options, so a program file may begin with "-".
TEST_F(KelvaroRun, ProgramAfterTheEndOfTheOptions)
{
    FileWith(Program({"MOV 0", "5"}), "-p.asm");
    const QString work = QDir::currentPath();
    // The argument itself must begin with "-", which a full path would not, so the folder becomes
    // the current one and the child inherits it.
    QDir::setCurrent(dir.path());
    Outcome dashed = RunKelvaroRun({"--", "-p.asm"});
    // After "--" even --help is a file name; there is no such file, so the answer is an error of
    // loading and not the usage.
    Outcome help = RunKelvaroRun({"--", "--help"});
    // Set back before the checks, because the current folder belongs to the whole test process and
    // this one is removed at the end of the test.
    QDir::setCurrent(work);
    EXPECT_EQ(dashed.exitCode, 0);
    EXPECT_EQ(dashed.out, kCaptions + "0\t\t0\t\t\t\n1\t900\t5\t\t\t\n");
    EXPECT_EQ(help.err, "Datei nicht gefunden.\n");
}

// An argument quoted in the fault (a file name from a glob among them)
// shows its control characters.
TEST_F(KelvaroRun, FaultQuotingAnArgumentShowsItsControls)
{
    // Neither file exists. The second name is already refused while the arguments are read, so the
    // fault can quote it without a file being opened.
    Outcome outcome = RunKelvaroRun({"a.asm", "b\x1B[2J\n.asm"});
    EXPECT_EQ(outcome.exitCode, 2);
    // The escape character and the line break show as \x1B and \x0A, so the fault stays on one
    // line and the usage begins on the next.
    EXPECT_EQ(outcome.err.rfind("kelvaro-run: one PROGRAM only, not also 'b\\x1B[2J\\x0A.asm'\nusage: ", 0), 0u)
        << outcome.err;
}

TEST_F(KelvaroRun, BadArgumentsPrintTheUsage)
{
    // No argument, a limit that is not accepted, two programs, and -h, which is no short form of
    // --help.
    const std::vector<std::string> argLists[] = {{}, {"--limit", "20", "p.asm"}, {"a.asm", "b.asm"}, {"-h"}};
    for (const std::vector<std::string>& args : argLists) {
        Outcome outcome = RunKelvaroRun(args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        // Searched for and not compared from the start, since a line naming the fault may stand
        // before the usage.
        EXPECT_NE(outcome.err.find("usage: kelvaro-run [--limit N]"), std::string::npos);
    }
}

// --help and --version answer on standard output whatever else is given.
TEST_F(KelvaroRun, HelpAndVersionAnswerAndSucceed)
{
    struct Case {
        std::vector<std::string> args;
        std::string outStart;
    };
    // The limit of 20, refused in the test above, and the missing p.asm do not matter here: --help
    // and --version win over both a bad option and a program.
    const Case cases[] = {
        {{"--help"}, "usage: kelvaro-run [--limit N]"},
        {{"--limit", "20", "--help"}, "usage: kelvaro-run [--limit N]"},
        {{"--version"}, std::string("kelvaro-run ") + KELVARO_VERSION + "\n"},
        {{"p.asm", "--version"}, std::string("kelvaro-run ") + KELVARO_VERSION + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Outcome outcome = RunKelvaroRun(c.args);
        EXPECT_EQ(outcome.exitCode, 0);
        // Only the beginning is compared, so the usage text can grow; for --version the line end
        // is part of it, so nothing may follow the version on its line.
        EXPECT_EQ(outcome.out.substr(0, c.outStart.size()), c.outStart);
        EXPECT_EQ(outcome.err, "");
    }
}

} // namespace
