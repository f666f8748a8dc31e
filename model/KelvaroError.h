#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the program. The message is German text in
// Windows-1252, exactly as the error box shows it (before the period rule).
class KelvaroError : public std::runtime_error {
public:
    explicit KelvaroError(const std::string& message) : std::runtime_error(message) {}
};
