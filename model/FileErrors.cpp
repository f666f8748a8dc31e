/*
 * Turns system error codes and paths into German messages in Windows-1252 for files that cannot be
 * opened or created.
 */
#include "FileErrors.h"

#include "base/Cp1252.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace FileErrors {

std::string IoErrorMessage(int code)
{
    switch (code) {
    case ENOENT: return "Datei nicht gefunden";
    case ENOTDIR: return "Ung\xFC" "ltiger Dateiname";
    case EMFILE:
    // The literal is split because f is a hex digit and would otherwise be read as part of the
    // escape.
    case ENFILE: return "Zu viele ge\xF6" "ffnete Dateien";
    case EACCES:
    case EPERM: return "Dateizugriff verweigert";
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

std::string OpenErrorMessage(int code, const std::string& path)
{
    // ENOENT is also reported when the folder is missing, which gets the invalid name message
    // instead. A bare file name has no folder to check.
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
    return "Datei " + Utf8ToCp1252(path) + " kann nicht erstellt werden";
}

} // namespace FileErrors
