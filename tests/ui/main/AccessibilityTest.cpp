// What a screen reader finds in the main window: German names and
// descriptions for every control, cells and protocol rows read as
// sentences, the end of a run and an error announced, and tooltips.
#include "FormFixture.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/widgets/SpinEdit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    // Qt keeps ownership of the interface, so callers don't delete it. ASSERT can't be used in a
    // function that returns a value: a missing interface is recorded as a failure and null is
    // returned, which the caller has to reckon with.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

TEST_F(FormTest, EveryControlHasAGermanNameAndDescription)
{
    // Pairs an object name, as used by the fixture's lookup, with the name to be spoken. The
    // umlauts are written as escapes and read back with fromUtf8, so the literals must be UTF-8 in
    // the compiled program.
    struct {
        const char* control;
        const char* name;
    } const controls[] = {
        {"PrgStringGrid", "Programmspeicher"},
        {"AblaufButton", "Ablauf starten"},
        {"CheckButton", "Prg-Check"},
        {"ResetButton", "Neu"},
        {"LadenSpeedButton", "Programm laden"},
        {"SpeichernSpeedButton", "Programm speichern"},
        {"InfoSpeedButton", "Hilfe zu den Befehlen"},
        {"EinfuegenButton", "2 Zeilen einf\u00FCgen"},
        {"LoeschenButton", "2 Zeilen l\u00F6schen"},
        {"BegrenzerCheckBox", "Begrenzer"},
        {"EndlosSpinEdit", "Schrittgrenze"},
        {"Label1", "aufgelistete Speicherzellen"},
        {"Speicher1CheckBox", "Speicherzelle 1 auflisten"},
        {"Speicher2CheckBox", "Speicherzelle 2 auflisten"},
        {"Speicher3CheckBox", "Speicherzelle 3 auflisten"},
        {"Speicher1SpinEdit", "Adresse der Speicherzelle 1"},
        {"Speicher2SpinEdit", "Adresse der Speicherzelle 2"},
        {"Speicher3SpinEdit", "Adresse der Speicherzelle 3"},
        {"AblaufListView", "Ablaufprotokoll"},
    };
    for (const auto& c : controls) {
        QAccessibleInterface* control = Accessible(Control<QWidget>(c.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        // The wording of the descriptions is left open; they just may not be empty.
        EXPECT_FALSE(control->text(QAccessible::Description).isEmpty()) << c.control;
    }
    // Every control of the window is in the list above.
    for (const QWidget* parent : {static_cast<QWidget*>(form_.get()), form_->centralWidget()}) {
        // Direct children only: the inner parts of a composite control, such as the edit field of
        // a spin box, need no name of their own. A new control without an accessible name fails
        // here even if nobody adds it to the list.
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Dialogs and other top-level windows can be children too, but they are not controls
            // of this window.
            if (!child->isWindow()) {
                EXPECT_FALSE(child->accessibleName().isEmpty()) << child->objectName().toStdString();
            }
        }
    }
    // The info window is a separate window, so the loops above don't reach it.
    EXPECT_FALSE(Accessible(info_.get())->text(QAccessible::Name).isEmpty());
}

TEST_F(FormTest, SpeedButtonsAndSpinFieldsSayWhatTheyDo)
{
    const char* const controls[] = {"LadenSpeedButton", "SpeichernSpeedButton", "InfoSpeedButton",
                                    "EndlosSpinEdit", "Speicher1SpinEdit", "Speicher2SpinEdit",
                                    "Speicher3SpinEdit"};
    for (const char* name : controls)
        EXPECT_FALSE(Control<QWidget>(name)->toolTip().isEmpty()) << name;
    EXPECT_EQ(Control<QWidget>("InfoSpeedButton")->toolTip(), "Hilfe zu den Befehlen");
    // The tooltip has to state the permitted range, which the pupil can't read off the field
    // itself.
    EXPECT_TRUE(Control<QWidget>("EndlosSpinEdit")->toolTip().contains("50 bis 1000"));
}

TEST_F(FormTest, TableCellsReadAsAddressAndContent)
{
    // Fills 900 to 902 and leaves 903 empty, which has to be spoken as "leer" rather than as
    // silence.
    TypeProgram({"MOV 0", "7", "ADD 0"});
    QAccessibleTableInterface* table = Accessible(Control<TPrgStringGrid>("PrgStringGrid"))->tableInterface();
    ASSERT_NE(table, nullptr);
    // Row r stands for address 900 + r, so row 2 is HS 902. Column 1 speaks address and content
    // together, column 0 the address alone.
    struct {
        int row;
        int column;
        const char* speech;
    } const cells[] = {
        {0, 1, "HS 900, Inhalt MOV 0"},
        {2, 1, "HS 902, Inhalt ADD 0"},
        {3, 1, "HS 903, Inhalt leer"},
        {2, 0, "HS 902"},
    };
    for (const auto& c : cells) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.speech;
        EXPECT_EQ(cell->text(QAccessible::Name), c.speech);
    }
}

TEST_F(FormTest, ProtocolRowsReadAsStepCounterAndAccumulator)
{
    // Traced: MOV 0 loads 7, ADD 0 adds 1 and makes 8, STO writes that 8 to cell 950.
    TypeProgram({"MOV 0", "7", "ADD 0", "1", "STO", "950"});
    // Lists cell 950 in the protocol, the very cell STO writes to, so that its change can be heard
    // in the last row.
    Control<QCheckBox>("Speicher2CheckBox")->setChecked(true);
    Control<TSpinEdit>("Speicher2SpinEdit")->SetValue(950);
    Click("AblaufButton");
    QAccessibleTableInterface* list = Accessible(Control<TAblaufListView>("AblaufListView"))->tableInterface();
    ASSERT_NE(list, nullptr);
    // Four rows are the starting state and one for each of the three commands. The wait lets
    // events run until they are there, and reading cells earlier could hit a missing row.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->rowCount() == 4; }));
    // Each row tells the state after its step: step 3 already reads 8 in cell 950. BZ is the
    // address of the command just carried out and grows by 2, because a command and its operand
    // take two cells; the starting row has none.
    const char* const rows[] = {
        "Schritt 0, AC 0, HS 950 Inhalt leer",
        "Schritt 1, BZ 900, AC 7, HS 950 Inhalt leer",
        "Schritt 2, BZ 902, AC 8, HS 950 Inhalt leer",
        "Schritt 3, BZ 904, AC 8, HS 950 Inhalt 8",
    };
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list->cellAt(row, 0)->text(QAccessible::Name), rows[row]);
}

TEST_F(FormTest, FinishedRunAndErrorAreAnnounced)
{
    // The offscreen platform has no screen reader to raise alerts to, so
    // the test reads what the announcements leave: the descriptions.
    TypeProgram({"MOV 0", "8", "DIV 0", "2"});
    Click("AblaufButton");
    EXPECT_EQ(Accessible(Control<TAblaufListView>("AblaufListView"))->text(QAccessible::Description),
              "Ablauf beendet: Schritt 2, BZ 902, AC 4");
    // Starts the second program from an empty table and a fresh protocol.
    Click("ResetButton");
    TypeProgram({"MOV 0", "8", "DIV 0", "0"});
    // The division by zero opens a modal box inside the click, so the click runs under the helper
    // that answers it; exactly one box may appear.
    TModalAnswers answers;
    answers.While([this] { Click("AblaufButton"); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    // The error is left on the window itself, while the end of a run is left on the protocol list.
    EXPECT_EQ(Accessible(form_.get())->text(QAccessible::Description), "Fehler: Division durch Null.");
}

} // namespace
