// The prediction mode in the main window: switched on in the "Ablauf" menu,
// the guess typed into the fields beside the status line, checked by Enter
// or F8, the verdict and the score, through steps back and breakpoints.
#include "FormFixture.h"

#include "ui/ablauf/VorhersageLeiste.h"
#include "ui/ansicht/Ansicht.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace {

// 900 MOV 0 5, 902 STO 907, 904 ADD 0 2, 906 HALT; 907 is the variable.
const QStringList kProgramm = {"MOV 0", "5", "STO", "907", "ADD 0", "2", "HALT", "0"};
const QString kGruen = QStringLiteral("<span style=\"color:#006e00\">%1</span>");
const QString kRot = QStringLiteral("<span style=\"color:#aa0000\">%1</span>");

class VorhersageTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        TypeProgram(kProgramm);
    }
    QLineEdit* Feld(const char* name) const { return Control<QLineEdit>(name); }
    QString Ergebnis() const { return Control<QLabel>("VorhersageErgebnisLabel")->text(); }
    QString Focused() const { return QApplication::focusWidget()->objectName(); }
    // Types each text into the next field, from the one that has the focus, then presses the key.
    void Guess(const QStringList& texts, int key = Qt::Key_Return)
    {
        for (const QString& text : texts) {
            Type(text);
            if (&text != &texts.back())
                Key(Qt::Key_Tab);
        }
        Key(key);
    }
    void SwitchOn()
    {
        Choose("AblaufMenu", "VorhersageAction");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Control<QAction>("VorhersageAction")->isChecked(); }));
    }
};

TEST_F(VorhersageTest, OffByDefaultF8StepsAsEver)
{
    const int statusHeight = form_->statusBar()->height();
    EXPECT_FALSE(Control<QAction>("VorhersageAction")->isChecked());
    EXPECT_FALSE(Control<TVorhersageLeiste>("VorhersageLeiste")->isVisible());
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(form_->statusBar()->height(), statusHeight);
}

TEST_F(VorhersageTest, EnterChecksTheGuessAndTakesTheStep)
{
    SwitchOn();
    EXPECT_TRUE(Control<TVorhersageLeiste>("VorhersageLeiste")->isVisible());
    Key(Qt::Key_F8); // the run begins with its row 0
    ASSERT_EQ(Focused(), "VorhersageBzEdit");
    EXPECT_TRUE(Feld("VorhersageZelleEdit")->isHidden()) << "MOV writes no cell";
    Guess({"902", "4"});
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(Ergebnis(),
              kGruen.arg("BZ richtig") + ", " + kRot.arg("AC falsch: 5 statt 4")
                  + QString::fromUtf8(" · 0 von 1 richtig"));

    // STO asks for the cell too; F8 checks as Enter does.
    ASSERT_EQ(Focused(), "VorhersageBzEdit");
    EXPECT_TRUE(Feld("VorhersageBzEdit")->text().isEmpty()) << "a new step, new fields";
    EXPECT_TRUE(Feld("VorhersageZelleEdit")->isVisible());
    Guess({"904", "5", "907", "5"}, Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_EQ(Cell(1, 8), "5");
    EXPECT_TRUE(Ergebnis().endsWith(kGruen.arg("Wert richtig") + QString::fromUtf8(" · 1 von 2 richtig")))
        << Ergebnis().toStdString();
}

// The first command emptied once the run began: the run ends there without
// a step, so the guess of it scores nothing.
TEST_F(VorhersageTest, AGuessOfAStepThatNeverComesScoresNothing)
{
    SwitchOn();
    Key(Qt::Key_F8);
    PressCell(1);
    Key(Qt::Key_Escape);
    Type("x");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    ASSERT_EQ(Cell(1, 1), "");
    Control<QLineEdit>("VorhersageBzEdit")->setFocus();
    Guess({"902", "5"});
    EXPECT_EQ(ProtokollRows(), 1);
    EXPECT_FALSE(Ergebnis().contains(QStringLiteral("richtig"))) << Ergebnis().toStdString();
}

TEST_F(VorhersageTest, AStepGuessedAgainAfterShiftF8CountsOnce)
{
    SwitchOn();
    Key(Qt::Key_F8);
    Guess({"902", "5"});
    Guess({"904", "5", "907", "6"});
    EXPECT_TRUE(Ergebnis().endsWith(QString::fromUtf8(" · 1 von 2 richtig")));
    Key(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(Cell(1, 8), "0");
    ASSERT_EQ(Focused(), "VorhersageBzEdit") << "the step undone is asked again";
    Guess({"904", "5", "907", "5"});
    EXPECT_TRUE(Ergebnis().endsWith(QString::fromUtf8(" (schon gezählt) · 1 von 2 richtig")))
        << Ergebnis().toStdString();
    // On to the end: HALT is a step too, then nothing is asked.
    Guess({"906", "7"});
    Guess({"906", "7"});
    EXPECT_EQ(ProtokollRows(), 5);
    EXPECT_FALSE(Feld("VorhersageBzEdit")->isEnabled());
    EXPECT_TRUE(Ergebnis().endsWith(QString::fromUtf8(" · 3 von 4 richtig")));
}

TEST_F(VorhersageTest, AGuessWithoutANumberTakesNoStep)
{
    SwitchOn();
    Key(Qt::Key_F8);
    Guess({"902"});
    EXPECT_EQ(ProtokollRows(), 1);
    EXPECT_EQ(Focused(), "VorhersageAcEdit");
    EXPECT_EQ(Ergebnis(), QString::fromUtf8("Vorhersage: eine Zahl für AC eintragen"));
    Type("5x"); // no number, as the run reads numbers
    Key(Qt::Key_Return);
    EXPECT_EQ(ProtokollRows(), 1);
    Feld("VorhersageAcEdit")->clear();
    Guess({"$5"}); // a number as a cell may hold it
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_TRUE(Ergebnis().endsWith(QString::fromUtf8(" · 1 von 1 richtig")));
}

TEST_F(VorhersageTest, ARunStoppedAtABreakpointAsksForTheNextStep)
{
    PressCell(5);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    SwitchOn();
    Click("AblaufButton");
    EXPECT_EQ(ProtokollRows(), 3);
    ASSERT_TRUE(Feld("VorhersageBzEdit")->isEnabled());
    Feld("VorhersageBzEdit")->setFocus();
    Guess({"906", "7"});
    EXPECT_EQ(ProtokollRows(), 4);
    EXPECT_EQ(Ergebnis(),
              kGruen.arg("BZ richtig") + ", " + kGruen.arg("AC richtig") + QString::fromUtf8(" · 1 von 1 richtig"));

    // Switched off, the fields go and F8 steps without a guess.
    Choose("AblaufMenu", "VorhersageAction");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Control<QAction>("VorhersageAction")->isChecked(); }));
    EXPECT_FALSE(Control<TVorhersageLeiste>("VorhersageLeiste")->isVisible());
    Control<QAction>("EinzelschrittAction")->trigger();
    EXPECT_EQ(ProtokollRows(), 5);
}

// The step reads the table as it stands: a command typed over the next one
// changes what the guess must name.
TEST_F(VorhersageTest, ACommandTypedInTheTableChangesTheFieldsAsked)
{
    SwitchOn();
    Key(Qt::Key_F8);
    Guess({"902", "5"});
    Guess({"904", "5"}, Qt::Key_Tab); // STO's address and number still empty
    PressCell(3);
    Key(Qt::Key_Escape);
    Type("x"); // 902 now "x": no command, no cell written
    EXPECT_TRUE(Feld("VorhersageZelleEdit")->isHidden());
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 3) << "the step of the text that is no command";
    EXPECT_EQ(Ergebnis(),
              kRot.arg("BZ falsch: 902 statt 904") + ", " + kGruen.arg("AC richtig")
                  + QString::fromUtf8(" · 1 von 2 richtig"));
}

// The fields grow with the window, so that their numbers stay readable at 200 %.
TEST_F(VorhersageTest, TheFieldsGrowWithTheZoom)
{
    SwitchOn();
    Key(Qt::Key_F8);
    const int width = Feld("VorhersageBzEdit")->width();
    form_->Ansicht().SetZoom(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Feld("VorhersageBzEdit")->width() >= width * 18 / 10; }))
        << Feld("VorhersageBzEdit")->width() << " after " << width;
    EXPECT_EQ(Feld("VorhersageBzEdit")->font().pointSizeF(), form_->font().pointSizeF());
}

} // namespace
