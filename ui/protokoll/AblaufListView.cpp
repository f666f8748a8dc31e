#include "AblaufListView.h"

#include "base/VisibleText.h"
#include "ui/ansicht/Ansicht.h"
#include "ui/text/CellText.h"
#include "ui/widgets/CutTextDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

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
        const auto* view = qobject_cast<const QWidget*>(parent());
        if (view && !view->hasFocus())
            shown.state &= ~QStyle::State_Selected;
        TCutTextDelegate::paint(painter, shown, index);
    }
};

// A field as the copy holds it: with its control characters shown as
// "\x09", as kelvaro-run prints them, so that a tab or line break of a
// watched cell adds no field and no line. Most fields have none and are
// taken as they are.
QString CopiedField(const QVariant& shown)
{
    const QString text = shown.toString();
    const auto isControl = [](QChar c) { return VisibleText::IsControl(c.unicode()); };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    return QString::fromStdString(Cp1252ToVisibleUtf8(ToCp1252(text)));
}

// One line of tab-separated fields of the columns: a row of the model, or
// its captions for row -1.
QString TabLine(const QAbstractItemModel& model, int row, const QList<int>& columns)
{
    QStringList fields;
    for (int column : columns)
        fields << CopiedField(row < 0 ? model.headerData(column, Qt::Horizontal) : model.index(row, column).data());
    return fields.join(u'\t') + u'\n';
}

QList<int> AllColumns(const QAbstractItemModel& model)
{
    QList<int> columns;
    for (int column = 0; column < model.columnCount(); ++column)
        columns << column;
    return columns;
}

// The columns with a caption: a watch slot that was off has none.
QList<int> CaptionedColumns(const QAbstractItemModel& model)
{
    QList<int> columns = AllColumns(model);
    columns.removeIf([&](int column) { return model.headerData(column, Qt::Horizontal).toString().isEmpty(); });
    return columns;
}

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
    header()->setMinimumSectionSize(1);
    kontextMenu_ = new QMenu(this);
    kontextMenu_->setObjectName(QStringLiteral("ProtokollKontextMenu"));
    QAction* alles = kontextMenu_->addAction(QStringLiteral("Ganzes Protokoll kopieren"), this, [this] { CopyAll(); });
    alles->setObjectName(QStringLiteral("GanzesProtokollKopierenAction"));
}

void TAblaufListView::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Copy)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    if (model() && current.isValid())
        QApplication::clipboard()->setText(TabLine(*model(), current.row(), AllColumns(*model())));
}

void TAblaufListView::contextMenuEvent(QContextMenuEvent* event)
{
    kontextMenu_->popup(event->globalPos());
}

void TAblaufListView::CopyAll() const
{
    if (!model())
        return;
    const QList<int> columns = CaptionedColumns(*model());
    QString text = TabLine(*model(), -1, columns);
    for (int row = 0; row < model()->rowCount(); ++row)
        text += TabLine(*model(), row, columns);
    QApplication::clipboard()->setText(text);
}

void TAblaufListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    ResizeColumns();
}

void TAblaufListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.row() != previous.row())
        emit CurrentRowChanged();
}

void TAblaufListView::SetZoom(double factor)
{
    columnWidth_ = Scaled(kColumnWidth, factor);
    header()->setDefaultSectionSize(columnWidth_);
    ResizeColumns();
}

void TAblaufListView::ResizeColumns()
{
    for (int column = 0; column < header()->count(); ++column)
        header()->resizeSection(column, columnWidth_);
}
