#pragma once

#include <string>

// The messages of the file errors, in Windows-1252.
namespace FileErrors {

// The message of an input/output error for a system error code (errno).
std::string IoErrorMessage(int code);

// As IoErrorMessage, but a file that is missing because its folder is
// missing counts as a bad name, not as a file that was not found.
std::string OpenErrorMessage(int code, const std::string& path);

// The path is UTF-8, as the file dialog gives it.
std::string CannotCreateMessage(const std::string& path);

} // namespace FileErrors
