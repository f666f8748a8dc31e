#include "ProgramFile.h"

#include "FileSystem.h"
#include "FileWriting.h"
#include "base/Texts.h"
#include "model/table/PrgTable.h"
#include "ProgramLines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// The bytes read and the system error code with which reading stopped
// early, or 0.
struct TFileBytes {
    std::string bytes;
    int readError = 0;
};

std::FILE* OpenFile(const std::string& path, TLoadSource source)
{
    if (source == TLoadSource::NoSpecialFile)
        return FileSystem::OpenOrdinaryFile(path);
    return FileSystem::OpenForReading(path);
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

// One pass into memory, in blocks that grow with what was read: a small
// program is not read into a megabyte cleared for it.
TFileBytes TReadFile::ReadAll() const
{
    constexpr std::size_t kFirstChunk = 1 << 16;
    TFileBytes file;
    std::size_t used = 0;
    for (;;) {
        const std::size_t chunk = std::max(kFirstChunk, used);
        file.bytes.resize(used + chunk);
        errno = 0;
        std::size_t got = std::fread(file.bytes.data() + used, 1, chunk, file_);
        used += got;
        if (got < chunk) {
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
