/*
 * Turns system error codes into the program's message texts. Codes without a text of their own get
 * the general message with the number filled in.
 */
#include "FileErrors.h"

#include "base/Cp1252.h"
#include "base/Texts.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace FileErrors {

std::string IoErrorMessage(int code)
{
    switch (code) {
    case ENOENT: return Texts::kFileNotFound;
    case ENOTDIR: return Texts::kInvalidFileName;
    case EMFILE:
    case ENFILE: return Texts::kTooManyOpenFiles;
    case EACCES:
    case EPERM: return Texts::kAccessDenied;
    default: return Filled(Texts::kIoError.View(), std::to_string(code));
    }
}

std::string OpenErrorMessage(int code, const std::string& path)
{
    // For "a/b.asm" without a folder "a" the code becomes ENOTDIR, which gives the invalid name
    // text. A bare file name has an empty parent path and keeps ENOENT.
    if (code == ENOENT) {
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code error;
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            return IoErrorMessage(ENOTDIR);
    }
    return IoErrorMessage(code);
}

std::string CannotCreateMessage(const std::string& path)
{
    return Filled(Texts::kCannotCreate.View(), Utf8ToCp1252(path));
}

} // namespace FileErrors
