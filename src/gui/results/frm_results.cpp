/*
 * Builds and runs the window that shows one results document as a histogram beside a table. The
 * constructor makes the menus, then the controls, then the connections, and only then places the
 * window, because each step uses what an earlier one made. Later resizes go through fitPanes,
 * which shares the splitter's width between the two panes. Commands and gestures pass through
 * runCommand to handler methods that read or change the shared document. A bar click and a row
 * choice both end in OpenConcordance, the bar index and the row index being used alike as the
 * bin's number.
 */
#include "gui/results/frm_results.h"

#include "core/common/user_dialogue.h"
#include "core/results/results_document.h"
#include "core/results/results_view_rules.h"
#include "core/results/results_window_layout.h"
#include "core/statistics/position_statistics.h"
#include "core/statistics/statistics_text.h"
#include "gui/results/close_keys.h"
#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "gui/results/hint_label.h"
#include "gui/results/result_windows.h"
#include "gui/results/results_output.h"
#include "gui/results/results_table.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"
#include "gui/shell/window_placement_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Serves both as the minimum width of each pane widget and as the lower limit given to
// ResultsPaneWidths, so that the computed widths and the splitter's own limits agree.
constexpr int kSplitterMinimumSize = 20;
// The histogram pane's margins and frame around the histogram's minimum width.
constexpr int kHistogramPaneFrame = 12;

} // namespace

QWidget *OpenResultsWindow(QWidget *owner, std::unique_ptr<TResultsDocument> document)
{
    // The constructor uses the document without a check, so a null one has to stop here.
    if (!document)
        return nullptr;
    return new TfrmResults(owner, std::move(document));
}

TfrmResults::TfrmResults(QWidget *owner, std::unique_ptr<TResultsDocument> document)
    : TChildWindow(owner), FDocument(std::move(document)), FConcordanceOpener(OpenConcordanceWindow)
{
    setWindowTitle(FDocument->Title);
    createMenus();
    createControls();
    connectSignals();
    addCloseKeys(*this);
    placeWindow();
    show();
}

// Qt would delete the child widgets only in the base class destructor, after FDocument is gone.
// Both panes were handed to splMain, so deleting it takes the histogram and the table along.
TfrmResults::~TfrmResults()
{
    // The table reads the document; it goes first, before the document it shows.
    delete splMain;
}

void TfrmResults::createMenus()
{
    mnuMain = new QMenuBar(this);
    QMenu *mnuResult = mnuMain->addMenu(QStringLiteral("&Result"));
    QMenu *mnuSave = mnuResult->addMenu(QStringLiteral("&Save"));
    miSaveHistogram = mnuSave->addAction(QStringLiteral("&Histogram..."));
    miSaveData = mnuSave->addAction(QStringLiteral("&Data to File (.csv)"));
    miSaveStatistics = mnuSave->addAction(QStringLiteral("Data with &Statistics (.csv)"));
    QMenu *mnuPrint = mnuResult->addMenu(QStringLiteral("&Print"));
    miPrintHistogram = mnuPrint->addAction(QStringLiteral("&Histogram..."));
    miPrintTable = mnuPrint->addAction(QStringLiteral("&Table..."));
    miPrintBoth = mnuPrint->addAction(QStringLiteral("Histogram &and Table..."));
    mnuResult->addSeparator();
    miExpectedCounts = mnuResult->addAction(QStringLiteral("&Expected Counts"));
    miExpectedCounts->setCheckable(true);
    const bool available = !ExpectedCounts(FDocument->SavedBinSet()).empty();
    miExpectedCounts->setEnabled(available);
    // connectSignals has not run yet, so setting the check mark does not call
    // miExpectedCountsClick. If the document asks for expected counts but has none, the item stays
    // unchecked and the document's flag is left as it was.
    miExpectedCounts->setChecked(available && FDocument->ShowExpectedCounts);
}

void TfrmResults::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout needs the finished menu bar, which is why createMenus runs before createControls.
    layout->setMenuBar(mnuMain);

    splMain = new QSplitter(Qt::Horizontal, this);
    // Dragging the handle stops at a pane's minimum width instead of hiding the pane.
    splMain->setChildrenCollapsible(false);
    splMain->addWidget(createHistogramPane());
    splMain->addWidget(createTablePane());
    splMain->setStretchFactor(0, 1);
    splMain->setStretchFactor(1, 0);
    layout->addWidget(splMain);
}

QWidget *TfrmResults::createHistogramPane()
{
    auto *pane = new QWidget(this);
    pane->setMinimumWidth(kSplitterMinimumSize);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 4);
    sbHystogram = new QScrollArea(pane);
    sbHystogram->setWidgetResizable(true);
    sbHystogram->setAccessibleName(QStringLiteral("Histogram area"));
    pnlHystogram = new THistogramArea(*FDocument, nullptr, THistogramArea::TUse::Window);
    // setWidget makes the scroll area the owner of the histogram area, so it is deleted together
    // with splMain.
    sbHystogram->setWidget(pnlHystogram);
    layout->addWidget(sbHystogram, 1);
    layout->addWidget(new THintLabel(QStringLiteral("Click histogram's bar to open concordance window"), pane));
    return pane;
}

QWidget *TfrmResults::createTablePane()
{
    auto *pane = new QWidget(this);
    pane->setMinimumWidth(kSplitterMinimumSize);
    auto *layout = new QVBoxLayout(pane);
    // The table reaches the window's edge, so that its columns keep the whole pane.
    layout->setContentsMargins(0, 0, 0, 4);
    stgMain = new TResultsTable(*FDocument, pane);
    // With this policy Qt emits customContextMenuRequested, which connectSignals answers with
    // pmTable.
    stgMain->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(stgMain, 1);
    btnCopy = new QPushButton(QStringLiteral("Copy"), pane);
    layout->addWidget(btnCopy);
    layout->addWidget(new THintLabel(QStringLiteral("Double click item in the list to open concordance window"), pane));
    pane->resize(TResultsTable::DesignWidth, pane->height());

    pmTable = new QMenu(this);
    miCopyList = pmTable->addAction(QStringLiteral("Copy list to clipboard"));
    return pane;
}

void TfrmResults::connectSignals()
{
    // Wraps a menu handler in runCommand. The connection keeps its own copy of the handler, so the
    // local helper may go out of scope.
    const auto command = [this](QAction *action, std::function<void()> run) {
        connect(action, &QAction::triggered, this, [run = std::move(run)] { runCommand(run); });
    };
    command(miSaveHistogram, [this] { miSaveHistogramClick(); });
    command(miSaveData, [this] { miSaveDataClick(); });
    command(miSaveStatistics, [this] { miSaveStatisticsClick(); });
    // Uses toggled rather than triggered because the handler needs the new state; it also runs
    // when code changes the check mark.
    connect(miExpectedCounts, &QAction::toggled, this,
            [this](bool checked) { runCommand([this, checked] { miExpectedCountsClick(checked); }); });
    command(miPrintHistogram, [this] { PrintClick(true, false); });
    command(miPrintTable, [this] { PrintClick(false, true); });
    command(miPrintBoth, [this] { PrintClick(true, true); });
    command(miCopyList, [this] { btnCopyClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { runCommand([this] { btnCopyClick(); }); });
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping to the screen.
    connect(stgMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmTable->popup(stgMain->viewport()->mapToGlobal(at)); });
    connect(pnlHystogram->crtMain, &THistogramChart::barClicked, this,
            [this](int index) { runCommand([this, index] { OpenConcordance(index); }); });
    connect(stgMain, &TResultsTable::rowChosen, this,
            [this](int row) { runCommand([this, row] { OpenConcordance(row); }); });
}

void TfrmResults::placeWindow()
{
    if (FDocument->FromSearch) {
        // CheckPosition starts from the window's present size, so the document's size has to be
        // applied first.
        resize(FDocument->Geometry.Width, FDocument->Geometry.Height);
        CheckPosition();
    } else {
        applyPlacementToWindow(*this, FDocument->Geometry);
    }
    // Qt may hold back the resize event of a hidden window until it is shown, so the panes are
    // fitted directly here as well.
    fitPanes();
}

void TfrmResults::fitPanes()
{
    // The handle takes part of the splitter's width; only the rest can be shared. The histogram's
    // minimum is raised by the pane's frame, so 300 becomes 312.
    const int width = splMain->width() - splMain->handleWidth();
    const int chartMinimum = HistogramMinimumSize(FDocument->RowCount()).Width + kHistogramPaneFrame;
    const TResultsPaneWidths panes =
        ResultsPaneWidths(width, stgMain->neededWidth(), TResultsTable::DesignWidth, chartMinimum, kSplitterMinimumSize);
    splMain->setSizes({panes.Chart, panes.Table});
    stgMain->fitColumns(panes.Table);
}

// The split is computed anew on each resize, so a handle position chosen by dragging lasts only
// until the next one.
void TfrmResults::resizeEvent(QResizeEvent *event)
{
    TChildWindow::resizeEvent(event);
    // The splitter has its new width once the layout has run.
    layout()->activate();
    fitPanes();
}

QSize TfrmResults::ownerClientSize() const
{
    QWidget *owner = parentWidget();
    if (auto *main = qobject_cast<QMainWindow *>(owner); main && main->centralWidget()) {
        // A main window not shown yet has not laid out its client area.
        main->layout()->activate();
        return main->centralWidget()->size();
    }
    // Without an owner the result is an empty size, which CheckPosition takes as nothing to fit
    // into.
    return owner ? owner->size() : QSize();
}

// Copies the window's present size into the document, lets the document adjust it to the client
// area, and applies the result. The copy must come first, or the document would judge an old size.
// With an empty client area both the window and the stored geometry stay unchanged.
void TfrmResults::CheckPosition()
{
    const QSize client = ownerClientSize();
    if (client.isEmpty())
        return;
    FDocument->Geometry.Width = width();
    FDocument->Geometry.Height = height();
    FDocument->CheckPosition(client.width(), client.height());
    resize(FDocument->Geometry.Width, FDocument->Geometry.Height);
}

TResultsDocument &TfrmResults::resultsDocument()
{
    // The geometry is brought up to date only here, so code that stores the window's place must
    // use this method and not document().
    FDocument->Geometry = placementOfWindow(*this);
    return *FDocument;
}

QString TfrmResults::windowMenuCaption() const
{
    return FDocument->Title;
}

void TfrmResults::btnCopyClick()
{
    QGuiApplication::clipboard()->setText(FDocument->CopyText());
}

void TfrmResults::miSaveHistogramClick()
{
    const QString fileName = userDialogue().chooseSaveFile(QString(), SaveImageFilter, SaveImageSuffix);
    if (!fileName.isEmpty())
        SaveHistogramImage(*FDocument, fileName);
}

QString TfrmResults::chooseDataFile() const
{
    return userDialogue().chooseSaveFile(QString(), SaveDataFilter, SaveDataSuffix);
}

// The clipboard is touched only after a file name was chosen, so cancelling leaves it alone.
// Copying comes before writing, so the table is on the clipboard even if the write fails.
void TfrmResults::miSaveDataClick()
{
    const QString fileName = chooseDataFile();
    if (fileName.isEmpty())
        return;
    // The table is on the clipboard afterwards, as with Copy.
    btnCopyClick();
    FDocument->SaveDataFile(fileName);
}

void TfrmResults::miSaveStatisticsClick()
{
    const QString fileName = chooseDataFile();
    if (!fileName.isEmpty())
        SaveStatisticsDataFile(*FDocument, fileName);
}

void TfrmResults::miExpectedCountsClick(bool checked)
{
    // The flag serves later images and prints; the chart on screen is told separately.
    FDocument->ShowExpectedCounts = checked;
    pnlHystogram->crtMain->showExpectedCounts(checked);
}

void TfrmResults::PrintClick(bool Hystogram, bool Table)
{
    Print(this, *FDocument, Hystogram, Table);
}

void TfrmResults::OpenConcordance(int row)
{
    // With 5 rows, 0 to 4 pass while -1 and 5 are ignored. An empty opener is ignored too, since
    // calling an empty std::function throws.
    if (row < 0 || row >= FDocument->RowCount() || !FConcordanceOpener)
        return;
    // The concordance gets this window's owner, not this window, as its owner.
    FConcordanceOpener(parentWidget(), FDocument->SavedBinSet().GetBin(row), FDocument->ConcordanceCaption(row));
}

void TfrmResults::childActivated()
{
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(FDocument->Title);
}

void TfrmResults::childClosing()
{
    // Clears the title that childActivated put there; without a main window both do nothing.
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(QString());
}
