// The table and the protocol as a pupil reads them: where the protocol
// stands after a run, and the whole text of a cell too narrow for it.
#include "FormFixture.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace {

// The tooltip that hovering over the cell brings up; empty for none.
QString ToolTipOver(QAbstractItemView* view, const QModelIndex& index)
{
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    view->scrollTo(index);
    const QPoint place = view->visualRect(index).center();
    QHelpEvent hover(QEvent::ToolTip, place, view->viewport()->mapToGlobal(place));
    QApplication::sendEvent(view->viewport(), &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(FormTest, EveryRunShowsTheProtocolFromItsFirstRow)
{
    TypeProgram({"JMP", "900"}); // runs until the step limit
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"SameLength", [] {}},
        {"Shorter", [this] { Click("BegrenzerCheckBox"); }},
    };
    QScrollBar* scrollBar = Control<TAblaufListView>("AblaufListView")->verticalScrollBar();
    for (const auto& c : cases) {
        Click("AblaufButton");
        QTest::mouseClick(scrollBar, Qt::LeftButton, {}, {scrollBar->width() / 2, scrollBar->height() - 5});
        ASSERT_GT(scrollBar->value(), 0) << c.name;
        c.change();
        Click("AblaufButton");
        EXPECT_EQ(scrollBar->value(), 0) << c.name;
    }
}

TEST_F(FormTest, CutCellTextsShowWholeAsTooltips)
{
    TypeProgram({"MOV 0", "-2147483648"});
    Click("AblaufButton");
    QAbstractItemView* grid = Control<TPrgStringGrid>("PrgStringGrid");
    QAbstractItemView* protokoll = Control<TAblaufListView>("AblaufListView");
    const struct {
        const char* name;
        QAbstractItemView* view;
        int row;
        int column;
        QString tip;
    } cases[] = {
        {"CutCell", grid, 1, 1, "-2147483648"},
        {"CellThatFits", grid, 0, 1, ""},
        {"AddressLabel", grid, 0, 0, ""},
        {"CutAccumulator", protokoll, 1, 2, "-2147483648"},
        {"StepThatFits", protokoll, 1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolTipOver(c.view, c.view->model()->index(c.row, c.column)), c.tip) << c.name;
}

} // namespace
