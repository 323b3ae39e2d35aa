#include "gui/results/results_table.h"

#include "core/results/results_document.h"
#include "core/results/results_view_rules.h"
#include "core/results/results_window_layout.h"

#include <QAction>
#include <QHeaderView>
#include <algorithm>

TResultsTableModel::TResultsTableModel(const TResultsDocument &document, QObject *parent)
    : QAbstractTableModel(parent), FDocument(document)
{
}

int TResultsTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : FDocument.RowCount();
}

int TResultsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TResultsTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex also compares the row with the current row count, so the document is not asked
    // for a row past its end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == 0)
        return FDocument.RowLabel(index.row());
    return QString::number(FDocument.RowFrequency(index.row()));
}

QVariant TResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, other roles and sections beyond the two columns get Qt's default answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("Position") : QStringLiteral("Frequency");
}

TResultsTable::TResultsTable(const TResultsDocument &document, QWidget *parent) : QTableView(parent)
{
    setModel(new TResultsTableModel(document, this));
    setAccessibleName(QStringLiteral("Position and frequency"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No scroll bars while every row and column fits, as in the design; in a small
    // window the rows and columns scroll rather than being cut off.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(true);
    verticalHeader()->hide();
    // Rows as high as a line of text, as in a string grid, not the style's roomy default.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < 2; ++column)
        setColumnWidth(column, ResultsTableColumnWidth(DesignWidth, column));

    auto *enter = new QAction(this);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetShortcut);
    connect(enter, &QAction::triggered, this, &TResultsTable::chooseSelectedRow);
    addAction(enter);
}

int TResultsTable::neededColumnWidth(int column) const
{
    return std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
}

int TResultsTable::neededWidth() const
{
    // The columns, and the frame and column lines that the usual shares leave room for.
    return neededColumnWidth(0) + neededColumnWidth(1) + 4;
}

void TResultsTable::fitColumns(int tableWidth)
{
    const TTableColumnWidths widths =
        ResultsTableColumnWidths(tableWidth, DesignWidth, neededColumnWidth(0), neededColumnWidth(1));
    setColumnWidth(0, widths.Position);
    setColumnWidth(1, widths.Frequency);
}

int TResultsTable::selectedRow() const
{
    // Single selection leaves at most one entry here, so the first is the whole answer.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TResultsTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Anywhere on the table: the row selected by then is the one chosen.
    QTableView::mouseDoubleClickEvent(event);
    chooseSelectedRow();
}

void TResultsTable::chooseSelectedRow()
{
    const int row = selectedRow();
    if (row >= 0)
        emit rowChosen(row);
}
