#pragma once

#include <cstdio>
#include <string>

// What the program files need of the operating system, in one form for
// POSIX systems (FileSystemPosix.cpp) and one for Windows
// (FileSystemWindows.cpp). Paths are UTF-8. Failures raise KelvaroError.
namespace FileSystem {

// What a save finds at its path.
enum class TTargetKind { Missing, Regular, Special };
struct TSaveTarget {
    TTargetKind kind = TTargetKind::Missing;
    unsigned permissions = 0; // of a regular file
    // Whether the user may write the regular file: a rename would replace
    // even one the user may only read.
    bool writable = false;
};

// The "kann nicht erstellt werden" text when the path cannot be looked at
// (a loop of symbolic links among others).
TSaveTarget InspectSaveTarget(const std::string& path);

// Writes the bytes into a new file beside the file the path names (through
// symbolic links) and puts it in that file's place once every byte is on
// the disk: a full disk leaves the saved program as it was. A replaced
// file keeps its permissions. False, with nothing changed, when the folder
// takes no new file.
bool ReplaceWhole(const std::string& path, const std::string& bytes, const TSaveTarget& target);

// Writes into a device, FIFO or socket, which stays what it is.
void WriteIntoSpecialFile(const std::string& path, const std::string& bytes);

// Overwrites a regular file in place and cuts it to the new size.
void OverwriteInPlace(const std::string& path, const std::string& bytes);

// Opens for reading in binary mode, or raises the open error.
std::FILE* OpenForReading(const std::string& path);

// As OpenForReading, but what is neither a file nor a folder is refused as
// access denied.
std::FILE* OpenOrdinaryFile(const std::string& path);

[[noreturn]] void CannotCreate(const std::string& path);
[[noreturn]] void WriteFailed();

} // namespace FileSystem
