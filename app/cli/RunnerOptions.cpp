/*
 * Turns the arguments of kelvaro-run into a TRunnerOptions, or into the text of the first fault
 * found. Parse walks the list once from left to right: Take and TakeValue store options as they
 * come, and program names gather in programs_. Which options go together is decided only after the
 * walk, by TakeHandIns when a task was given and by TakePrograms otherwise, so --task may stand
 * before or after the programs. A step that refuses its input leaves the reason in fault_ and
 * returns false, which ends the parse.
 */
#include "RunnerOptions.h"

#include "interpreter/AblaufProtokoll.h"

#include <charconv>
#include <string_view>
#include <utility>

// The ranges and the limit of three watches stand here as plain text; TakeValue and TakeWatch
// enforce them, so a change there needs one here too.
const char* const kRunnerUsage =
    "usage: kelvaro-run [--limit N] [--watch ADDR]... [--check] [--csv] [--phasen] [--reason] [--save FILE] PROGRAM.asm\n"
    "       kelvaro-run --task TASK.aufgabe [--report FILE.csv] [--seed N] [--json] PROGRAM.asm...\n"
    "  --limit N     switch the step limiter on with limit N (50 to 1000);\n"
    "                without it a run stops after 16000 steps at most\n"
    "  --watch ADDR  show the cell at address ADDR (901 to 999) in the next\n"
    "                watch column; up to three times\n"
    "  --check       print the notices of the program check instead of running\n"
    "  --csv         print the protocol as CSV (semicolons, UTF-8 with BOM, CR LF)\n"
    "  --phasen      print every step phase by phase instead of the protocol: the\n"
    "                step, the phase and what moved, tab-separated\n"
    "  --reason      print why the run ended on standard error after the protocol\n"
    "  --save FILE   save the program table to FILE afterwards\n"
    "  --task TASK   check every PROGRAM against the cases of the task file TASK\n"
    "  --report FILE write the class report of --task to FILE as CSV\n"
    "  --seed N      draw the random cases of --task from N (0 to 2^64-1)\n"
    "                instead of from the task file's bytes\n"
    "  --json        print the results of --task as one JSON object\n"
    "  --            end of the options: a PROGRAM may then begin with '-'\n";

// main looks for the same string, so a --help after it is a program name and not a request.
const char* const kEndOfOptions = "--";

namespace {

// The whole text must be the number: "50x" stops before the x and gives nothing, as do an empty
// text, a leading space or plus sign, and a number too big for 32 bits. Both bounds are allowed
// values.
std::optional<int32_t> NumberIn(const std::string& text, int32_t lowest, int32_t highest)
{
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The options that are only given or not, and those that name a file.
constexpr std::pair<std::string_view, bool TRunnerOptions::*> kFlags[] = {
    {"--check", &TRunnerOptions::Check}, {"--csv", &TRunnerOptions::Csv}, {"--reason", &TRunnerOptions::Reason},
    {"--phasen", &TRunnerOptions::Phasen}, {"--json", &TRunnerOptions::Json}};
// An entry here is enough for TakesValue to claim the next argument and for TakeValue to store it.
constexpr std::pair<std::string_view, std::optional<std::string> TRunnerOptions::*> kPaths[] = {
    {"--save", &TRunnerOptions::SavePath}, {"--task", &TRunnerOptions::Task}, {"--report", &TRunnerOptions::ReportPath}};

// An unlisted option gives a null member pointer, which the callers test as false. Names must
// match in full, so "--csv=1" is not found.
template <typename Member, std::size_t N>
Member MemberOf(const std::pair<std::string_view, Member> (&table)[N], const std::string& option)
{
    for (const auto& [name, member] : table)
        if (name == option)
            return member;
    return nullptr;
}

// Must agree with the branches of TakeValue: an option added here without a branch there would be
// read as --limit.
bool TakesValue(const std::string& arg)
{
    return arg == "--limit" || arg == "--watch" || arg == "--seed" || MemberOf(kPaths, arg);
}

// Serves one argument list: options_ and programs_ fill up during Parse and are not reset.
class TArgumentParser {
public:
    explicit TArgumentParser(const std::vector<std::string>& args) : args_(args) {}

    std::optional<TRunnerOptions> Parse(std::string* fault);

private:
    // Returns false so that a caller can record the fault and refuse in one return statement.
    bool Fail(std::string text)
    {
        fault_ = std::move(text);
        return false;
    }
    bool Take(const std::string& arg);
    bool TakeValue(const std::string& option, const std::string& value);
    bool TakeWatch(const std::string& value);
    bool TakeSeed(const std::string& value);
    bool TakePrograms();
    bool TakeHandIns();

    // Held by reference, so the list must outlive the parser.
    const std::vector<std::string>& args_;
    TRunnerOptions options_;
    std::vector<std::string> programs_;
    std::string fault_;
};

std::optional<TRunnerOptions> TArgumentParser::Parse(std::string* fault)
{
    for (std::size_t pos = 0; pos < args_.size(); ++pos) {
        const std::string& arg = args_[pos];
        if (arg == kEndOfOptions) {
            // The + 1 leaves out the "--" itself; what follows is taken unread, even a second
            // "--".
            programs_.insert(programs_.end(), args_.begin() + static_cast<std::ptrdiff_t>(pos) + 1, args_.end());
            break;
        }
        // The value is consumed whatever it looks like: "--save --csv" names a file "--csv". For
        // "--limit 200 a.asm" the increment moves pos from 0 to 1, and the loop goes on at 2 with
        // the program.
        bool taken = TakesValue(arg)
                         ? (pos + 1 < args_.size() ? TakeValue(arg, args_[++pos]) : Fail(arg + " needs a value"))
                         : Take(arg);
        if (!taken) {
            *fault = fault_;
            return std::nullopt;
        }
    }
    if (!(options_.Task ? TakeHandIns() : TakePrograms())) {
        *fault = fault_;
        return std::nullopt;
    }
    return options_;
}

bool TArgumentParser::Take(const std::string& arg)
{
    // Flags are looked up before the dash test below, which would refuse them as unknown.
    if (bool TRunnerOptions::*flag = MemberOf(kFlags, arg)) {
        options_.*flag = true;
        return true;
    }
    // A lone "-" is too short to be an option and counts as a program name.
    if (arg.size() > 1 && arg[0] == '-')
        return Fail("unknown option " + arg);
    programs_.push_back(arg);
    return true;
}

bool TArgumentParser::TakeValue(const std::string& option, const std::string& value)
{
    // A path option given twice keeps the last value.
    if (std::optional<std::string> TRunnerOptions::*path = MemberOf(kPaths, option)) {
        options_.*path = value;
        return true;
    }
    if (option == "--watch")
        return TakeWatch(value);
    if (option == "--seed")
        return TakeSeed(value);
    // Only --limit is left at this point. A refused number leaves Limit empty, which makes the
    // next line fail: 49 is refused, 50 is taken.
    options_.Limit = NumberIn(value, 50, 1000);
    return options_.Limit || Fail("--limit takes a number from 50 to 1000, not '" + value + "'");
}

bool TArgumentParser::TakeWatch(const std::string& value)
{
    std::optional<int32_t> address = NumberIn(value, 901, 999);
    if (!address)
        return Fail("--watch takes an address from 901 to 999, not '" + value + "'");
    // SettingsOf gives each watch the slot at its own index, so the list must not grow beyond the
    // slots. The address is checked first, so a bad fourth one is reported for its address.
    if (options_.Watches.size() == kSpeicherSlots)
        return Fail("at most three --watch");
    options_.Watches.push_back(*address);
    return true;
}

bool TArgumentParser::TakeSeed(const std::string& value)
{
    // Read as unsigned 64 bits, so "-1" is refused for its sign and 18446744073709551616 as out of
    // range.
    uint64_t seed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (error != std::errc() || end != value.data() + value.size())
        return Fail("--seed takes a number from 0 to 18446744073709551615, not '" + value + "'");
    options_.Seed = seed;
    return true;
}

// Rules for a run or check of a single program. The tests go from top to bottom, and the first
// that applies names the fault.
bool TArgumentParser::TakePrograms()
{
    if (programs_.empty())
        return Fail("PROGRAM is missing");
    if (programs_.size() > 1)
        return Fail("one PROGRAM only, not also '" + programs_[1] + "'");
    if (options_.ReportPath)
        return Fail("--report needs --task");
    // The phases are printed instead of the protocol, and only by a run.
    if (options_.Phasen && options_.Csv)
        return Fail("--phasen does not go with --csv");
    if (options_.Phasen && options_.Check)
        return Fail("--phasen does not go with --check");
    // Tests whether a seed was given, not its value: --seed 0 is refused here too.
    if (options_.Seed)
        return Fail("--seed needs --task");
    if (options_.Json)
        return Fail("--json needs --task");
    options_.Program = programs_[0];
    return true;
}

// A task fixes the run settings of every case and prints no protocol.
bool TArgumentParser::TakeHandIns()
{
    const std::pair<bool, const char*> conflicts[] = {{options_.Limit.has_value(), "--limit"},
                                                      {!options_.Watches.empty(), "--watch"},
                                                      {options_.Check, "--check"},
                                                      {options_.SavePath.has_value(), "--save"},
                                                      {options_.Csv, "--csv"},
                                                      {options_.Phasen, "--phasen"}};
    // With several conflicts the first in table order is named, not the first on the command line.
    for (auto [given, option] : conflicts)
        if (given)
            return Fail(std::string("--task does not go with ") + option);
    if (programs_.empty())
        return Fail("PROGRAM is missing");
    // Keeps the order of the command line, in which CheckHandIns works through the files. Program
    // stays empty.
    options_.HandIns = std::move(programs_);
    return true;
}

} // namespace

// fault must not be null; it is written only when the parse fails.
std::optional<TRunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string* fault)
{
    return TArgumentParser(args).Parse(fault);
}
