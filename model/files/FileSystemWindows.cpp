#include "FileSystem.h"

#include "FileErrors.h"
#include "base/KelvaroError.h"

#include <cerrno>
#include <chrono>
#include <io.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

// Windows has no SIGPIPE and no FIFOs in its file system, so a special
// file is written as any other. It also lacks a call that reserves space
// without changing the content: an overwrite in place goes ahead
// unreserved there.

namespace FileSystem {

namespace {

std::filesystem::path Native(const std::string& path)
{
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

struct TCloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TCloseFile>;

std::FILE* Open(const std::string& path, const wchar_t* mode)
{
    return ::_wfopen(Native(path).c_str(), mode);
}

// Writes every byte and closes; a close can report a write that failed late.
void WriteAndClose(TFile file, const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        WriteFailed();
    if (std::fclose(file.release()) != 0)
        WriteFailed();
}

void WriteThrough(const std::string& path, const wchar_t* mode, const std::string& bytes)
{
    TFile file(Open(path, mode));
    if (!file)
        CannotCreate(path);
    WriteAndClose(std::move(file), bytes);
}

} // namespace

TSaveTarget InspectSaveTarget(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status node = std::filesystem::status(Native(path), error);
    if (node.type() == std::filesystem::file_type::not_found)
        return {};
    if (error)
        CannotCreate(path);
    if (node.type() != std::filesystem::file_type::regular)
        return {TTargetKind::Special};
    // A read-only file shows no write permission.
    const bool writable = (node.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
    return {TTargetKind::Regular, 0, writable};
}

// A new file takes its permissions from the folder. Opened with "x", it is
// one that nobody else made; the rename replaces the old file at once.
bool ReplaceWhole(const std::string& path, const std::string& bytes, const TSaveTarget&)
{
    const std::filesystem::path final = Native(path);
    std::filesystem::path temp;
    TFile file;
    for (unsigned attempt = 0; !file && attempt < 100; ++attempt) {
        temp = final;
        temp += L"." + std::to_wstring((std::chrono::steady_clock::now().time_since_epoch().count() + attempt) % 1000000);
        file.reset(::_wfopen(temp.c_str(), L"wbx"));
        if (!file && errno != EEXIST)
            return false;
    }
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()
        && std::fflush(file.get()) == 0 && ::_commit(::_fileno(file.get())) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code error;
    if (written && closed)
        std::filesystem::rename(temp, final, error);
    if (!written || !closed || error) {
        std::filesystem::remove(temp, error);
        WriteFailed();
    }
    return true;
}

void WriteIntoSpecialFile(const std::string& path, const std::string& bytes)
{
    WriteThrough(path, L"wb", bytes);
}

void OverwriteInPlace(const std::string& path, const std::string& bytes)
{
    WriteThrough(path, L"r+b", bytes);
    std::error_code error;
    std::filesystem::resize_file(Native(path), bytes.size(), error);
    if (error)
        WriteFailed();
}

std::FILE* OpenForReading(const std::string& path)
{
    std::FILE* file = Open(path, L"rb");
    if (!file)
        throw KelvaroError(FileErrors::OpenErrorMessage(errno, path));
    return file;
}

std::FILE* OpenOrdinaryFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status node = std::filesystem::status(Native(path), error);
    if (!error && !std::filesystem::is_regular_file(node) && !std::filesystem::is_directory(node))
        throw KelvaroError(FileErrors::IoErrorMessage(EACCES));
    return OpenForReading(path);
}

} // namespace FileSystem
