#pragma once

#include "RunnerOptions.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class TAblaufProtokoll;
struct TAblaufSettings;

// Like the application frame, the runner is where errors end: the message
// of the error that stopped the step as the error box shows it, in UTF-8
// with its control characters visible (a quoted cell text may hold any).
std::optional<std::string> FailureOf(const std::function<void()>& step);

// The run settings the window's controls would give: the limiter on with
// the limit, one watch slot per watched address.
TAblaufSettings SettingsOf(const TRunnerOptions& options);

// Captions, then one line per row; six tab-separated UTF-8 fields each,
// control characters shown as "\x09".
void PrintProtocol(const TAblaufProtokoll& protokoll, std::ostream& out);

// One notice per line, as the check shows them one box after the other.
void PrintCheck(const std::vector<std::string>& notices, std::ostream& out);

// Loads the program at a workplace as the window's load button does (from
// a pipe too), runs it as "Ablauf starten" does (step by step, its phases
// printed, with --phasen) or checks it as "Prg-Check", and saves it if asked. An error is printed to err as the error box shows it; the
// result is the exit code, 0 or 1.
int RunProgramFile(const TRunnerOptions& options, std::ostream& out, std::ostream& err);
