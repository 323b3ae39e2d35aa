#pragma once
// The table of a distribution window (stgMain): one row per bin, in bin order, with
// the columns "Position" (the bin label) and "Frequency" (its count). Whole rows are
// selected, one at a time. A double click, or Enter, on a selected row chooses it;
// a double click with no row selected chooses nothing.

#include <QAbstractTableModel>
#include <QTableView>

class TResultsDocument;

// The rows of a document, read-only. The document must outlive the model.
class TResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TResultsTableModel(const TResultsDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TResultsDocument &FDocument;
};

class TResultsTable : public QTableView {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 190;

    // The document must outlive the table.
    explicit TResultsTable(const TResultsDocument &document, QWidget *parent = nullptr);

    // The selected row, or -1.
    int selectedRow() const;
    // The width the columns need to show their headers and cells whole, with the
    // table's frame.
    int neededWidth() const;
    // Sets the column widths for a table `tableWidth` wide (ResultsTableColumnWidths).
    void fitColumns(int tableWidth);

signals:
    void rowChosen(int row);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void chooseSelectedRow();
    int neededColumnWidth(int column) const;
};
