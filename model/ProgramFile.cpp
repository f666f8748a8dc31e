#include "ProgramFile.h"

#include "FileErrors.h"
#include "KelvaroError.h"
#include "PrgTable.h"
#include "ProgramLines.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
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

// Closes the descriptor also when loading fails.
class TReadFile {
public:
    explicit TReadFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (fd_ < 0)
            throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    }
    ~TReadFile() { ::close(fd_); }
    TReadFile(const TReadFile&) = delete;
    TReadFile& operator=(const TReadFile&) = delete;

    TFileBytes ReadAll() const;

private:
    int fd_;
};

// One pass into memory; the size is only a hint, files such as pipes have none.
TFileBytes TReadFile::ReadAll() const
{
    constexpr std::size_t kChunk = 1 << 16;
    struct stat info {};
    std::size_t hint = ::fstat(fd_, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    TFileBytes file{std::string(hint + kChunk, '\0'), 0};
    std::size_t used = 0;
    for (;;) {
        if (used == file.bytes.size())
            file.bytes.resize(2 * used);
        ssize_t got = ::read(fd_, file.bytes.data() + used, file.bytes.size() - used);
        if (got > 0) {
            used += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            file.readError = errno;
        file.bytes.resize(used);
        return file;
    }
}

std::string FileText(const TPrgTable& table)
{
    std::string text;
    for (const std::string& line : table.ColumnTexts(1)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

void LoadProgram(TPrgTable& table, const std::string& path)
{
    TFileBytes file = TReadFile(path).ReadAll();
    LoadLines(table, file.bytes, file.readError);
}

// The text goes into a new file beside the old one, which takes the old
// one's place only once every byte is written: a full disk leaves the
// saved program as it was. Opening refuses a read-only file or a folder.
void SaveProgram(const TPrgTable& table, const std::string& path)
{
    const std::string text = FileText(table);
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw KelvaroError(FileErrors::CannotCreateMessage(path));
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size)
        throw KelvaroError(FileErrors::kStreamWriteError);
    if (!file.commit())
        throw KelvaroError(FileErrors::kStreamWriteError);
}
