#pragma once
// TfrmResults: the window of one distribution. It shows its TResultsDocument (which it
// owns, with the document's own copy of the bin set) as a histogram area and a table
// side by side, and carries the Result menu: saving the histogram as an image and the
// table as a data file (also with the statistics), printing either or both, and the
// expected counts over the bars. A click on a bar, or a double click on a table row,
// opens the concordance of that bin. Escape, Ctrl+W and Ctrl+F4 close the window.
//
// The window is a child window of the main window: registered with the session while
// it is open, and what the workspace saves of it is its document, with the window's
// current place and size. Its commands run through runCommand, so their errors reach
// the user as the standard error message.
//
// In a small or tiled window the histogram gets the room first: the table keeps only
// what its columns need, and the lines above the histogram scroll, so that every bar
// stays in view.

#include "core/shell/document_access.h"
#include "gui/shell/child_window.h"

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class TBin;
class THistogramArea;
class TResultsDocument;
class TResultsTable;

class TfrmResults : public TChildWindow, public TResultsDocumentAccess {
    Q_OBJECT
public:
    // How a bin's concordance is opened: OpenConcordanceWindow unless replaced.
    using TConcordanceOpener = std::function<QWidget *(QWidget *owner, const TBin &bin, const QString &caption)>;

    // Shows `document` at once. A document made by a search is fitted into the owner's
    // client area (CheckPosition); one restored from a workspace takes its stored place.
    TfrmResults(QWidget *owner, std::unique_ptr<TResultsDocument> document);
    ~TfrmResults() override;

    TResultsDocument &resultsDocument() override;
    const TResultsDocument &document() const { return *FDocument; }

    TChildKind childKind() const override { return TChildKind::Results; }
    QString windowMenuCaption() const override;

    // Narrows the window to fit inside the owner's client area, less 30 each way.
    void CheckPosition();
    void setConcordanceOpener(TConcordanceOpener opener) { FConcordanceOpener = std::move(opener); }

    // Commands (menu items, buttons and gestures; also called by tests).
    void btnCopyClick();
    void miSaveHistogramClick();
    void miSaveDataClick();
    void miSaveStatisticsClick();
    // Shows or hides the expected counts over the bars (the document's choice, so that
    // images and prints show what the window shows).
    void miExpectedCountsClick(bool checked);
    void PrintClick(bool Hystogram, bool Table);
    void OpenConcordance(int row);

    QMenuBar *mnuMain = nullptr;
    QAction *miSaveHistogram = nullptr;      // "Histogram..."
    QAction *miSaveData = nullptr;           // "Data to File (.csv)"
    QAction *miSaveStatistics = nullptr;     // "Data with Statistics (.csv)"
    QAction *miPrintHistogram = nullptr;     // "Histogram..."
    QAction *miPrintTable = nullptr;         // "Table..."
    QAction *miPrintBoth = nullptr;          // "Histogram and Table..."
    // "Expected Counts", checkable; disabled for a distribution without expected
    // counts (one restored from a workspace has no baseline to compute them from).
    QAction *miExpectedCounts = nullptr;
    QScrollArea *sbHystogram = nullptr;
    THistogramArea *pnlHystogram = nullptr;
    QSplitter *splMain = nullptr;
    TResultsTable *stgMain = nullptr;
    QPushButton *btnCopy = nullptr;
    QMenu *pmTable = nullptr;
    QAction *miCopyList = nullptr;           // "Copy list to clipboard"

protected:
    void childActivated() override;
    void childClosing() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createMenus();
    void createControls();
    QWidget *createHistogramPane();
    QWidget *createTablePane();
    void connectSignals();
    void placeWindow();
    // Shares the width between the histogram and the table: the histogram first
    // (ResultsPaneWidths).
    void fitPanes();
    QString chooseDataFile() const;
    QSize ownerClientSize() const;

    std::unique_ptr<TResultsDocument> FDocument;
    TConcordanceOpener FConcordanceOpener;
};
