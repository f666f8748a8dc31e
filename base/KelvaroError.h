#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// The one failure type of the program. The message is German text in
// Windows-1252, as the operation raised it.
class KelvaroError : public std::runtime_error {
public:
    explicit KelvaroError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message: a quoted cell text may hold NUL bytes, at which
    // what() ends.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The message of a failure that stopped an operation: a KelvaroError's own,
// the lack of memory in German, or whatever else the runtime says.
std::string FailureMessage(const std::exception& error);

// The text the error box shows for a message: a period is appended unless
// the message is empty or ends with a character up to the period itself
// (a control character, blank, punctuation such as ")" or "'"). A quoted
// text of more than kQuoteShown characters is cut there and ends in "…":
// a cell of 100 MB would hold the box for minutes.
inline constexpr std::size_t kQuoteShown = 200;
std::string ErrorBoxText(const std::string& message);
// The message with its quoted text cut as the error box cuts it, no period added.
std::string WithQuoteCut(const std::string& message);
