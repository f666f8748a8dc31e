#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

// The application title, caption of the error box and of the notice box.
QString BoxTitle();

// Runs an operation that the user started. An error that stops it is
// caught here, the one place that catches, and handed back as its message
// (Windows-1252); what the operation did before the error stays done.
std::optional<std::string> RunOperation(const std::function<void()>& operation);

// The error box: stop icon, one OK button that Enter and Esc press too,
// the message with the period rule applied. Waits until it is closed.
void ShowErrorBox(const std::string& message);

// The notice box: no icon, one "OK" button that is both the default and
// the cancel button, centred on the screen. Waits until it is closed.
void ShowNoticeBox(const QString& text);
