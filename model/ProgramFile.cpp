#include "ProgramFile.h"

#include "FileErrors.h"
#include "FileWriting.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "PrgTable.h"
#include "ProgramLines.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes read and the system error code with which reading stopped
// early, or 0.
struct TFileBytes {
    std::string bytes;
    int readError = 0;
};

bool IsFileOrFolder(const struct stat& node)
{
    return S_ISREG(node.st_mode) || S_ISDIR(node.st_mode);
}

// What is neither a file nor a folder is refused as access denied, looked
// at before it is opened (a socket cannot be) and once more after: opened
// without waiting, a FIFO that took a file's place is seen, not waited for.
std::FILE* OpenOrdinaryFile(const std::string& path)
{
    struct stat node {};
    if (::stat(path.c_str(), &node) == 0 && !IsFileOrFolder(node))
        throw KelvaroError(FileErrors::IoErrorMessage(EACCES));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    const bool ordinary = ::fstat(fd, &node) == 0 && IsFileOrFolder(node);
    std::FILE* file = ordinary ? ::fdopen(fd, "rb") : nullptr;
    if (!file) {
        const int code = ordinary ? errno : EACCES;
        ::close(fd);
        throw KelvaroError(FileErrors::IoErrorMessage(code));
    }
    return file;
}

std::FILE* OpenFile(const std::string& path, TLoadSource source)
{
    if (source == TLoadSource::NoSpecialFile)
        return OpenOrdinaryFile(path);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    return file;
}

// Closes the file also when loading fails. Standard C file access keeps
// the system's error code (errno) on every platform the program runs on.
class TReadFile {
public:
    TReadFile(const std::string& path, TLoadSource source) : file_(OpenFile(path, source)) {}
    ~TReadFile() { std::fclose(file_); }
    TReadFile(const TReadFile&) = delete;
    TReadFile& operator=(const TReadFile&) = delete;

    TFileBytes ReadAll() const;

private:
    std::FILE* file_;
};

// One pass into memory, in large blocks.
TFileBytes TReadFile::ReadAll() const
{
    constexpr std::size_t kChunk = 1 << 20;
    TFileBytes file;
    std::size_t used = 0;
    for (;;) {
        file.bytes.resize(used + kChunk);
        errno = 0;
        std::size_t got = std::fread(file.bytes.data() + used, 1, kChunk, file_);
        used += got;
        if (got < kChunk) {
            if (std::ferror(file_))
                file.readError = errno ? errno : EIO;
            file.bytes.resize(used);
            return file;
        }
    }
}

std::string FileText(const TPrgTable& table)
{
    std::string text;
    for (const std::string& line : table.ColumnTexts(kContentColumn)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

void LoadProgram(TPrgTable& table, const std::string& path, TLoadSource source)
{
    TFileBytes file = TReadFile(path, source).ReadAll();
    LoadLines(table, file.bytes, file.readError);
}

void SaveProgram(const TPrgTable& table, const std::string& path)
{
    WriteProgramFile(path, FileText(table));
}
