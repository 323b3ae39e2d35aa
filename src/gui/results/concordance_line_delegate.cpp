/*
 * Replaces the text of each concordance row, just before it is painted, with a line cut to the
 * width of the row. Both painting and shownText go through initStyleOption, so what shownText
 * returns is what is drawn.
 */
#include "gui/results/concordance_line_delegate.h"

#include "core/results/concordance_document.h"
#include "core/results/kwic_layout.h"

#include <QApplication>
#include <QStyle>

TConcordanceLineDelegate::TConcordanceLineDelegate(const TConcordanceDocument &document, QObject *parent)
    : QStyledItemDelegate(parent), FDocument(document)
{
}

void TConcordanceLineDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A row the document does not have keeps the text and alignment set by the base class.
    if (!index.isValid() || index.row() >= FDocument.LineCount())
        return;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    // The style keeps this margin free on either side of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    const int columnWidth = std::max(1, option->fontMetrics.horizontalAdvance(u' '));
    // Whole characters that fit: a row 806 wide with margins of 3 and letters of 8 gives 800 / 8 =
    // 100. The lower bounds prevent a division by zero and a negative count.
    const int viewColumns = std::max(0, option->rect.width() - 2 * margin) / columnWidth;
    option->text = KwicLineText(FDocument.Line(index.row()), KwicLeftColumnsFor(viewColumns));
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

QString TConcordanceLineDelegate::shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown(option);
    initStyleOption(&shown, index);
    return shown.text;
}
