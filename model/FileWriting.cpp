#include "FileWriting.h"

#include "FileErrors.h"
#include "FileSystem.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"

#include <QFile>
#include <QSaveFile>

namespace FileSystem {

void CannotCreate(const std::string& path)
{
    throw KelvaroError(FileErrors::CannotCreateMessage(path));
}

void WriteFailed()
{
    throw KelvaroError(Texts::kStreamWriteError);
}

} // namespace FileSystem

namespace {

using namespace FileSystem;

// The text goes into a new file beside the old one, which takes the old
// one's place only once every byte is written: a full disk leaves the saved
// program as it was. False when the folder takes no new file.
bool ReplaceWhole(const std::string& path, const std::string& bytes, const TSaveTarget& target)
{
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (target.kind == TTargetKind::Regular)
        KeepPermissions(file.handle(), target.permissions);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit())
        WriteFailed();
    return true;
}

} // namespace

void WriteProgramFile(const std::string& path, const std::string& bytes)
{
    const TSaveTarget target = InspectSaveTarget(path);
    if (target.kind == TTargetKind::Special) {
        WriteIntoSpecialFile(path, bytes);
        return;
    }
    if (ReplaceWhole(path, bytes, target))
        return;
    if (target.kind == TTargetKind::Missing)
        CannotCreate(path);
    OverwriteInPlace(path, bytes);
}
