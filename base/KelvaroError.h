#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the program. The message is German text in
// Windows-1252, as the operation raised it.
class KelvaroError : public std::runtime_error {
public:
    explicit KelvaroError(const std::string& message) : std::runtime_error(message) {}
};

// The text the error box shows for a message: a period is appended unless
// the message is empty or ends with a character up to the period itself
// (a control character, blank, punctuation such as ")" or "'").
std::string ErrorBoxText(const std::string& message);
