// The window "Prozessor": opened beside the main window, it plays a step
// phase by phase with F7, the parts of each phase lit and its sentence
// told to a screen reader; F8 ends the step, Shift+F8 steps back, the
// demonstration plays phases, and with the window closed F7 demonstrates.
#include "FormFixture.h"

#include "ui/ansicht/PlaceBeside.h"
#include "ui/ansicht/Looks.h"
#include "ui/prozessor/BauteilFeld.h"
#include "ui/prozessor/ProzessorBild.h"
#include "ui/prozessor/ProzessorDruck.h"
#include "ui/prozessor/ProzessorForm.h"
#include "ui/prozessor/ProzessorSteuerung.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"

#include <QAction>
#include <QBuffer>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// 900 MOV 0 5, 902 ADD 1 906, 904 STO 907; 906 holds 10.
const QStringList kProgramm = {"MOV 0", "5", "ADD 1", "906", "STO", "907", "10"};

class ProzessorTest : public FormTest {
protected:
    TProzessorForm* Prozessor() const { return Control<TProzessorForm>("ProzessorForm"); }
    void Open()
    {
        Key(Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Prozessor()));
        // Shown without being activated, as a window manager does it; the offscreen platform activates it.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    QAction* Item(const char* name) const { return Control<QAction>(name); }
    // The accessible names of the parts that the shown phase lights, sorted.
    QStringList Lit() const
    {
        QStringList lit;
        for (const TBauteilFeld* feld : Prozessor()->findChildren<TBauteilFeld*>())
            if (feld->isVisible() && feld->accessibleDescription() == "aktiv")
                lit.append(feld->accessibleName());
        lit.sort();
        return lit;
    }
    QString Phase() const { return Prozessor()->PhaseLabel->text(); }
    QString Satz() const { return Prozessor()->SatzLabel->text(); }
    // The address that the mark of the next command stands on; 0 for none.
    int BefehlMarke() const
    {
        const QAbstractItemModel* model = Control<TPrgStringGrid>("PrgStringGrid")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data(kBefehlMarkeRole).toBool())
                return row + Table().FixedRows() + 899;
        return 0;
    }
    // What the view last told a screen reader: the announcement leaves it
    // as the sentence's description (the offscreen platform has no reader).
    QString Told() const { return Prozessor()->SatzLabel->accessibleDescription(); }
};

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST_F(ProzessorTest, CtrlROpensTheViewBesideTheMainWindow)
{
    EXPECT_TRUE(Prozessor()->isHidden());
    Open();
    EXPECT_EQ(Prozessor()->windowTitle(), "Prozessor");
    // Beside, where the screen has room, else where it covers least; on the screen.
    const QRect screen = form_->screen()->availableGeometry();
    EXPECT_EQ(Prozessor()->frameGeometry().topLeft(),
              PlaceBeside(form_->frameGeometry(), Prozessor()->frameGeometry().size(), screen));
    EXPECT_TRUE(screen.contains(Prozessor()->frameGeometry()));
    EXPECT_TRUE(Lit().isEmpty());
    EXPECT_TRUE(Phase().startsWith("Noch keine Phase"));
}

TEST_F(ProzessorTest, F7PlaysAStepPhaseByPhaseAndTheMarksMoveAtItsEnd)
{
    TypeProgram(kProgramm);
    Open();
    struct TExpected {
        const char* phase;
        QStringList lit;
        const char* satz;
    };
    const TExpected expected[] = {
        {"Befehl holen",
         {"Adressbus 900", "BZ 900", QString::fromUtf8("Befehlsregister „MOV 0“"),
          QString::fromUtf8("Datenbus „MOV 0“"), "HS 900 MOV 0", "Hauptspeicher"},
         "Befehl holen: BZ 900 → Adressbus; HS 900 → Datenbus: „MOV 0“ → Befehlsregister"},
        {"Befehl entschlüsseln",
         {QString::fromUtf8("Befehlsregister „MOV 0“"), "Steuerwerk"},
         "Befehl entschlüsseln: Steuerwerk erkennt „MOV 0“"},
        {"Operand holen",
         {"Adressbus 901", "BZ 900", "Datenbus 5", "HS 901 5", "Hauptspeicher", "Operand 5"},
         "Operand holen: BZ + 1 = 901 → Adressbus; HS 901 → Datenbus: 5"},
        {"Ausführen", {"AC 5", "Operand 5", "Rechenwerk"}, "Ausführen: Rechenwerk 5 → AC"},
        {"BZ setzen", {"BZ 902", "Steuerwerk"}, "BZ setzen: 900 + 2 = 902 → BZ"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        Key(Qt::Key_F7);
        const TExpected& e = expected[i];
        EXPECT_EQ(Phase(), QStringLiteral("Schritt 1 · Phase %1 von 5: %2").arg(i + 1).arg(QString::fromUtf8(e.phase)));
        EXPECT_EQ(Lit(), Sorted(e.lit)) << e.phase;
        EXPECT_EQ(Satz(), QString::fromUtf8(e.satz));
        EXPECT_EQ(Told(), QString::fromUtf8(e.satz));
        const bool last = i + 1 == std::size(expected);
        EXPECT_EQ(ProtokollRows(), last ? 2 : 1) << e.phase;
        EXPECT_EQ(BefehlMarke(), last ? 902 : 900) << e.phase;
    }
    // The next step begins with its command fetched from the new BZ.
    Key(Qt::Key_F7);
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 2 · Phase 1 von 6: Befehl holen"));
    EXPECT_TRUE(Lit().contains("BZ 902"));
}

TEST_F(ProzessorTest, F8EndsTheStepAndShiftF8StepsBackAWholeStep)
{
    TypeProgram(kProgramm);
    Open();
    Key(Qt::Key_F7);
    Key(Qt::Key_F7);
    Key(Qt::Key_F8);
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 1 · Phase 5 von 5: BZ setzen"));
    EXPECT_EQ(ProtokollRows(), 2);
    Key(Qt::Key_F8);
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 2 · Phase 6 von 6: BZ setzen"));
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_EQ(Control<QLabel>("StatusZeile")->text().count("AC 15"), 1);

    Key(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_TRUE(Phase().startsWith("Noch keine Phase"));
    EXPECT_TRUE(Lit().isEmpty());
    EXPECT_EQ(Control<TBauteilFeld>("AcFeld")->accessibleName(), "AC 5");
    Key(Qt::Key_F7);
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 2 · Phase 1 von 6: Befehl holen"));
}

TEST_F(ProzessorTest, AFailingStepEndsWithThePhaseThatFailedAndTheErrorBox)
{
    TypeProgram({"MOV 0", "3", "DIV 0", "0"});
    Open();
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    for (int phase = 0; phase < 3; ++phase)
        Key(Qt::Key_F7);
    TModalAnswers answers;
    answers.While([&] { Key(Qt::Key_F7); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Division durch Null.");
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 2 · Phase 4 von 4: Ausführen"));
    EXPECT_TRUE(Satz().endsWith("Division durch Null")) << Satz().toStdString();
    EXPECT_EQ(ProtokollRows(), 2);
}

// Seen while it plays, each phase stands between the one before and the
// one after, and the protocol has the row of a step only once its last
// phase was shown; no phase is skipped by the clock itself.
TEST_F(ProzessorTest, ADemonstrationWithTheViewOpenPlaysPhaseByPhase)
{
    TypeProgram(kProgramm);
    Open();
    const QStringList order = {
        QString::fromUtf8("1 · Phase 1 von 5"), QString::fromUtf8("1 · Phase 2 von 5"),
        QString::fromUtf8("1 · Phase 3 von 5"), QString::fromUtf8("1 · Phase 4 von 5"),
        QString::fromUtf8("1 · Phase 5 von 5"), QString::fromUtf8("2 · Phase 1 von 6"),
    };
    const auto place = [&] {
        for (int i = 0; i < order.size(); ++i)
            if (Phase().contains(order[i]))
                return i;
        return -1;
    };
    Item("Tempo5Action")->trigger();
    Choose("AblaufMenu", "VorfuehrenAction");
    std::vector<int> seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int at = place();
            if (at >= 0 && (seen.empty() || seen.back() != at)) {
                seen.push_back(at);
                EXPECT_EQ(ProtokollRows(), at < 4 ? 1 : 2) << Phase().toStdString();
            }
            return at == 5;
        },
        10000));
    Choose("AblaufMenu", "AnhaltenAction");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.size(), 3u) << "phases shown one after the other";
    EXPECT_EQ(Told(), Satz());
}

TEST_F(ProzessorTest, WithTheViewClosedF7DemonstratesAsBefore)
{
    TypeProgram(kProgramm);
    EXPECT_EQ(Item("VorfuehrenAction")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_FALSE(Item("NaechstePhaseAction")->isVisible());
    Open();
    EXPECT_EQ(Item("NaechstePhaseAction")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(Item("NaechstePhaseAction")->isVisible());
    EXPECT_TRUE(Item("VorfuehrenAction")->shortcut().isEmpty());
    Key(Qt::Key_F7);
    Prozessor()->close();
    // The window manager hands the focus back to the main window.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_EQ(Item("VorfuehrenAction")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_FALSE(Item("NaechstePhaseAction")->isVisible());

    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 2) << "F8 is a single step";
    Key(Qt::Key_F7);
    EXPECT_TRUE(Item("AnhaltenAction")->isEnabled()) << "F7 demonstrates";
    Key(Qt::Key_Escape);
}

TEST_F(ProzessorTest, TheWindowsButtonPlaysTheNextPhase)
{
    TypeProgram(kProgramm);
    Open();
    QTest::mouseClick(Prozessor()->NaechstePhaseButton, Qt::LeftButton);
    EXPECT_EQ(Phase(), QString::fromUtf8("Schritt 1 · Phase 1 von 5: Befehl holen"));
}

TEST_F(ProzessorTest, ThePictureGrowsWithTheZoomSetBeforeOrAfterOpening)
{
    const QSize designed = Prozessor()->Bild->size();
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Open();
    EXPECT_EQ(Prozessor()->Bild->size(), designed * 1.25);
    // Each part grows in place, its text in the window's font.
    const auto* bz = Control<TBauteilFeld>("BzFeld");
    EXPECT_EQ(bz->geometry(), QRect(23, 50, 288, 55));
    EXPECT_EQ(bz->fontInfo().pixelSize(), form_->fontInfo().pixelSize());
    Key(Qt::Key_Plus, Qt::ControlModifier);
    // The zoom stops where the main window fits the screen.
    EXPECT_EQ(Prozessor()->Bild->size(), designed * form_->Ansicht().Factor());
    // The screen may be too small for the view at this zoom; its title bar stays on it.
    EXPECT_TRUE(form_->screen()->availableGeometry().contains(Prozessor()->frameGeometry().topLeft()));
}

TEST_F(ProzessorTest, DruckenOffersTheStepAsOnePage)
{
    TypeProgram(kProgramm);
    Open();
    Key(Qt::Key_F8);
    Key(Qt::Key_F7);
    Key(Qt::Key_F7);
    QString seen;
    TModalAnswers()
        .OnDialog([&](QWidget* dialog) {
            seen = dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Escape);
        })
        .While([&] { QTest::mouseClick(Prozessor()->DruckenButton, Qt::LeftButton); });
    EXPECT_EQ(seen, "ProzessorDruckVorschau");

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        ProzessorDrucken(writer, Control<TProzessorSteuerung>("ProzessorSteuerung")->Blick());
    }
    EXPECT_TRUE(pdf.data().contains("/Count 1")) << "one page";
}

} // namespace
