#include "TestFiles.h"
#include "TableState.h"

#include "model/table/Editing.h"
#include "TestSupport.h"
#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "model/files/ProgramLines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <thread>
#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using Texts = std::vector<std::string>;

const std::string kFixedRowsError = "Die Anzahl fester Zeilen mu\xDF kleiner als die Zeilenanzahl sein";

bool RunningAsRoot() { return ::geteuid() == 0; }

// For a child process: no file may grow beyond the limit, as on a disk that
// fills up.
void LimitFileSizeTo(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &small);
}

class ProgramFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LabelAddresses(table);
    }

    std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    std::string FileWith(const std::string& bytes, const std::string& name = "p.asm") const
    {
        std::string path = PathOf(name);
        WriteBytes(path, bytes);
        return path;
    }

    QTemporaryDir dir;
    TPrgTable table;
};

struct LoadCase {
    const char* name;
    std::string bytes;
    Texts contents; // of rows 1 on
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class LoadBytes : public ProgramFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadBytes, GivesOneLabelledRowPerLineAfterTheFirst)
{
    const LoadCase& c = GetParam();
    LoadProgram(table, FileWith(c.bytes));
    EXPECT_EQ(ShownContents(table), c.contents);
    Texts labels{"HS"};
    for (std::size_t i = 0; i < c.contents.size(); ++i)
        labels.push_back(std::to_string(900 + i));
    EXPECT_EQ(table.ColumnTexts(0), labels);
    EXPECT_EQ(table.GetCell(1, 0), "Inhalt");
    EXPECT_EQ(table.FixedRows(), 1);
    EXPECT_EQ(table.CurrentRow(), 1);
}

const std::string kLongLine(200000, 'A');

INSTANTIATE_TEST_SUITE_P(
    ReadingRules, LoadBytes,
    ::testing::Values(
        LoadCase{"SavedFormat", std::string("Inhalt\r\nMOV 0\r\n7\r\nSTO\r\n\r\n"), {"MOV 0", "7", "STO", ""}},
        LoadCase{"LfAlone", std::string("Inhalt\nMOV 0\n7\nSTO\n\n"), {"MOV 0", "7", "STO", ""}},
        LoadCase{"LastLineWithoutLineEnd", std::string("H\r\nA\r\nB"), {"A", "B"}},
        LoadCase{"TwoLineEndsAtTheEnd", std::string("H\nA\n\n"), {"A", ""}},
        LoadCase{"EmptyLinesBetween", std::string("H\n\n\nA\n"), {"", "", "A"}},
        LoadCase{"LoneCrsDropped", std::string("H\nA\rB\r\n\rC\r\r\n"), {"AB", "C"}},
        LoadCase{"CtrlZAtLineStartEndsTheFile", std::string("H\nA\n\x1A" "B\nC\n"), {"A"}},
        LoadCase{"CtrlZInsideALineStays", std::string("H\nA\x1A" "B\n\r\x1A\n"), {"A\x1A" "B", "\x1A"}},
        LoadCase{"NoHeaderLoosesTheFirstLine", std::string("MOV 0\r\n5\r\n"), {"5"}},
        LoadCase{"ByteOrderMarkGoesWithTheHeader", std::string("\xEF\xBB\xBFInhalt\r\nJMP\r\n"), {"JMP"}},
        LoadCase{"EightBitBytesAndNulUnchanged", std::string("H\n\xE4\xF6\xFC\xDF\n\0x\n", 10), {"\xE4\xF6\xFC\xDF", std::string("\0x", 2)}},
        LoadCase{"LongLine", "H\n" + kLongLine + "\nB", {kLongLine, "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFileTest, NoLineAfterTheFirstLeavesOnlyTheUnfixedHeader)
{
    const std::string files[] = {"", "Inhalt\r\n", "a\rb\r", "Inhalt\r\n\x1A\r\nMOV 0\r\n", "\x1AInhalt\r\nMOV 0\r\n"};
    for (const std::string& bytes : files) {
        TPrgTable loaded;
        LabelAddresses(loaded);
        loaded.SetCell(1, 0, "42");
        loaded.SetCell(1, 1, "kept");
        EXPECT_EQ(coretest::ErrorOf([&] { LoadProgram(loaded, FileWith(bytes)); }), kFixedRowsError) << bytes;
        EXPECT_EQ(loaded.RowCount(), 1);
        EXPECT_EQ(loaded.FixedRows(), 0);
        EXPECT_EQ(loaded.ColumnTexts(0), (Texts{"HS"}));
        EXPECT_EQ(loaded.ColumnTexts(1), (Texts{"Inhalt"}));
        EXPECT_EQ(loaded.GetCell(1, 1), "kept");
    }
}

TEST_F(ProgramFileTest, LaterLoadFixesTheHeaderAgain)
{
    EXPECT_THROW(LoadProgram(table, FileWith("")), KelvaroError);
    LoadProgram(table, FileWith("H\nJMP\n900\n"));
    EXPECT_EQ(table.FixedRows(), 1);
    EXPECT_EQ(table.CurrentRow(), 1);
    EXPECT_EQ(table.RowCount(), 3);
}

TEST_F(ProgramFileTest, ShorterFileHidesTheRestAndSavesOnlyItsLines)
{
    table.SetRowCount(20);
    for (int32_t row = 1; row < 20; ++row)
        table.SetCell(1, row, "old" + std::to_string(row));
    table.SetCell(0, 2, "x");
    table.SetCurrentRow(15);
    LoadProgram(table, FileWith("Inhalt\r\nA\r\nB\r\nC\r\n"));
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.ColumnTexts(0), (Texts{"HS", "900", "901", "902"}));
    EXPECT_EQ(table.CurrentRow(), 1);
    EXPECT_EQ(table.GetCell(1, 4), "old4");
    EXPECT_EQ(table.GetCell(1, 19), "old19");

    std::string saved = PathOf("saved.asm");
    SaveProgram(table, saved);
    EXPECT_EQ(ReadBytes(saved), "Inhalt\r\nA\r\nB\r\nC\r\n");
}

TEST_F(ProgramFileTest, OpenFailuresLeaveTheTableUnchanged)
{
    std::string file = FileWith("Inhalt\r\nJMP\r\n");
    std::filesystem::create_directory(PathOf("folder"));
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {PathOf("missing.asm"), "Datei nicht gefunden"},
        {PathOf("nofolder/p.asm"), "Ung\xFC" "ltiger Dateiname"},
        {file + "/p.asm", "Ung\xFC" "ltiger Dateiname"},
        {PathOf("folder"), "E/A-Fehler " + std::to_string(EISDIR)},
    };
    table.SetCell(1, 1, "MOV 0");
    table.SetCurrentRow(3);
    TableState before = StateOf(table);
    for (const Case& c : cases) {
        EXPECT_EQ(coretest::ErrorOf([&] { LoadProgram(table, c.path); }), c.message) << c.path;
        EXPECT_EQ(StateOf(table), before) << c.path;
    }
}

TEST_F(ProgramFileTest, UnreadableFileIsAccessDenied)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads every file";
    std::string path = FileWith("Inhalt\r\nJMP\r\n");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(coretest::ErrorOf([&] { LoadProgram(table, path); }), "Dateizugriff verweigert");
}

TEST_F(ProgramFileTest, TooManyOpenFiles)
{
    std::string path = FileWith("Inhalt\r\nJMP\r\n");
    std::string message = InChildProcess([&] {
        // The limit is back once the error leaves the load: the sanitizers'
        // runtime needs descriptors of its own.
        struct TLimit {
            rlimit old{};
            TLimit()
            {
                ::getrlimit(RLIMIT_NOFILE, &old);
                rlimit none{0, old.rlim_max};
                ::setrlimit(RLIMIT_NOFILE, &none);
            }
            ~TLimit() { ::setrlimit(RLIMIT_NOFILE, &old); }
        };
        return coretest::ErrorOf([&] {
            TLimit noDescriptors;
            LoadProgram(table, path);
        });
    });
    EXPECT_EQ(message, "Zu viele ge\xF6" "ffnete Dateien");
}

// A read that fails partway: the lines read whole before it are loaded,
// the row for the failed line is added and keeps its old texts.
TEST(LoadLines, ReadErrorStopsWhereTheReadingMeetsIt)
{
    struct Case {
        std::string bytesRead;
        Texts labels;
        Texts contents;
    };
    const Case cases[] = {
        {"Inhalt\r\nMOV 0\r\n5\r\n", {"HS", "900", "901", "old label"}, {"Inhalt", "MOV 0", "5", "old"}},
        {"Inhalt\r\nMOV 0\r\n5\r\nST", {"HS", "900", "901", "old label"}, {"Inhalt", "MOV 0", "5", "old"}},
        {"Inhalt\r\n", {"HS", "900"}, {"Inhalt", ""}},
    };
    const std::string kEio = "E/A-Fehler " + std::to_string(EIO);
    for (const Case& c : cases) {
        TPrgTable table;
        LabelAddresses(table);
        table.SetCell(0, 3, "old label");
        table.SetCell(1, 3, "old");
        EXPECT_EQ(coretest::ErrorOf([&] { LoadLines(table, c.bytesRead, EIO); }), kEio);
        EXPECT_EQ(table.FixedRows(), 0);
        EXPECT_EQ(table.ColumnTexts(0), c.labels) << c.bytesRead;
        EXPECT_EQ(table.ColumnTexts(1), c.contents) << c.bytesRead;
    }
}

TEST(LoadLines, ReadErrorInTheFirstLineOrAfterCtrlZ)
{
    TPrgTable table;
    LabelAddresses(table);
    TableState before = StateOf(table);
    EXPECT_EQ(coretest::ErrorOf([&] { LoadLines(table, "Inha", EIO); }), "E/A-Fehler " + std::to_string(EIO));
    EXPECT_EQ(StateOf(table), before);

    LoadLines(table, "Inhalt\r\nJMP\r\n\x1A", EIO); // the file ends before the failed read
    EXPECT_EQ(table.ColumnTexts(1), (Texts{"Inhalt", "JMP"}));
    EXPECT_EQ(coretest::ErrorOf([&] { LoadLines(table, "\x1A", EIO); }), kFixedRowsError);
}

struct SaveCase {
    const char* name;
    int32_t rowCount;                  // shown rows, the header row included
    Texts contents;                    // from row 1 on, also beyond the shown rows
    std::optional<std::string> before; // the file's bytes before, when it exists
    std::string written;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveBytes : public ProgramFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveBytes, WritesTheShownContentsWithCrLf)
{
    const SaveCase& c = GetParam();
    table.SetRowCount(c.rowCount);
    for (std::size_t i = 0; i < c.contents.size(); ++i)
        table.SetCell(1, static_cast<int32_t>(i) + 1, c.contents[i]);
    const std::string path = c.before ? FileWith(*c.before) : PathOf("saved.asm");
    SaveProgram(table, path);
    EXPECT_EQ(ReadBytes(path), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SaveBytes,
    ::testing::Values(
        SaveCase{"EveryShownContentButNotTheHiddenRow", 5, {"MOV 0", "7", "STO", "", "hidden"}, std::nullopt,
                 "Inhalt\r\nMOV 0\r\n7\r\nSTO\r\n\r\n"},
        SaveCase{"TheUnfixedHeaderAloneInOneLine", 1, {}, std::nullopt, "Inhalt\r\n"},
        SaveCase{"OverALongerFileReplacingAllOfIt", 5, {}, std::string(1000, 'x'), "Inhalt\r\n\r\n\r\n\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFileTest, RoundTripKeepsEveryTextByteForByte)
{
    const Texts contents{"MOV 0", "", " 5 ", "\xE4\xF6\xFC\xDF\x80", std::string("a\0b", 3), "\t", kLongLine, ""};
    table.SetRowCount(static_cast<int32_t>(contents.size()) + 1);
    for (std::size_t i = 0; i < contents.size(); ++i)
        table.SetCell(1, static_cast<int32_t>(i) + 1, contents[i]);
    std::string path = PathOf("round.asm");
    SaveProgram(table, path);

    TPrgTable loaded;
    loaded.SetRowCount(30);
    loaded.SetCell(1, 0, "42");
    LoadProgram(loaded, path);
    EXPECT_EQ(ShownContents(loaded), contents);
    EXPECT_EQ(loaded.ColumnTexts(1)[0], "Inhalt");
    EXPECT_EQ(loaded.GetCell(0, 8), "907");
}

// A path that names no file that could be created fails before anything
// is written; the message shows the path in Windows-1252.
struct CannotCreateCase {
    const char* name;
    std::string path;  // in the test folder, UTF-8
    std::string shown; // as the message shows it
};

void PrintTo(const CannotCreateCase& c, std::ostream* out) { *out << c.name; }

class SaveCannotCreate : public ProgramFileTest, public ::testing::WithParamInterface<CannotCreateCase> {};

TEST_P(SaveCannotCreate, FailsAndTouchesNothing)
{
    const CannotCreateCase& c = GetParam();
    std::filesystem::create_directory(PathOf("folder"));
    EXPECT_EQ(coretest::ErrorOf([&] { SaveProgram(table, PathOf(c.path)); }),
              "Datei " + dir.path().toStdString() + "/" + c.shown + " kann nicht erstellt werden");
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("")), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SaveCannotCreate,
    ::testing::Values(CannotCreateCase{"MissingFolder", "nofolder/p.asm", "nofolder/p.asm"},
                      CannotCreateCase{"AFolder", "folder", "folder"},
                      CannotCreateCase{"MissingFolderWithAnUmlaut", "r\xC3\xA4tsel/p.asm", "r\xE4tsel/p.asm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFileTest, SaveOverAReadOnlyFileFailsAndKeepsIt)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root may write read-only files";
    std::string path = FileWith("Inhalt\r\nold\r\n");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(coretest::ErrorOf([&] { SaveProgram(table, path); }), "Datei " + path + " kann nicht erstellt werden");
    EXPECT_EQ(ReadBytes(path), "Inhalt\r\nold\r\n");
}

// What a save leaves at a path that holds no regular file: the node itself,
// whose file type stays, and nothing else in the folder.
class SaveOntoANode : public ProgramFileTest {
protected:
    mode_t TypeOf(const std::string& path) const
    {
        struct stat node {};
        return ::lstat(path.c_str(), &node) == 0 ? node.st_mode & S_IFMT : 0;
    }
    static bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }
    static bool MakeSocket(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(server); // the node stays
        return bound;
    }
    long EntriesInFolder() const { return std::distance(std::filesystem::directory_iterator(PathOf("")), {}); }
    std::string CannotCreate(const std::string& path) const { return "Datei " + path + " kann nicht erstellt werden"; }
};

TEST_F(SaveOntoANode, ThatCannotBeOpenedFailsAndStays)
{
    const std::string fifo = PathOf("fifo"), socketPath = PathOf("socket"), loop = PathOf("loop");
    ASSERT_TRUE(MakeFifo(fifo));
    ASSERT_TRUE(MakeSocket(socketPath));
    ASSERT_EQ(::symlink("loop2", loop.c_str()), 0);
    ASSERT_EQ(::symlink("loop", PathOf("loop2").c_str()), 0);
    const struct {
        std::string path;
        mode_t type;
    } nodes[] = {{fifo, S_IFIFO}, {socketPath, S_IFSOCK}, {loop, S_IFLNK}}; // a FIFO without a reader
    for (const auto& node : nodes) {
        EXPECT_EQ(coretest::ErrorOf([&] { SaveProgram(table, node.path); }), CannotCreate(node.path));
        EXPECT_EQ(TypeOf(node.path), node.type) << node.path;
    }
    EXPECT_EQ(EntriesInFolder(), 4);
}

TEST_F(SaveOntoANode, FifoWithAReaderGetsTheProgram)
{
    const std::string fifo = PathOf("fifo");
    ASSERT_TRUE(MakeFifo(fifo));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    table.SetCell(1, 1, "JMP");
    SaveProgram(table, fifo);
    char bytes[64] = {};
    const ssize_t got = ::read(reader, bytes, sizeof bytes);
    ::close(reader);
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "Inhalt\r\nJMP\r\n\r\n\r\n\r\n");
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    EXPECT_EQ(EntriesInFolder(), 1);
}

// A reader that goes away fails the save, and the program goes on: the
// signal of a broken pipe would end it. The text is larger than the pipe
// holds, so the reader is gone before the save has written it all.
TEST_F(SaveOntoANode, FifoWhoseReaderGoesAwayFailsTheWrite)
{
    const std::string fifo = PathOf("fifo");
    ASSERT_TRUE(MakeFifo(fifo));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A writer of the test's own, so that the reading waits for the save.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ::fcntl(reader, F_SETFL, 0);
    std::thread readsALittle([reader] {
        char start[16];
        (void)!::read(reader, start, sizeof start);
        ::close(reader);
    });
    table.SetCell(1, 1, std::string(1 << 20, 'x'));
    EXPECT_EQ(coretest::ErrorOf([&] { SaveProgram(table, fifo); }), "Stream-Schreibfehler");
    readsALittle.join();
    ::close(writer);
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
}

// Devices of the test's own making, which only root may make.
TEST_F(SaveOntoANode, DeviceIsWrittenIntoAndStays)
{
    const struct {
        const char* name;
        dev_t device;
        std::string message;
    } devices[] = {{"null", makedev(1, 3), "(no error)"}, {"full", makedev(1, 7), "Stream-Schreibfehler"}};
    for (const auto& d : devices) {
        const std::string path = PathOf(d.name);
        const int fd = ::mknod(path.c_str(), S_IFCHR | 0666, d.device) == 0 ? ::open(path.c_str(), O_WRONLY) : -1;
        if (fd < 0)
            GTEST_SKIP() << "no device of the test's own here (not root, or a folder without devices)";
        ::close(fd);
        EXPECT_EQ(coretest::ErrorOf([&] { SaveProgram(table, path); }), d.message) << d.name;
        EXPECT_EQ(TypeOf(path), S_IFCHR) << d.name;
    }
    EXPECT_EQ(EntriesInFolder(), 2);
}

// The window's load takes no FIFO, device or socket: a FIFO without a writer
// would hold it for ever. A folder and a file load as anywhere else.
TEST_F(SaveOntoANode, WindowLoadRefusesWhatIsNeitherFileNorFolder)
{
    const std::string fifo = PathOf("fifo"), socketPath = PathOf("socket");
    ASSERT_TRUE(MakeFifo(fifo));
    ASSERT_TRUE(MakeSocket(socketPath));
    std::filesystem::create_directory(PathOf("folder"));
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {fifo, "Dateizugriff verweigert"},
        {socketPath, "Dateizugriff verweigert"},
        {PathOf("folder"), "E/A-Fehler " + std::to_string(EISDIR)},
        {PathOf("missing.asm"), "Datei nicht gefunden"},
    };
    table.SetCell(1, 1, "MOV 0");
    const TableState before = StateOf(table);
    for (const auto& c : cases) {
        EXPECT_EQ(coretest::ErrorOf([&] { LoadProgram(table, c.path, TLoadSource::NoSpecialFile); }), c.message)
            << c.path;
        EXPECT_EQ(StateOf(table), before) << c.path;
    }
    LoadProgram(table, FileWith("Inhalt\r\nJMP\r\n"), TLoadSource::NoSpecialFile);
    EXPECT_EQ(table.GetCell(1, 1), "JMP");
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
}

// Work in a child process saves as a user without root's rights.
class AnotherUserTest : public ProgramFileTest {
protected:
    std::string AsAnotherUser(const std::function<std::string()>& work)
    {
        return InChildProcess([&] {
            if (RunningAsRoot() && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return std::string("(cannot leave root)");
            return work();
        });
    }
};

// A file the user may not write, in a folder that takes new files: the new
// file beside it could take its place all the same. Read-only to everyone,
// and, where the test is root and saves as another user, root's own file.
TEST_F(AnotherUserTest, SaveOverAFileTheUserMayNotWriteFailsAndKeepsIt)
{
    ::chmod(dir.path().toLocal8Bit().constData(), 0777);
    std::vector<std::pair<std::string, mode_t>> files{{"readonly.asm", 0444}};
    if (RunningAsRoot())
        files.emplace_back("roots.asm", 0644);
    for (const auto& [name, mode] : files)
        ASSERT_EQ(::chmod(FileWith("Inhalt\r\nold\r\n", name).c_str(), mode), 0);
    const std::string messages = AsAnotherUser([&] {
        std::string all;
        for (const auto& file : files)
            all += coretest::ErrorOf([&] { SaveProgram(table, PathOf(file.first)); }) + "|";
        return all;
    });
    std::string expected;
    for (const auto& file : files)
        expected += "Datei " + PathOf(file.first) + " kann nicht erstellt werden|";
    EXPECT_EQ(messages, expected);
    for (const auto& file : files)
        EXPECT_EQ(ReadBytes(PathOf(file.first)), "Inhalt\r\nold\r\n") << file.first;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("")), {}), std::ptrdiff_t(files.size()));
}

// A folder that takes no new file, holding a file that anyone may write.
class LockedFolderTest : public AnotherUserTest {
protected:
    void SetUp() override
    {
        AnotherUserTest::SetUp();
        std::filesystem::create_directory(folder);
        WriteBytes(path, "Inhalt\r\nold\r\n");
        ::chmod(path.c_str(), 0666);
        ::chmod(dir.path().toLocal8Bit().constData(), 0755);
        ::chmod(folder.c_str(), 0555);
    }
    void TearDown() override { ::chmod(folder.c_str(), 0755); }

    const std::string folder = PathOf("locked");
    const std::string path = folder + "/p.asm";
};

// Its writable files are replaced, but no file is created.
TEST_F(LockedFolderTest, SaveReplacesAWritableFileButCreatesNone)
{
    table.SetCell(1, 1, "new");
    std::string message = AsAnotherUser([&] {
        return coretest::ErrorOf([&] { SaveProgram(table, path); }) + "|" +
               coretest::ErrorOf([&] { SaveProgram(table, folder + "/new.asm"); });
    });
    EXPECT_EQ(message, "(no error)|Datei " + folder + "/new.asm kann nicht erstellt werden");
    EXPECT_EQ(ReadBytes(path), "Inhalt\r\nnew\r\n\r\n\r\n\r\n");
}

// Written in place, the new size is taken before the first old byte is
// overwritten: a disk that cannot hold it leaves the old program whole.
TEST_F(LockedFolderTest, SaveInPlaceThatDoesNotFitKeepsTheOldFile)
{
    table.SetCell(1, 1, std::string(100000, 'A'));
    std::string message = AsAnotherUser([&] {
        LimitFileSizeTo(64);
        return coretest::ErrorOf([&] { SaveProgram(table, path); });
    });
    EXPECT_EQ(message, "Stream-Schreibfehler");
    EXPECT_EQ(ReadBytes(path), "Inhalt\r\nold\r\n");
}

// A save that replaces a file gives the new one the old one's mode.
TEST_F(ProgramFileTest, SaveKeepsTheModeOfTheFileItReplaces)
{
    for (const mode_t mode : {0600, 0640, 0755, 0444}) {
        if (mode == 0444 && !RunningAsRoot())
            continue; // only root may replace a read-only file
        const std::string path = FileWith("Inhalt\r\nold\r\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        SaveProgram(table, path);
        struct stat saved {};
        ASSERT_EQ(::stat(path.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes(path), "Inhalt\r\n\r\n\r\n\r\n\r\n");
        ::chmod(path.c_str(), 0644);
    }
}

// A new file is made as any program makes one: 0666 less the umask.
TEST_F(ProgramFileTest, SaveMakesANewFileWithTheUsualMode)
{
    const mode_t before = ::umask(027);
    const std::string path = PathOf("new.asm");
    SaveProgram(table, path);
    ::umask(before);
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

// A save through a symbolic link (also one relative to its folder, and a
// chain of two) replaces the file it names; the links stay links.
TEST_F(ProgramFileTest, SaveThroughASymbolicLinkReplacesTheFileItNames)
{
    const std::string target = FileWith("Inhalt\r\nold\r\n");
    const std::string near = PathOf("near.asm");
    const std::string far = PathOf("far.asm");
    ASSERT_EQ(::symlink(std::filesystem::path(target).filename().c_str(), near.c_str()), 0);
    ASSERT_EQ(::symlink(near.c_str(), far.c_str()), 0);
    table.SetCell(1, 1, "new");
    SaveProgram(table, far);
    EXPECT_TRUE(std::filesystem::is_symlink(near));
    EXPECT_TRUE(std::filesystem::is_symlink(far));
    EXPECT_EQ(ReadBytes(target), "Inhalt\r\nnew\r\n\r\n\r\n\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("")), {}), 3);
}

// A real failing write: the child may write no file larger than 64 bytes,
// as on a disk that fills up while saving.
TEST_F(ProgramFileTest, FailedWriteKeepsTheOldFile)
{
    const std::string old = "Inhalt\r\nMOV 0\r\n7\r\n";
    std::string path = FileWith(old);
    table.SetCell(1, 1, std::string(100000, 'A'));
    std::string message = InChildProcess([&] {
        LimitFileSizeTo(64);
        return coretest::ErrorOf([&] { SaveProgram(table, path); });
    });
    EXPECT_EQ(message, "Stream-Schreibfehler");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("")), {}), 1);
}

} // namespace
