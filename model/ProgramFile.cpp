#include "ProgramFile.h"

#include "FileErrors.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "PrgTable.h"
#include "ProgramLines.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace {

// The bytes read and the system error code with which reading stopped
// early, or 0.
struct TFileBytes {
    std::string bytes;
    int readError = 0;
};

// Closes the file also when loading fails. Standard C file access keeps
// the system's error code (errno) on every platform the program runs on.
class TReadFile {
public:
    explicit TReadFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb"))
    {
        if (!file_)
            throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    }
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

void LoadProgram(TPrgTable& table, const std::string& path)
{
    TFileBytes file = TReadFile(path).ReadAll();
    LoadLines(table, file.bytes, file.readError);
}

// The text goes into a new file beside the old one, which takes the old
// one's place only once every byte is written: a full disk leaves the
// saved program as it was. A folder that takes no new file still lets a
// writable file in it be overwritten in place. Opening refuses a read-only
// file or a folder.
void SaveProgram(const TPrgTable& table, const std::string& path)
{
    const std::string text = FileText(table);
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw KelvaroError(FileErrors::CannotCreateMessage(path));
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size)
        throw KelvaroError(Texts::kStreamWriteError);
    if (!file.commit())
        throw KelvaroError(Texts::kStreamWriteError);
}
