// The workplace's program: what each edit does to the table and to a
// stepping run, loading and saving, and the notice each sends, also when
// it fails half-way.

#include "ArbeitsplatzFixture.h"
#include "TestSupport.h"

#include <functional>

#include <sys/stat.h>

using namespace coretest;

namespace {

// Computes 5 + 3 = 8 and stores it in 950. It fills 900 to 905 with no empty row behind it, so the
// tests can tell when a row is added at the end.
const std::vector<std::string> kSumme = {"MOV 0", "5", "ADD 0", "3", "STO", "950"};

// One edit with the table, the run and the single notice it must leave behind.
struct TEditCase {
    const char* name;
    // The path is that of a second program the test has written; the Load case uses it.
    std::function<void(TArbeitsplatz&, const std::string& otherFile)> edit;
    std::vector<std::string> inhalt; // rows 1 on, after the edit
    bool runKept;                    // the stepping run goes on
    TParts parts;
};

void PrintTo(const TEditCase& c, std::ostream* out)
{
    *out << c.name;
}

class Edit : public ArbeitsplatzTest, public ::testing::WithParamInterface<TEditCase> {};

// Each edit on a stepping run that has taken its first step, with the
// current cell at 902.
TEST_P(Edit, ChangesTheTableAndKeepsOrForgetsTheRun)
{
    const TEditCase& c = GetParam();
    Program(kSumme);
    // Written after Program, and under another name, so that p.asm stays the loaded file.
    const std::string other = ProgramFile({"JMP", "900"}, "other.asm");
    // The first call starts the run, the second executes MOV. The edit thus meets a run that
    // stands at 902, the current row.
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    platz.ChooseRow(RowOf(902));
    notices.clear();

    c.edit(platz, other);
    EXPECT_EQ(Inhalt(), c.inhalt);
    // Edits that leave rows at their addresses keep the run. Where rows move or the program is
    // replaced, BZ and the steps to take back would no longer fit the table, so the run is
    // dropped.
    EXPECT_EQ(platz.Ablauf().IsRunning(), c.runKept);
    EXPECT_EQ(notices, std::vector<TParts>{c.parts});
}

// Paste writes from the current row 902 down, takes CRLF and LF alike as line ends and adds no row
// for the last one. KeyOrClickInTable adds an empty row because the last one, 905, is filled. Load
// reports no breakpoints because it keeps them, while NewProgram and the pairs of rows do report
// them.
INSTANTIATE_TEST_SUITE_P(
    Workplace, Edit,
    ::testing::Values(
        TEditCase{"TypeIntoCell", [](TArbeitsplatz& p, auto&) { p.TypeIntoCell(RowOf(903), "4"); },
                  {"MOV 0", "5", "ADD 0", "4", "STO", "950"}, true, TPart::Table},
        TEditCase{"Paste", [](TArbeitsplatz& p, auto&) { p.Paste("SUB 0\r\n1\n"); },
                  {"MOV 0", "5", "SUB 0", "1", "STO", "950"}, true, TPart::Table},
        TEditCase{"KeyOrClickInTable", [](TArbeitsplatz& p, auto&) { p.KeyOrClickInTable(); },
                  {"MOV 0", "5", "ADD 0", "3", "STO", "950", ""}, true, TPart::Table},
        TEditCase{"InsertTwoRows", [](TArbeitsplatz& p, auto&) { p.InsertTwoRows(); },
                  {"MOV 0", "5", "", "", "ADD 0", "3", "STO", "950"}, false,
                  {TPart::Table, TPart::Ablauf, TPart::Haltepunkte}},
        TEditCase{"DeleteTwoRows", [](TArbeitsplatz& p, auto&) { p.DeleteTwoRows(); },
                  {"MOV 0", "5", "STO", "950"}, false, {TPart::Table, TPart::Ablauf, TPart::Haltepunkte}},
        TEditCase{"NewProgram", [](TArbeitsplatz& p, auto&) { p.NewProgram(); }, {"", "", "", ""}, false,
                  {TPart::Table, TPart::Ablauf, TPart::Haltepunkte}},
        TEditCase{"Load", [](TArbeitsplatz& p, const std::string& other) { p.Load(other); }, {"JMP", "900"}, false,
                  {TPart::Table, TPart::Ablauf, TPart::FileName}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArbeitsplatzTest, TheNextStepExecutesWhatWasTypedDuringTheRun)
{
    Program(kSumme);
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    // The run stands before 902 with AC 5. The edit turns 5 + 3 = 8 into 5 - 3 = 2, so the result
    // shows that the step reads the table afresh.
    platz.TypeIntoCell(RowOf(902), "sub 0");
    platz.SingleStep(settings);
    EXPECT_EQ(platz.Ablauf().AC(), 2);
}

TEST_F(ArbeitsplatzTest, NewProgramClearsTheBreakpointsTooButTypingAndLoadsKeepThem)
{
    Program(kSumme);
    platz.ToggleHaltepunkt(RowOf(904));
    platz.TypeIntoCell(RowOf(904), "SUB 0");
    // The loaded program has rows only up to 901, yet the breakpoint at 904 stays, as it belongs
    // to the address and not to the text.
    platz.Load(ProgramFile({"JMP", "900"}, "other.asm"));
    EXPECT_TRUE(platz.Haltepunkte().Contains(904));
    platz.NewProgram();
    EXPECT_TRUE(platz.Haltepunkte().IsEmpty());
}

// A pair of rows inserted or deleted at the current row's pair moves the
// breakpoints behind it with their rows; one on a deleted row goes.
struct TShiftCase {
    const char* name;
    int32_t current; // the address of the current row
    bool insert;
    // Addresses in ascending order, as the test collects them.
    std::vector<int32_t> before, after;
};

void PrintTo(const TShiftCase& c, std::ostream* out)
{
    *out << c.name;
}

class Shift : public ArbeitsplatzTest, public ::testing::WithParamInterface<TShiftCase> {};

TEST_P(Shift, BreakpointsMoveWithTheirRows)
{
    const TShiftCase& c = GetParam();
    Program(kSumme);
    for (int32_t address : c.before)
        platz.ToggleHaltepunkt(RowOf(address));
    platz.ChooseRow(RowOf(c.current));
    c.insert ? platz.InsertTwoRows() : platz.DeleteTwoRows();
    std::vector<int32_t> after;
    // Breakpoints are asked for address by address. The range begins below 900 and reaches past
    // 932, so one moved too far up or down by a pair would show as well.
    for (int32_t address = 890; address < 940; ++address)
        if (platz.Haltepunkte().Contains(address))
            after.push_back(address);
    EXPECT_EQ(after, c.after);
}

// Pairs start at odd rows, which are even addresses. Inserting at 902 pushes its own pair down,
// 902 to 904 and 905 to 907. Inserting at 903 puts the new pair behind 902/903, so those stay and
// 904 goes to 906. Deleting at 902 or 903 removes the same pair, and 905 becomes 903. A breakpoint
// behind the program moves too, from 930 to 932.
INSTANTIATE_TEST_SUITE_P(
    Workplace, Shift,
    ::testing::Values(TShiftCase{"InsertAtAnOddRow", 902, true, {900, 901, 902, 905}, {900, 901, 904, 907}},
                      TShiftCase{"InsertAtAnEvenRowGoesAfterItsPair", 903, true, {902, 903, 904}, {902, 903, 906}},
                      TShiftCase{"DeleteAtAnOddRow", 902, false, {900, 902, 903, 904, 905}, {900, 902, 903}},
                      TShiftCase{"DeleteAtAnEvenRowTakesItsPair", 903, false, {901, 903, 905}, {901, 903}},
                      TShiftCase{"DeleteTheFirstPair", 900, false, {900, 901, 902}, {900}},
                      TShiftCase{"DeleteTheLastPair", 904, false, {903, 904, 905}, {903}},
                      TShiftCase{"BehindTheProgram", 904, true, {930}, {932}}),
    [](const auto& info) { return std::string(info.param.name); });

// All four edits are ignored without an error or a notice, and the demonstration plays on.
// Operations that replace the program or drive the run stop it instead.
TEST_F(ArbeitsplatzTest, ADemonstrationTakesNoEdits)
{
    Program(kSumme);
    platz.StartVorfuehrung(settings);
    notices.clear();
    platz.TypeIntoCell(RowOf(901), "7");
    platz.Paste("JMP\r\n900");
    platz.InsertTwoRows();
    platz.DeleteTwoRows();
    EXPECT_EQ(Inhalt(), kSumme);
    EXPECT_TRUE(platz.IsVorfuehrungPlaying());
    EXPECT_TRUE(platz.Ablauf().IsRunning());
    EXPECT_TRUE(notices.empty());
}

TEST_F(ArbeitsplatzTest, ChoosingARowAndGrowingAtTheLastOne)
{
    // A new workplace has the header and four empty rows, 900 to 903, so this is the last one.
    platz.ChooseRow(RowOf(903));
    EXPECT_EQ(platz.Table().CurrentRow(), RowOf(903));
    platz.KeyOrClickInTable();
    EXPECT_EQ(platz.Table().RowCount(), 5) << "the last row is empty";
    // Once the last row holds text, the next key or click adds a row, labelled with the following
    // address 904.
    platz.TypeIntoCell(RowOf(903), "x");
    platz.KeyOrClickInTable();
    EXPECT_EQ(platz.Table().RowCount(), 6);
    EXPECT_EQ(platz.Table().GetCell(kLabelColumn, 5), "904");
    // The call that added no row sent its notice too: choosing, the two keys or clicks and the
    // typing make four.
    EXPECT_EQ(notices, std::vector<TParts>(4, TPart::Table));
}

TEST_F(ArbeitsplatzTest, SaveWritesTheTableAndNamesTheFile)
{
    Program(kSumme);
    // Changes the table after loading, so the saved file shows that the table is written and not
    // the loaded file copied.
    platz.TypeIntoCell(RowOf(901), "6");
    platz.Save(PathOf("saved.asm"));
    // The format is the one loading reads: a header line, then one cell per line from 900 on, with
    // CRLF after the last one too.
    EXPECT_EQ(ReadBytes(PathOf("saved.asm")), "Inhalt\r\nMOV 0\r\n6\r\nADD 0\r\n3\r\nSTO\r\n950\r\n");
    EXPECT_EQ(platz.FileName(), PathOf("saved.asm"));
    EXPECT_EQ(notices.back(), TPart::FileName);
}

// A failed load leaves what it read and the forgotten run, keeps the old
// file's name, and is told as a successful one.
TEST_F(ArbeitsplatzTest, AFailedLoadIsShownAsFarAsItGot)
{
    struct Case {
        const char* name;
        std::function<std::string()> file;
        std::string error;
        // Rows left after the failure, the header included. A file with nothing but its header
        // line leaves 1. Where reading never began, the 1 + 6 rows of kSumme remain.
        int32_t rowCount;
    };
    const Case cases[] = {
        {"header line only", [this] { return ProgramFile({}, "kopf.asm"); }, kFixedRowsError, 1},
        {"missing", [this] { return PathOf("fehlt.asm"); }, "Datei nicht gefunden", 7},
        {"FIFO", [this] {
             ::mkfifo(PathOf("fifo.asm").c_str(), 0600);
             return PathOf("fifo.asm");
         },
         "Dateizugriff verweigert", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program(kSumme);
        // Starts a run, which has to be forgotten even where the table kept its rows.
        platz.SingleStep(settings);
        notices.clear();
        const std::string file = c.file();
        EXPECT_EQ(ErrorOf([&] { platz.Load(file); }), c.error);
        EXPECT_EQ(platz.Table().RowCount(), c.rowCount);
        EXPECT_EQ(platz.Ablauf().State(), TAblaufState::KeinAblauf);
        // The name is still part of the notice below, although it has not changed.
        EXPECT_EQ(platz.FileName(), PathOf("p.asm"));
        EXPECT_EQ(notices, (std::vector<TParts>{{TPart::Table, TPart::Ablauf, TPart::FileName}}));
    }
}

// kelvaro-run reads what the shell hands it, a pipe too.
TEST_F(ArbeitsplatzTest, AnyFileLoadsFromAPipe)
{
    const std::string fifo = PathOf("pipe.asm");
    // Without the pipe, the writer and the load below would have nothing to meet at, so the test
    // stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string program = ProgramFile({"JMP", "900"});
    // Opening a pipe waits until the other end is opened too, so reader and writer cannot take
    // turns in one thread; a child process does the writing.
    const pid_t writer = ::fork();
    // The child leaves by _exit, which runs no destructors or exit handlers. Going on as a second
    // test process, it would delete the folder the parent still uses.
    if (writer == 0) {
        WriteBytes(fifo, ReadBytes(program));
        ::_exit(0);
    }
    // AnyFile is what admits the pipe: a load without it refuses one with "Dateizugriff
    // verweigert".
    platz.Load(fifo, TLoadSource::AnyFile);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"JMP", "900"}));
}

} // namespace
