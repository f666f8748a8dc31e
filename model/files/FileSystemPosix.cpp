#include "FileSystem.h"

#include "FileErrors.h"
#include "base/KelvaroError.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSystem {

namespace {

// A descriptor that is closed also when the write fails.
class TDescriptor {
public:
    TDescriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC))
    {
        if (fd_ < 0)
            CannotCreate(path);
    }
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Fd() const { return fd_; }
    void WriteAll(const std::string& bytes) const
    {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t got = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (got == 0 || (got < 0 && errno != EINTR))
                WriteFailed();
            done += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    }
    // A close can report a write that failed late (a full network disk).
    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            WriteFailed();
    }

private:
    int fd_;
};

// A FIFO whose reader goes away would end the whole program with SIGPIPE,
// the pupil's program with it. Held back while this thread writes, the
// signal leaves the write failing with EPIPE, and is taken back unseen.
class TPipeSignalHeld {
public:
    TPipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
        wasPending_ = Pending();
    }
    ~TPipeSignalHeld()
    {
        if (!wasPending_ && Pending())
            TakeBack();
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    TPipeSignalHeld(const TPipeSignalHeld&) = delete;
    TPipeSignalHeld& operator=(const TPipeSignalHeld&) = delete;

private:
    static bool Pending()
    {
        sigset_t pending;
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }

    void TakeBack() const
    {
#if defined(__APPLE__)
        // No sigtimedwait there; the signal is pending, so this returns at once.
        int taken = 0;
        sigwait(&pipe_, &taken);
#else
        const timespec none{};
        sigtimedwait(&pipe_, nullptr, &none);
#endif
    }

    sigset_t pipe_{};
    sigset_t before_{};
    bool wasPending_ = false;
};

// Reserves the file's new size on the disk: 0, or the system error code.
int Reserve(int fd, off_t size)
{
#if defined(__APPLE__)
    // No posix_fallocate there; F_PREALLOCATE reserves beyond the file's end.
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return errno;
    if (size <= now.st_size)
        return 0;
    fstore_t store{};
    store.fst_flags = F_ALLOCATEALL;
    store.fst_posmode = F_PEOFPOSMODE;
    store.fst_offset = 0;
    store.fst_length = size - now.st_size;
    return ::fcntl(fd, F_PREALLOCATE, &store) == -1 ? errno : 0;
#else
    return ::posix_fallocate(fd, 0, size);
#endif
}

bool IsFileOrFolder(const struct stat& node)
{
    return S_ISREG(node.st_mode) || S_ISDIR(node.st_mode);
}

// The file a save through a symbolic link replaces: the one the link
// names, so that the link stays a link.
std::string FinalTarget(const std::string& path)
{
    std::error_code error;
    std::filesystem::path final(path);
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(final, error); ++hop) {
        const std::filesystem::path target = std::filesystem::read_symlink(final, error);
        if (error)
            break;
        final = target.is_absolute() ? target : final.parent_path() / target;
    }
    return final.string();
}

// A new file beside `final` that nobody else holds, made as an ordinary
// new file is (0666 less the umask); -1 when the folder takes none.
int CreateBeside(const std::string& final, std::string& temp)
{
    const auto seed = static_cast<unsigned long>(::getpid()) * 2654435761u
        ^ static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned long attempt = 0; attempt < 100; ++attempt) {
        temp = final + "." + std::to_string((seed + attempt * 40503u) % 1000000u);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Removes the new file unless it took the old one's place.
class TNewFile {
public:
    explicit TNewFile(std::string path) : path_(std::move(path)) {}
    ~TNewFile()
    {
        if (!placed_)
            ::unlink(path_.c_str());
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    void PutInPlaceOf(const std::string& final)
    {
        if (::rename(path_.c_str(), final.c_str()) != 0)
            WriteFailed();
        placed_ = true;
    }

private:
    std::string path_;
    bool placed_ = false;
};

} // namespace

TSaveTarget InspectSaveTarget(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return {TTargetKind::Special};
        // The effective IDs decide, as they do for the write itself.
        const bool writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
        return {TTargetKind::Regular, static_cast<unsigned>(old.st_mode & 07777), writable};
    }
    if (errno != ENOENT)
        CannotCreate(path);
    return {};
}

bool ReplaceWhole(const std::string& path, const std::string& bytes, const TSaveTarget& target)
{
    const std::string final = FinalTarget(path);
    std::string temp;
    const int fd = CreateBeside(final, temp);
    if (fd < 0)
        return false;
    TNewFile newFile(temp);
    TDescriptor file(fd);
    if (target.kind == TTargetKind::Regular && ::fchmod(fd, static_cast<mode_t>(target.permissions)) != 0)
        WriteFailed();
    file.WriteAll(bytes);
    if (::fsync(fd) != 0)
        WriteFailed();
    file.Close();
    newFile.PutInPlaceOf(final);
    return true;
}

// Opened without waiting: a FIFO that nobody reads fails at once instead of
// holding the window. The writing itself then waits as any program's does.
void WriteIntoSpecialFile(const std::string& path, const std::string& bytes)
{
    const TPipeSignalHeld held;
    TDescriptor file(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    const int flags = ::fcntl(file.Fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        WriteFailed();
    file.WriteAll(bytes);
    file.Close();
}

// The new size is reserved before the first old byte is overwritten, so a
// full disk leaves the old program whole; where the file system cannot
// reserve, the writing goes ahead unreserved.
void OverwriteInPlace(const std::string& path, const std::string& bytes)
{
    TDescriptor file(path, O_WRONLY);
    const auto size = static_cast<off_t>(bytes.size());
    const int reserved = Reserve(file.Fd(), size);
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != ENOTSUP && reserved != EINVAL && reserved != ENOSYS)
        WriteFailed();
    file.WriteAll(bytes);
    if (::ftruncate(file.Fd(), size) != 0)
        WriteFailed();
    file.Close();
}

std::FILE* OpenForReading(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    return file;
}

// Looked at before it is opened (a socket cannot be) and once more after:
// opened without waiting, a FIFO that took a file's place is seen, not
// waited for.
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

} // namespace FileSystem
