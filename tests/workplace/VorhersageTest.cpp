// The prediction mode: a guess held against the step it names, the score
// that counts each step once, and the workplace's single steps with a
// guess, through step back, breakpoints, a failing step and a task.

#include "ArbeitsplatzFixture.h"
#include "TestSupport.h"

#include "workplace/Vorhersage.h"

using namespace coretest;

namespace {

struct TVergleichCase {
    const char* name;
    // Guess and outcome are both written as BZ, AC, cell, value. The last two stay empty for a
    // step that writes no cell.
    TVorhersage vorhersage;
    TSchrittAusgang ausgang;
    // The wording expected: after "falsch" comes what the step gave, then after "statt" what was
    // guessed.
    std::string text;
    bool richtig;
};

void PrintTo(const TVergleichCase& c, std::ostream* out)
{
    *out << c.name;
}

class Vergleich : public ::testing::TestWithParam<TVergleichCase> {};

TEST_P(Vergleich, NamesWhatWasRightAndWhatTheStepGave)
{
    const TVergleichCase& c = GetParam();
    // The step number 3 has no part in the verdict; it is handed through to the result, as the
    // last check shows.
    const TVorhersageErgebnis ergebnis = CompareVorhersage(3, c.vorhersage, c.ausgang);
    EXPECT_EQ(ErgebnisText(ergebnis), c.text);
    EXPECT_EQ(ergebnis.IsRichtig(), c.richtig);
    EXPECT_EQ(ergebnis.Schritt, 3);
}

// The parts are judged one by one: in "CellWrongValueRight" the value 1 counts as right although
// it was expected in 951 and written to 952. One wrong part makes the whole guess wrong. Where the
// guess names no cell, as in "CellLeftOut", the text has no "statt".
INSTANTIATE_TEST_SUITE_P(
    Vorhersage, Vergleich,
    ::testing::Values(
        TVergleichCase{"AllRight", {902, 5, {}, {}}, {902, 5, {}, {}}, "BZ richtig, AC richtig", true},
        TVergleichCase{"AcWrong", {904, 10, {}, {}}, {904, 11, {}, {}}, "BZ richtig, AC falsch: 11 statt 10", false},
        TVergleichCase{"BothWrongAndNegative",
                       {902, 3, {}, {}},
                       {920, -3, {}, {}},
                       "BZ falsch: 920 statt 902, AC falsch: -3 statt 3",
                       false},
        TVergleichCase{"CellRight",
                       {904, 7, 952, 7},
                       {904, 7, 952, 7},
                       "BZ richtig, AC richtig, Zelle richtig, Wert richtig",
                       true},
        TVergleichCase{"CellWrongValueRight",
                       {904, 1, 951, 1},
                       {904, 7, 952, 1},
                       "BZ richtig, AC falsch: 7 statt 1, Zelle falsch: 952 statt 951, Wert richtig",
                       false},
        TVergleichCase{"CellLeftOut",
                       {904, 7, {}, {}},
                       {904, 7, 952, 7},
                       "BZ richtig, AC richtig, Zelle falsch: 952, Wert falsch: 7",
                       false},
        // A step that writes nothing asks for no cell, whatever the guess says of one.
        TVergleichCase{
            "CellGuessedWhereNoneIsWritten", {902, 5, 950, 5}, {902, 5, {}, {}}, "BZ richtig, AC richtig", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One guess of the sequence: the step it names and whether it is right.
struct TZug {
    // May come twice in a sequence, as when a step was taken back and guessed again.
    int32_t schritt;
    bool richtig;
};

struct TZaehlCase {
    const char* name;
    int32_t bis; // the mode's last step asked, 0: all
    std::vector<TZug> zuege;
    // Tells for the guess at the same position whether it went into the score; false for a step
    // that already has a verdict.
    std::vector<bool> gezaehlt; // per guess
    // The score over all steps guessed, and below it the score over steps 1 and 2 only.
    std::string punktestand;
    std::string punktestandBis2;
};

void PrintTo(const TZaehlCase& c, std::ostream* out)
{
    *out << c.name;
}

class Zaehlen : public ::testing::TestWithParam<TZaehlCase> {};

TEST_P(Zaehlen, CountsEachStepOnce)
{
    const TZaehlCase& c = GetParam();
    TVorhersageModus modus;
    modus.SwitchOn(c.bis);
    // The same outcome serves for every step, since the counting looks at the step's number and
    // the verdict, not at the command.
    const TSchrittAusgang ausgang{902, 5, {}, {}};
    std::vector<bool> gezaehlt;
    // A wrong guess is wrong in AC alone, 6 against 5; BZ 902 is right in both kinds.
    for (const TZug& zug : c.zuege)
        gezaehlt.push_back(modus.Check(zug.schritt, {902, zug.richtig ? 5 : 6, {}, {}}, ausgang).Gezaehlt);
    EXPECT_EQ(gezaehlt, c.gezaehlt);
    EXPECT_EQ(modus.Punktestand(), c.punktestand);
    // Limits the score by step number, not by the number of guesses: with steps 4, 1 and 2
    // guessed, it leaves out step 4 and gives "2 von 2 richtig".
    EXPECT_EQ(modus.Punktestand(2), c.punktestandBis2);
    ASSERT_TRUE(modus.Letztes());
    // The last result is that of the last guess, even when that guess was not counted.
    EXPECT_EQ(modus.Letztes()->Schritt, c.zuege.back().schritt);
}

// In the second case step 2 is first wrong and then right; the first verdict stands, so steps 1
// and 3 make "2 von 3". The third case shows the same the other way round: a later wrong guess
// does not take a right step away.
INSTANTIATE_TEST_SUITE_P(Vorhersage, Zaehlen,
                         ::testing::Values(TZaehlCase{"EachStepOnce",
                                                      0,
                                                      {{1, true}, {2, false}, {3, true}},
                                                      {true, true, true},
                                                      "2 von 3 richtig",
                                                      "1 von 2 richtig"},
                                           TZaehlCase{"AStepGuessedAgainKeepsItsFirstVerdict",
                                                      0,
                                                      {{1, true}, {2, false}, {2, true}, {3, true}},
                                                      {true, true, false, true},
                                                      "2 von 3 richtig",
                                                      "1 von 2 richtig"},
                                           TZaehlCase{"ARightStepStaysRight",
                                                      0,
                                                      {{1, true}, {1, false}},
                                                      {true, false},
                                                      "1 von 1 richtig",
                                                      "1 von 1 richtig"},
                                           TZaehlCase{"StepsInAnyOrder",
                                                      5,
                                                      {{4, false}, {1, true}, {2, true}},
                                                      {true, true, true},
                                                      "2 von 3 richtig",
                                                      "2 von 2 richtig"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VorhersageModus, AsksUpToItsLastStepAndStartsAfreshWhenSwitched)
{
    TVorhersageModus modus;
    EXPECT_FALSE(modus.IsAsking(1)) << "off by default";
    // The limit is inclusive: step 5 is still asked, step 6 is not.
    modus.SwitchOn(5);
    EXPECT_TRUE(modus.IsAsking(1));
    EXPECT_TRUE(modus.IsAsking(5));
    EXPECT_FALSE(modus.IsAsking(6));
    // Puts one right guess into the score, so that the switch below has something to clear.
    modus.Check(1, {902, 0, {}, {}}, {902, 0, {}, {}});
    // Switching on again without a limit asks for all steps and clears both the score and the last
    // result. Switching off clears the score as well.
    modus.SwitchOn();
    EXPECT_TRUE(modus.IsAsking(6));
    EXPECT_EQ(modus.Punktestand(), "0 von 0 richtig");
    EXPECT_FALSE(modus.Letztes());
    modus.Check(1, {902, 0, {}, {}}, {902, 0, {}, {}});
    modus.SwitchOff();
    EXPECT_FALSE(modus.IsAsking(1));
    EXPECT_EQ(modus.Gezaehlte(), 0);
}

// 900 MOV 0 5, 902 STO 950, 904 ADD 0 2, 906 DIV 0 0: the fourth step fails.
const std::vector<std::string> kProgramm = {"MOV 0", "5", "STO", "950", "ADD 0", "2", "DIV 0", "0"};

// Starts with the mode on and the run open before the first command, so the first Guess of a test
// is for MOV 0 5 unless the test moves the run itself.
class VorhersageSchritt : public ArbeitsplatzTest {
protected:
    VorhersageSchritt()
    {
        Program(kProgramm);
        platz.SwitchVorhersage(true);
        platz.SingleStep(settings); // the run begins: row 0
    }
    void Guess(int32_t bz, int32_t ac, std::optional<int32_t> zelle = {}, std::optional<int32_t> wert = {})
    {
        // Takes the step as well as checking the guess. An error of the step passes through to the
        // caller.
        platz.StepWithVorhersage(settings, {bz, ac, zelle, wert});
    }
    // Needs a last result: call it only after a guess that was scored.
    std::string Shown() const { return ErgebnisText(*platz.Vorhersage().Letztes()); }
};

TEST_F(VorhersageSchritt, ChecksEachGuessAgainstTheStepTaken)
{
    ASSERT_TRUE(platz.IsVorhersageAsked());
    // Asks about the command that comes next, not the one just taken: no cell is written by MOV,
    // so a pupil need not name one.
    EXPECT_FALSE(WritesZelle(platz.Ablauf()));
    // MOV 0 5 moves BZ to 902 and AC to 5, so this guess is right in BZ and wrong in AC.
    Guess(902, 4);
    EXPECT_EQ(platz.Ablauf().Schritte(), 1);
    EXPECT_EQ(Shown(), "BZ richtig, AC falsch: 5 statt 4");
    EXPECT_TRUE(WritesZelle(platz.Ablauf())) << "STO comes next";
    Guess(904, 5, 950, 5);
    EXPECT_EQ(Shown(), "BZ richtig, AC richtig, Zelle richtig, Wert richtig");
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "1 von 2 richtig");
}

TEST_F(VorhersageSchritt, AStepGuessedAgainAfterAStepBackCountsOnce)
{
    Guess(902, 5);
    // STO writes the 5 in AC to 950, so the guessed value 4 makes step 2 wrong. The right guess
    // after the step back does not mend that.
    Guess(904, 5, 950, 4);
    platz.StepBack();
    EXPECT_TRUE(platz.IsVorhersageAsked()) << "the step undone is asked again";
    Guess(904, 5, 950, 5);
    EXPECT_FALSE(platz.Vorhersage().Letztes()->Gezaehlt);
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "1 von 2 richtig");
    // A new run of the same program: its steps were scored already.
    EXPECT_EQ(ErrorOf([&] { platz.Run(settings); }), kDivisionByZero);
    // The run before ended with its error, so this opens a new one at row 0, and the guess below
    // is for step 1 again.
    platz.SingleStep(settings);
    Guess(902, 5);
    EXPECT_FALSE(platz.Vorhersage().Letztes()->Gezaehlt);
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "1 von 2 richtig");
}

TEST_F(VorhersageSchritt, AFailingStepIsNotScored)
{
    Guess(902, 5);
    Guess(904, 5, 950, 5);
    // ADD 0 2 makes 7 of the 5 in AC, the third right guess.
    Guess(906, 7);
    notices.clear();
    // The step throws at DIV 0 0 before the guess is compared, so the score and the last result
    // stay those of step 3.
    EXPECT_EQ(ErrorOf([&] { Guess(908, 0); }), kDivisionByZero);
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "3 von 3 richtig");
    EXPECT_EQ(platz.Vorhersage().Letztes()->Schritt, 3);
    EXPECT_FALSE(platz.IsVorhersageAsked());
    // The workplace tells of the failed step in a single notice, although the error leaves the
    // call.
    EXPECT_EQ(notices, (std::vector<TParts>{{TPart::Table, TPart::Protokoll, TPart::Ablauf}}));
}

// The next command cell emptied: the run ends there without a
// step, and so without a guess scored for it.
TEST_F(VorhersageSchritt, ARunThatEndsWithoutAStepScoresNoGuess)
{
    Guess(902, 5);
    platz.TypeIntoCell(RowOf(902), "");
    // Would be right for the STO that stood at 902. With the cell empty no command is carried out,
    // so there is no outcome to compare it with.
    Guess(904, 5, 950, 5);
    EXPECT_EQ(platz.Ablauf().Schritte(), 1);
    EXPECT_FALSE(platz.Ablauf().IsRunning());
    EXPECT_EQ(platz.Vorhersage().Letztes()->Schritt, 1);
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "1 von 1 richtig");
}

TEST_F(VorhersageSchritt, AsksAgainAtABreakpointAndNotWhileOff)
{
    platz.ToggleHaltepunkt(RowOf(904));
    platz.Run(settings);
    ASSERT_TRUE(platz.Ablauf().IsAtHaltepunkt());
    EXPECT_TRUE(platz.IsVorhersageAsked());
    // MOV and STO ran without being asked, so this is a guess for step 3, and the score counts it
    // as the first.
    Guess(906, 7);
    EXPECT_EQ(Shown(), "BZ richtig, AC richtig");
    EXPECT_EQ(platz.Vorhersage().Punktestand(), "1 von 1 richtig");

    notices.clear();
    // Changes neither the table nor the protocol, so the notice names the run alone.
    platz.SwitchVorhersage(false);
    EXPECT_EQ(notices, std::vector<TParts>{TPart::Ablauf});
    EXPECT_FALSE(platz.IsVorhersageAsked());
    platz.StepBack();
    // Both numbers would be wrong for ADD 0 2, but the step is taken without a check: the count
    // goes from 2 back to 3 and nothing is scored.
    Guess(0, 0); // an ordinary step while the mode is off
    EXPECT_EQ(platz.Ablauf().Schritte(), 3);
    EXPECT_EQ(platz.Vorhersage().Gezaehlte(), 0);
}

TEST_F(VorhersageSchritt, AnotherProgramStartsANewScore)
{
    Guess(902, 5);
    notices.clear();
    // The cells are the same as before, yet loading them clears the score, while a new run of the
    // loaded program keeps it. The mode itself stays on.
    platz.Load(ProgramFile(kProgramm));
    EXPECT_EQ(platz.Vorhersage().Gezaehlte(), 0);
    EXPECT_FALSE(platz.Vorhersage().Letztes());
    EXPECT_TRUE(platz.Vorhersage().IsOn());
    EXPECT_EQ(notices, (std::vector<TParts>{{TPart::Table, TPart::Ablauf, TPart::FileName}}));
}

TEST_F(ArbeitsplatzTest, ATaskAsksForItsFirstStepsAndEndsTheModeWhenClosed)
{
    ProgramFile({"MOV 0", "1", "ADD 0", "1", "ADD 0", "1"}, "start.asm");
    // The task's "vorhersage = 2" switches the mode on and becomes its last step asked.
    WriteBytes(PathOf("t.aufgabe"),
               "titel = \"t\"\nvorlage = \"start.asm\"\nvorhersage = 2\n[[fall]]\nnachher = { AC = 3 }\n");
    platz.OpenAufgabe(PathOf("t.aufgabe"));
    EXPECT_TRUE(platz.Vorhersage().IsOn());
    EXPECT_EQ(platz.Vorhersage().Bis(), 2);
    platz.SingleStep(settings);
    platz.StepWithVorhersage(settings, {902, 1, {}, {}});
    // ADD 0 1 makes AC 2, not 3, so step 2 is wrong and the score is one of two.
    platz.StepWithVorhersage(settings, {904, 3, {}, {}});
    EXPECT_FALSE(platz.IsVorhersageAsked()) << "the third step is no part of the exercise";
    // The third step is past the limit: it is taken, but the wrong guess is left out of the score.
    platz.StepWithVorhersage(settings, {0, 0, {}, {}});
    EXPECT_EQ(platz.Ablauf().Schritte(), 3);
    EXPECT_EQ(platz.Vorhersage().Punktestand(2), "1 von 2 richtig");
    // Switched off and on, the mode asks for the task's steps afresh.
    platz.SwitchVorhersage(false);
    // The limit comes from the open task again, so Bis is 2 and not 0 as for a plain switch.
    // Closing the task switches the mode off.
    platz.SwitchVorhersage(true);
    EXPECT_EQ(platz.Vorhersage().Bis(), 2);
    platz.CloseAufgabe();
    EXPECT_FALSE(platz.Vorhersage().IsOn());
}

} // namespace
