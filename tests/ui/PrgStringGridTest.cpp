// When the table raises its two events: KeyDown before a key takes effect,
// Click after the current cell moved (or its editor opened), and neither
// where the growth rule must not run. The record shows each event as K or
// C with the current row and the current cell's text at that moment, and
// "e" when the cell editor was open.
#include "FormFixture.h"

#include "ui/PrgStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QWheelEvent>

namespace {

class GridEventTest;

struct TEventCase {
    const char* name;
    int startRow;      // the current row before the action
    bool startEditing; // the cell editor is open on it
    std::function<void(GridEventTest&)> action;
    const char* expected;
    const char* focusAfter = "PrgStringGrid";
};

void PrintTo(const TEventCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridEventTest : public FormTest, public ::testing::WithParamInterface<TEventCase> {
public:
    using FormTest::Key;
    using FormTest::PressCell;
    using FormTest::Type;

    void Wheel(int delta)
    {
        QWidget* viewport = Grid()->viewport();
        const QPointF at(viewport->rect().center());
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }

    void PressAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

    // Through the window system, which makes the second press a double click.
    void DoubleClickCell(int row)
    {
        const QPoint at = Grid()->viewport()->mapTo(form_.get(), CellCentre(row, 1));
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, at);
    }

    QPoint CellCentre(int row, int column) const
    {
        return Grid()->visualRect(Grid()->model()->index(row - 1, column)).center();
    }

    TPrgStringGrid* Grid() const { return form_->PrgStringGrid; }

protected:
    void SetUp() override
    {
        FormTest::SetUp();
        QObject::connect(Grid(), &TPrgStringGrid::KeyDown, form_.get(), [this] { Record('K'); });
        QObject::connect(Grid(), &TPrgStringGrid::Click, form_.get(), [this] { Record('C'); });
    }

    void Record(char event)
    {
        const int row = Table().CurrentRow();
        record_ += event + std::to_string(row) + ":" + Cell(1, row) + (EditorOpen() ? "e" : "") + " ";
    }

    std::string record_;
};

const TEventCase kEventCases[] = {
    {"DownNotOnLastRow", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Down); },
     "K1: C2: "},
    {"DownOnLastRow", 4, false, [](GridEventTest& t) { t.Key(Qt::Key_Down); }, "K4: "},
    // The Ctrl key is a key press of its own.
    {"CtrlEnd", 1, false,
     [](GridEventTest& t) { t.Key(Qt::Key_End, Qt::ControlModifier); }, "K1: K1: C4: "},
    {"LetterFiresKeyDownBeforeItEnters", 2, false,
     [](GridEventTest& t) { t.Type("ab"); }, "K2: K2:ae "},
    {"ShiftAlone", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Shift); }, "K1: "},
    {"EnterOpensThenCloses", 1, false,
     [](GridEventTest& g) {
         g.Key(Qt::Key_Return);
         g.Type("x");
         g.Key(Qt::Key_Return);
     },
     "K1: K1:e K1:xe "},
    {"UpInEditorFiresEachEventOnce", 2, true,
     [](GridEventTest& t) { t.Key(Qt::Key_Up); }, "K2:e C1: "},
    {"ShiftInEditor", 2, true, [](GridEventTest& t) { t.Key(Qt::Key_Shift); },
     "K2:e "},
    {"PressOnContentCell", 1, false, [](GridEventTest& t) { t.PressCell(3); },
     "C3: "},
    {"PressOnCurrentCellOpensEditorFirst", 1, false,
     [](GridEventTest& t) { t.PressCell(1); }, "C1:e "},
    {"RightPress", 1, false,
     [](GridEventTest& t) { t.PressCell(3, Qt::RightButton); }, ""},
    {"PressOnAddressCell", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->viewport(), g.CellCentre(3, 0));
     },
     ""},
    {"PressOnHeader", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->horizontalHeader()->viewport(), {70, 9});
     },
     ""},
    {"PressBelowLastRow", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->viewport(), {80, 300});
     },
     ""},
    {"DoubleClickFiresOneClick", 1, false,
     [](GridEventTest& t) { t.DoubleClickCell(3); }, "C3: "},
    {"WheelNotchMovesThenClicks", 1, false, [](GridEventTest& t) { t.Wheel(-120); },
     "C2: "},
    {"WheelAtFirstRow", 1, false, [](GridEventTest& t) { t.Wheel(120); }, ""},
    {"TabLeavesTheTable", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Tab); }, "",
     "AblaufButton"},
    {"TabLeavesTheEditor", 2, true, [](GridEventTest& t) { t.Key(Qt::Key_Tab); }, "",
     "AblaufButton"},
};

TEST_P(GridEventTest, FiresAsTheGrowthRuleNeeds)
{
    const TEventCase& c = GetParam();
    PressCell(c.startRow);
    if (!c.startEditing && EditorOpen())
        Key(Qt::Key_Escape);
    if (c.startEditing && !EditorOpen())
        Key(Qt::Key_F2);
    ASSERT_EQ(EditorOpen(), c.startEditing);
    record_.clear();

    c.action(*this);

    EXPECT_EQ(record_, c.expected);
    EXPECT_EQ(FocusedControl().toStdString(), c.focusAfter);
}

INSTANTIATE_TEST_SUITE_P(Events, GridEventTest, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
