#pragma once
// TfrmComparison: the window of one comparison (one kind of distribution over several
// groups). It shows its TComparisonDocument (which it owns) as a histogram area of
// grouped bars beside a table of one row per group and bin, and carries the Result
// menu: saving the histogram as an image and the table as a data file, printing
// either or both, and "Counts" (bars as counts instead of shares). A click on a bar,
// or a double click on a table row, opens the concordance of that group's bin.
//
// The window is a child window of the main window, registered with the session while
// it is open; the workspace saves its document with the window's current place and
// size. Its commands run through runCommand, so their errors reach the user as the
// standard error message.

#include "core/comparison/comparison_document.h"
#include "gui/shell/child_window.h"

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class QSplitter;
class QTableWidget;
class TBin;
class TComparisonArea;

class TfrmComparison : public TChildWindow, public TComparisonDocumentAccess {
    Q_OBJECT
public:
    // How a bin's concordance is opened: OpenConcordanceWindow unless replaced.
    using TConcordanceOpener = std::function<QWidget *(QWidget *owner, const TBin &bin, const QString &caption)>;

    // Shows `document` at once; one made by a comparison is fitted into the owner's
    // client area, one restored from a workspace takes its stored place.
    TfrmComparison(QWidget *owner, std::unique_ptr<TComparisonDocument> document);
    ~TfrmComparison() override;

    TComparisonDocument &comparisonDocument() override;
    const TComparisonDocument &document() const { return *FDocument; }

    TChildKind childKind() const override { return TChildKind::Results; }
    QString windowMenuCaption() const override { return FDocument->Title; }

    void setConcordanceOpener(TConcordanceOpener opener) { FConcordanceOpener = std::move(opener); }

    // Commands (menu items and gestures; also called by tests).
    void miSaveHistogramClick();
    void miSaveDataClick();
    void miCountsClick(bool checked);
    void PrintClick(bool Hystogram, bool Table);
    void OpenConcordance(int group, int bin);

    QMenuBar *mnuMain = nullptr;
    QAction *miSaveHistogram = nullptr;   // "Histogram..."
    QAction *miSaveData = nullptr;        // "Data to File (.csv)"
    QAction *miPrintHistogram = nullptr;  // "Histogram..."
    QAction *miPrintTable = nullptr;      // "Table..."
    QAction *miPrintBoth = nullptr;       // "Histogram and Table..."
    QAction *miCounts = nullptr;          // "Counts", checkable
    TComparisonArea *pnlHystogram = nullptr;
    QSplitter *splMain = nullptr;
    QTableWidget *stgMain = nullptr;

protected:
    void childActivated() override;
    void childClosing() override;

private:
    void createMenus();
    void createControls();
    QWidget *createTablePane();
    void connectSignals();
    void placeWindow();

    std::unique_ptr<TComparisonDocument> FDocument;
    TConcordanceOpener FConcordanceOpener;
};

// Opens a comparison window that shows `document`. Returns the window.
QWidget *OpenComparisonWindow(QWidget *owner, std::unique_ptr<TComparisonDocument> document);

// The histogram area of `document` drawn into (0, 0)-(PageWidth, PageHeight).
void DrawComparison(QPainter &painter, const TComparisonDocument &document, int PageWidth, int PageHeight,
                    bool Fields);
