/*
 * Sets up a tree view as a flat list whose columns share one width and whose selection shows only
 * while the view has the focus. The width is held in columnWidth_: SetZoom changes it, and both
 * SetZoom and setModel put it on the header through ResizeColumns.
 */
#include "AblaufListView.h"

#include "Ansicht.h"
#include "CutTextDelegate.h"

#include <QHeaderView>

namespace {

constexpr int kColumnWidth = 50;

// Draws the selection mark only while the list has the focus; a cut text
// shows whole as a tooltip.
class TFocusMarkDelegate : public TCutTextDelegate {
public:
    using TCutTextDelegate::TCutTextDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        // The parent is the view that the constructor below hands in; with no widget as parent the
        // selection is drawn as usual.
        const auto* view = qobject_cast<const QWidget*>(parent());
        if (view && !view->hasFocus())
            shown.state &= ~QStyle::State_Selected;
        TCutTextDelegate::paint(painter, shown, index);
    }
};

} // namespace

TAblaufListView::TAblaufListView(QWidget* parent) : QTreeView(parent), columnWidth_(kColumnWidth)
{
    setItemDelegate(new TFocusMarkDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSortingEnabled(false);
    setAllColumnsShowFocus(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(SelectedClicked);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true); // a pressed look, and no sorting behind it
    header()->setDefaultSectionSize(kColumnWidth);
    // Lets a small zoom factor shrink the columns below the style's own minimum width.
    header()->setMinimumSectionSize(1);
}

void TAblaufListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // The header has sections only once a model is set, so the width is applied here again.
    ResizeColumns();
}

void TAblaufListView::SetZoom(double factor)
{
    // Scaled from the designed width, not the current one, so repeated zooming does not add up.
    columnWidth_ = Scaled(kColumnWidth, factor);
    header()->setDefaultSectionSize(columnWidth_);
    ResizeColumns();
}

void TAblaufListView::ResizeColumns()
{
    for (int column = 0; column < header()->count(); ++column)
        header()->resizeSection(column, columnWidth_);
}
