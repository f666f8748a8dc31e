/*
 * Chooses how a save reaches the disk, after a look at what the path names. A regular or missing
 * file is replaced as a whole if possible and else overwritten in place, while a special file is
 * written into or refused, depending on the caller.
 */
#include "FileWriting.h"

#include "FileErrors.h"
#include "FileSystem.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"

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

using namespace FileSystem;

namespace {

void ReplaceOrOverwrite(const std::string& path, const std::string& bytes, const TSaveTarget& target)
{
    if (target.kind == TTargetKind::Regular && !target.writable)
        CannotCreate(path);
    // False means that nothing was changed, so another way may be tried. A failure while writing
    // the new file throws instead and never leads to the overwrite.
    if (ReplaceWhole(path, bytes, target))
        return;
    if (target.kind == TTargetKind::Missing)
        CannotCreate(path);
    OverwriteInPlace(path, bytes);
}

} // namespace

void WriteProgramFile(const std::string& path, const std::string& bytes)
{
    const TSaveTarget target = InspectSaveTarget(path);
    if (target.kind == TTargetKind::Special)
        WriteIntoSpecialFile(path, bytes);
    else
        ReplaceOrOverwrite(path, bytes, target);
}

void WriteRegularFile(const std::string& path, const std::string& bytes)
{
    const TSaveTarget target = InspectSaveTarget(path);
    if (target.kind == TTargetKind::Special)
        CannotCreate(path);
    ReplaceOrOverwrite(path, bytes, target);
}
