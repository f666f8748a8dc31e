#pragma once

#include "RunnerOptions.h"

#include <iosfwd>

// Checks every hand-in against the task: one line per file and case, then
// a summary line per file; writes the class report if asked. The result is
// the exit code: 0 when every file was checked, whatever its results; 1
// when a file could not be loaded or the report not written; 2 for a bad
// task file or a report path that would overwrite the task or a hand-in,
// which check nothing.
int CheckHandIns(const TRunnerOptions& options, std::ostream& out, std::ostream& err);
