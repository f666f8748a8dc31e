// The marks a run leaves in the table, what the window scrolls into view
// for them, and what the status line says after an error, while a
// demonstration is paused and when a key cannot edit during one.
#include "FormFixture.h"

#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

class MarkenTest : public FormTest {
protected:
    TPrgStringGrid& Grid() const { return *Control<TPrgStringGrid>("PrgStringGrid"); }
    QModelIndex CellOf(int address) const { return Grid().model()->index(address - 899 - Table().FixedRows(), 1); }
    std::vector<int> Marked(int role) const
    {
        std::vector<int> addresses;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            if (Grid().model()->index(row, 1).data(role).toBool())
                addresses.push_back(row + Table().FixedRows() + 899);
        return addresses;
    }
    // The whole cell in the table's view.
    bool InView(int address) const { return Grid().viewport()->rect().contains(Grid().visualRect(CellOf(address))); }
    QString Status() const { return Control<QLabel>("StatusZeile")->text(); }
    // A program of `rows` cells from 900 on, all "0" but the given ones.
    void TypeRows(int rows, const std::map<int, QString>& cells)
    {
        QStringList lines(rows, QStringLiteral("0"));
        for (const auto& [address, text] : cells)
            lines[address - 900] = text;
        TypeProgram(lines);
    }
};

TEST_F(MarkenTest, AnErrorMarksItsCellScrollsToItAndNamesItInTheStatusLine)
{
    TypeRows(40, {{900, "MOV 1"}, {901, "934"}, {934, "5 "}});
    PressCell(3);
    Key(Qt::Key_Escape);
    Grid().scrollToTop();
    ASSERT_FALSE(InView(934));
    TModalAnswers answers;
    answers.While([&] { Click("AblaufButton"); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes().front().text, QString::fromUtf8("'5 ' ist kein gültiger Integerwert."));
    EXPECT_EQ(Status(), QString::fromUtf8("Fehler in HS 934: '5\u2423' ist kein gültiger Integerwert"));
    EXPECT_EQ(Marked(kFehlerMarkeRole), std::vector<int>{934});
    EXPECT_TRUE(InView(934));
    EXPECT_EQ(Table().CurrentRow(), 3) << "the current cell stays";
    const QModelIndex marked = CellOf(934);
    EXPECT_NE(marked.data(Qt::BackgroundRole), QVariant()) << "a colour of its own";
    EXPECT_NE(marked.data(Qt::BackgroundRole), CellOf(935).data(Qt::BackgroundRole));
    Grid().scrollToTop();
    TModalAnswers().While([&] { Click("AblaufButton"); });
    EXPECT_TRUE(InView(934)) << "the same error once more: shown once more";

    PressCell(35);
    Type("5");
    EXPECT_TRUE(Marked(kFehlerMarkeRole).empty()) << "an edit takes the mark";
    Key(Qt::Key_Return);
    Click("AblaufButton");
    EXPECT_TRUE(Marked(kFehlerMarkeRole).empty());
    EXPECT_EQ(ProtokollRows(), 3) << "MOV 1, then the number 0 as no command";
}

// Blanks at the ends of the quoted text show, inner ones stay blanks; a
// division by zero names the divisor's cell, or the command's for DIV 0.
TEST_F(MarkenTest, TheStatusLineNamesTheFailedCellOfEachKind)
{
    const struct {
        QStringList program;
        QString status;
        int marked;
    } cases[] = {
        {{"ADD 0", " 1 2  "},
         QString::fromUtf8("Fehler in HS 901: '\u24231 2\u2423\u2423' ist kein gültiger Integerwert"),
         901},
        {{"MOV 0", "1", "DIV 0", "0"}, QStringLiteral("Fehler in HS 902: Division durch Null"), 902},
        {{"MOV 0", "1", "DIV 1", "904", "0"}, QStringLiteral("Fehler in HS 904: Division durch Null"), 904},
        {{"MOV 1", "800"}, QString::fromUtf8("Fehler in HS 901: Listenindex überschreitet das Maximum (-99)"), 901},
    };
    for (const auto& c : cases) {
        Click("ResetButton");
        TypeProgram(c.program);
        TModalAnswers answers;
        answers.While([&] { Key(Qt::Key_F9); });
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Marked(kFehlerMarkeRole), std::vector<int>{c.marked}) << c.status.toStdString();
    }
}

TEST_F(MarkenTest, StepsKeepTheNextCommandAndTheWrittenCellInView)
{
    TypeRows(50, {{900, "MOV 0"}, {901, "5"}, {902, "STO"}, {903, "922"}, {904, "STO"}, {905, "945"}, {906, "HALT"}});
    for (int step = 0; step < 2; ++step)
        Key(Qt::Key_F8);
    ASSERT_TRUE(InView(900));
    ASSERT_FALSE(InView(922));
    Key(Qt::Key_F8);
    EXPECT_EQ(Marked(kGeschriebenMarkeRole), std::vector<int>{922});
    EXPECT_TRUE(InView(904));
    EXPECT_TRUE(InView(922)) << "both fit into the view";

    Key(Qt::Key_F8);
    EXPECT_EQ(Marked(kGeschriebenMarkeRole), std::vector<int>{945});
    EXPECT_TRUE(InView(906)) << "the next command first where both do not fit";
}

TEST_F(MarkenTest, TheLastWritesMarkStaysAfterTheRunEnded)
{
    // The run ends after the STO at 936: the row after it is empty.
    TypeRows(38, {{900, "JMP"}, {901, "934"}, {934, "MOV 0"}, {935, "5"}, {936, "STO"}, {937, "903"}});
    for (int step = 0; step < 4; ++step)
        Key(Qt::Key_F8);
    EXPECT_TRUE(Status().startsWith("Ende nach 3 Schritten")) << Status().toStdString();
    EXPECT_TRUE(Marked(kBefehlMarkeRole).empty());
    EXPECT_EQ(Marked(kGeschriebenMarkeRole), std::vector<int>{903});
    EXPECT_TRUE(InView(903)) << "scrolled to at the end";
    PressCell(3);
    Type("7");
    EXPECT_TRUE(Marked(kGeschriebenMarkeRole).empty()) << "until the next edit";
}

// The demonstration: stopped, the status line says so; a key that would
// edit says why it does not while it plays.
TEST_F(MarkenTest, APausedDemonstrationSaysSoAndTypingDuringOneSaysWhyNothingHappens)
{
    TypeProgram({"JMP", "900"});
    Control<QAction>("Tempo20Action")->trigger();
    Key(Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProtokollRows() >= 3; }));
    QStatusBar* bar = form_->statusBar();
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    PressCell(1);
    Type("x");
    EXPECT_EQ(Cell(1, 1), "JMP");
    EXPECT_EQ(bar->currentMessage(),
              QString::fromUtf8("Während der Vorführung lässt sich die Tabelle nicht ändern – Esc hält sie an"));
    EXPECT_FALSE(Control<QLabel>("StatusZeile")->isVisible()) << "the hint stands in its place";
    Key(Qt::Key_Escape);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_TRUE(Control<QLabel>("StatusZeile")->isVisible());
    EXPECT_TRUE(Status().endsWith(QString::fromUtf8(" · Vorführung angehalten"))) << Status().toStdString();
    Type("x");
    EXPECT_TRUE(bar->currentMessage().isEmpty()) << "stopped, the table takes the key";
    Key(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 1), "x");
}

} // namespace
