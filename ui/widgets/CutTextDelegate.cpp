#include "CutTextDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// Whether the style shortens the text to fit the cell, measured as it does:
// the text rectangle less a focus-frame margin on each side.
bool IsCut(const QStyleOptionViewItem& shown)
{
    const QStyle* style = shown.widget ? shown.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, shown.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown.widget) + 1;
    const int width = textRect.width() - 2 * margin;
    return shown.fontMetrics.elidedText(shown.text, shown.textElideMode, width) != shown.text;
}

} // namespace

bool TCutTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem shown(option);
    initStyleOption(&shown, index);
    if (!IsCut(shown)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), shown.text, view->viewport(), option.rect);
    return true;
}
