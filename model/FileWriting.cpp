#include "FileWriting.h"

#include "FileErrors.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <optional>

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void CannotCreate(const std::string& path)
{
    throw KelvaroError(FileErrors::CannotCreateMessage(path));
}

[[noreturn]] void WriteFailed()
{
    throw KelvaroError(Texts::kStreamWriteError);
}

// A descriptor that is closed also when the write fails.
class TDescriptor {
public:
    TDescriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC))
    {
        if (fd_ < 0)
            CannotCreate(path);
    }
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
        if (!wasPending_ && Pending()) {
            const timespec none{};
            sigtimedwait(&pipe_, nullptr, &none);
        }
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

    sigset_t pipe_{};
    sigset_t before_{};
    bool wasPending_ = false;
};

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

// For a folder that takes no new file. The new size is reserved before the
// first old byte is overwritten, so a full disk leaves the old program whole;
// where the file system cannot reserve, the writing goes ahead unreserved.
void OverwriteInPlace(const std::string& path, const std::string& bytes)
{
    TDescriptor file(path, O_WRONLY);
    const auto size = static_cast<off_t>(bytes.size());
    const int reserved = ::posix_fallocate(file.Fd(), 0, size);
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL && reserved != ENOSYS)
        WriteFailed();
    file.WriteAll(bytes);
    if (::ftruncate(file.Fd(), size) != 0)
        WriteFailed();
    file.Close();
}

// The text goes into a new file beside the old one, which takes the old
// one's place only once every byte is written: a full disk leaves the saved
// program as it was. False when the folder takes no new file.
bool ReplaceWhole(const std::string& path, const std::string& bytes, std::optional<mode_t> oldMode)
{
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (oldMode && ::fchmod(file.handle(), *oldMode & 07777) != 0)
        WriteFailed();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit())
        WriteFailed();
    return true;
}

} // namespace

void WriteProgramFile(const std::string& path, const std::string& bytes)
{
    struct stat old {};
    std::optional<mode_t> oldMode;
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            WriteIntoSpecialFile(path, bytes);
            return;
        }
        oldMode = old.st_mode;
    } else if (errno != ENOENT) {
        CannotCreate(path); // a loop of symbolic links among others
    }
    if (ReplaceWhole(path, bytes, oldMode))
        return;
    if (!oldMode)
        CannotCreate(path);
    OverwriteInPlace(path, bytes);
}
