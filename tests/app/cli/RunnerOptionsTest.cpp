/*
 * Checks how command-line arguments become settings for a run: ParseRunnerOptions turns an
 * argument list into a TRunnerOptions or a fault text, and SettingsOf turns such options into a
 * TAblaufSettings. The accepted and the refused lists are tables walked by a loop, so a further
 * rule mostly needs a further row. When the parser returns nothing, the string passed by pointer
 * must hold the exact message. Without --task the single program lands in Program; with it the
 * programs gather in HandIns. The settings test fills its options by hand and so does not depend
 * on the parser.
 */
#include "cli/RunnerOptions.h"
#include "cli/Runner.h"

#include "interpreter/Ablauf.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(ParseRunnerOptions, AcceptedArgumentLists)
{
    struct Case {
        Args args;
        std::optional<int32_t> limit;
        std::vector<int32_t> watches;
        bool check;
        std::optional<std::string> savePath;
        std::string program;
    };
    // --save takes the next argument as it stands, even one that looks like an option: in the list
    // "--save", "--limit", "-" the path is "--limit" and the lone "-" is the program. Limits 50
    // and 1000 are the two ends of the range, and the watches 999, 901, 950 must keep the order
    // given.
    const Case cases[] = {
        {{"p.asm"}, std::nullopt, {}, false, std::nullopt, "p.asm"},
        {{"--limit", "50", "p.asm"}, 50, {}, false, std::nullopt, "p.asm"},
        {{"p.asm", "--limit", "1000"}, 1000, {}, false, std::nullopt, "p.asm"},
        {{"--watch", "999", "--watch", "901", "--watch", "950", "p.asm"}, std::nullopt, {999, 901, 950}, false,
         std::nullopt, "p.asm"},
        {{"--check", "--save", "out.asm", "in.asm"}, std::nullopt, {}, true, "out.asm", "in.asm"},
        {{"--save", "--limit", "-"}, std::nullopt, {}, false, "--limit", "-"},
        // After "--" every argument is a program file, one beginning with "-" too.
        {{"--limit", "50", "--", "-p.asm"}, 50, {}, false, std::nullopt, "-p.asm"},
        {{"--", "--check"}, std::nullopt, {}, false, std::nullopt, "--check"},
        {{"--", "--"}, std::nullopt, {}, false, std::nullopt, "--"},
    };
    for (const Case& c : cases) {
        std::string fault;
        std::optional<TRunnerOptions> options = ParseRunnerOptions(c.args, &fault);
        // The lines below dereference options, so a refused list has to end the test here. front()
        // needs at least one argument in each row of this table.
        ASSERT_TRUE(options) << c.args.front() << ": " << fault;
        EXPECT_EQ(options->Limit, c.limit) << c.args.front();
        EXPECT_EQ(options->Watches, c.watches) << c.args.front();
        EXPECT_EQ(options->Check, c.check) << c.args.front();
        EXPECT_EQ(options->SavePath, c.savePath) << c.args.front();
        EXPECT_EQ(options->Program, c.program) << c.args.front();
    }
}

TEST(ParseRunnerOptions, RefusedArgumentLists)
{
    struct Case {
        Args args;
        std::string fault;
    };
    // Numbers sit just outside their ranges, such as 49 and 1001 for 50 to 1000, and the message
    // quotes the value as typed, blanks included. 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit seed can hold. The wording of a conflict does not follow the order typed:
    // --check before --phasen still gives "--phasen does not go with --check".
    const Case cases[] = {
        {{}, "PROGRAM is missing"},
        {{"--check", "--"}, "PROGRAM is missing"},
        {{"--", "a.asm", "b.asm"}, "one PROGRAM only, not also 'b.asm'"},
        {{"--check"}, "PROGRAM is missing"},
        {{"a.asm", "b.asm"}, "one PROGRAM only, not also 'b.asm'"},
        {{"--verbose", "p.asm"}, "unknown option --verbose"},
        {{"-l", "p.asm"}, "unknown option -l"},
        {{"p.asm", "--limit"}, "--limit needs a value"},
        {{"p.asm", "--save"}, "--save needs a value"},
        {{"--limit", "49", "p.asm"}, "--limit takes a number from 50 to 1000, not '49'"},
        {{"--limit", "1001", "p.asm"}, "--limit takes a number from 50 to 1000, not '1001'"},
        {{"--limit", "1e2", "p.asm"}, "--limit takes a number from 50 to 1000, not '1e2'"},
        {{"--limit", "", "p.asm"}, "--limit takes a number from 50 to 1000, not ''"},
        {{"--limit", "99999999999", "p.asm"}, "--limit takes a number from 50 to 1000, not '99999999999'"},
        {{"--watch", "900", "p.asm"}, "--watch takes an address from 901 to 999, not '900'"},
        {{"--watch", "1000", "p.asm"}, "--watch takes an address from 901 to 999, not '1000'"},
        {{"--watch", " 950", "p.asm"}, "--watch takes an address from 901 to 999, not ' 950'"},
        {{"--watch", "901", "--watch", "902", "--watch", "903", "--watch", "904", "p.asm"}, "at most three --watch"},
        {{"--task"}, "--task needs a value"},
        {{"--task", "t.aufgabe"}, "PROGRAM is missing"},
        {{"--report", "k.csv", "p.asm"}, "--report needs --task"},
        {{"--task", "t.aufgabe", "--limit", "50", "p.asm"}, "--task does not go with --limit"},
        {{"--task", "t.aufgabe", "--watch", "950", "p.asm"}, "--task does not go with --watch"},
        {{"--task", "t.aufgabe", "--check", "p.asm"}, "--task does not go with --check"},
        {{"--task", "t.aufgabe", "--save", "s.asm", "p.asm"}, "--task does not go with --save"},
        {{"--task", "t.aufgabe", "--csv", "p.asm"}, "--task does not go with --csv"},
        {{"--task", "t.aufgabe", "--phasen", "p.asm"}, "--task does not go with --phasen"},
        {{"--phasen", "--csv", "p.asm"}, "--phasen does not go with --csv"},
        {{"--check", "--phasen", "p.asm"}, "--phasen does not go with --check"},
        {{"--seed", "3", "p.asm"}, "--seed needs --task"},
        {{"--json", "p.asm"}, "--json needs --task"},
        {{"--task", "t.aufgabe", "--seed", "-1", "p.asm"}, "--seed takes a number from 0 to 18446744073709551615, not '-1'"},
        {{"--task", "t.aufgabe", "--seed", "18446744073709551616", "p.asm"},
         "--seed takes a number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--task", "t.aufgabe", "p.asm", "--seed"}, "--seed needs a value"},
    };
    for (const Case& c : cases) {
        // A new string for each row, so that a message left by the row before cannot satisfy the
        // comparison.
        std::string fault;
        // The row is identified by its fault because the first one has no arguments, and front()
        // of an empty vector is undefined.
        EXPECT_FALSE(ParseRunnerOptions(c.args, &fault)) << c.fault;
        EXPECT_EQ(fault, c.fault);
    }
}

TEST(ParseRunnerOptions, TaskTakesEveryProgramAndTheReport)
{
    std::string fault;
    // Programs stand before, between and after the options. They must arrive in HandIns in that
    // order, without the values of --task and --report among them.
    std::optional<TRunnerOptions> options =
        ParseRunnerOptions({"a.asm", "--task", "t.aufgabe", "b.asm", "--report", "k.csv", "c.asm"}, &fault);
    ASSERT_TRUE(options) << fault;
    EXPECT_EQ(options->Task, "t.aufgabe");
    EXPECT_EQ(options->HandIns, (std::vector<std::string>{"a.asm", "b.asm", "c.asm"}));
    EXPECT_EQ(options->ReportPath, "k.csv");
    EXPECT_FALSE(options->Seed);
    EXPECT_FALSE(options->Json);
    // The assignment inside the macro replaces the whole result, so no field of the previous call
    // survives. The seed is 2^64 - 1, the highest one accepted, which a signed 64-bit field could
    // not hold.
    ASSERT_TRUE(options = ParseRunnerOptions({"--task", "t.aufgabe", "--json", "--seed", "18446744073709551615", "a.asm"}, &fault))
        << fault;
    EXPECT_EQ(options->Seed, 18446744073709551615ULL);
    EXPECT_TRUE(options->Json);
    ASSERT_TRUE(options = ParseRunnerOptions({"--csv", "p.asm"}, &fault));
    EXPECT_TRUE(options->Csv);
    // --phasen goes together with --limit, --reason and --save, whereas the refused rows turn down
    // --csv, --check and --task beside it.
    ASSERT_TRUE(options = ParseRunnerOptions({"--phasen", "--limit", "50", "--reason", "--save", "s.asm", "p.asm"}, &fault));
    EXPECT_TRUE(options->Phasen);
    EXPECT_FALSE(ParseRunnerOptions({"p.asm"}, &fault)->Phasen);
}

TEST(SettingsOf, LimiterAndWatchSlotsInOrder)
{
    TRunnerOptions options;
    // Options left at their defaults have neither limit nor watches, so MaxSchritte falls back to
    // 16000.
    TAblaufSettings off = SettingsOf(options);
    EXPECT_FALSE(off.Begrenzer);
    EXPECT_EQ(off.MaxSchritte(), 16000);
    for (const TSpeicherSlot& slot : off.Speicher)
        EXPECT_FALSE(slot.Aufgelistet);

    options.Limit = 75;
    // 930 before 910 shows that slots are filled in the order given, not sorted by address. Two
    // watches leave the slot at index 2 unlisted.
    options.Watches = {930, 910};
    TAblaufSettings on = SettingsOf(options);
    EXPECT_EQ(on.MaxSchritte(), 75);
    EXPECT_TRUE(on.Speicher[0].Aufgelistet);
    EXPECT_EQ(on.Speicher[0].Adresse, 930);
    EXPECT_TRUE(on.Speicher[1].Aufgelistet);
    EXPECT_EQ(on.Speicher[1].Adresse, 910);
    EXPECT_FALSE(on.Speicher[2].Aufgelistet);
}

} // namespace
