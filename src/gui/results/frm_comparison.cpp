/*
 * Builds the window of a comparison and links its two views, bars and table, to the commands on
 * its document. Menu actions, bar clicks and row double clicks go through runCommand to the public
 * methods, which read or change the one document the window owns. Both views end in
 * OpenConcordance with a group and a bin. Saving and printing draw a fresh histogram area from the
 * document rather than copying the one on screen, so they follow the current Counts setting but
 * not the window's size.
 */
#include "gui/results/frm_comparison.h"

#include "core/common/user_dialogue.h"
#include "core/results/results_view_rules.h"
#include "gui/results/comparison_area.h"
#include "gui/results/comparison_chart.h"
#include "gui/results/comparison_printout.h"
#include "gui/results/result_windows.h"
#include "gui/results/results_output.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"
#include "gui/shell/window_placement_widget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize kHistogramMinimumSize(360, 260);
constexpr int kSplitterMinimumSize = 20;
constexpr int kTableWidth = 440;

QSize ownerClientSize(QWidget *owner)
{
    if (auto *main = qobject_cast<QMainWindow *>(owner); main && main->centralWidget()) {
        // Carries out any pending layout first; otherwise the central widget could still report an
        // outdated size.
        main->layout()->activate();
        return main->centralWidget()->size();
    }
    return owner ? owner->size() : QSize();
}

} // namespace

// Takes over the document. Without one, no window is made and the result is null.
QWidget *OpenComparisonWindow(QWidget *owner, std::unique_ptr<TComparisonDocument> document)
{
    if (!document)
        return nullptr;
    return new TfrmComparison(owner, std::move(document));
}

void DrawComparison(QPainter &painter, const TComparisonDocument &document, int PageWidth, int PageHeight,
                    bool Fields)
{
    // A temporary area, built for this one drawing and gone on return; the window's own area is
    // not touched.
    TComparisonArea area(document);
    DrawOutputArea(painter, area, PageWidth, PageHeight, Fields);
}

TfrmComparison::TfrmComparison(QWidget *owner, std::unique_ptr<TComparisonDocument> document)
    : TChildWindow(owner), FDocument(std::move(document)), FConcordanceOpener(OpenConcordanceWindow)
{
    setWindowTitle(FDocument->Title);
    // The order matters: createControls puts the menu bar into the layout, connectSignals needs
    // the actions, chart and table, and placeWindow sizes the splitter. The window is shown last,
    // already in its place.
    createMenus();
    createControls();
    connectSignals();
    placeWindow();
    show();
}

TfrmComparison::~TfrmComparison()
{
    // The controls show the document; they go first.
    delete splMain;
}

void TfrmComparison::createMenus()
{
    mnuMain = new QMenuBar(this);
    QMenu *mnuResult = mnuMain->addMenu(QStringLiteral("&Result"));
    QMenu *mnuSave = mnuResult->addMenu(QStringLiteral("&Save"));
    miSaveHistogram = mnuSave->addAction(QStringLiteral("&Histogram..."));
    miSaveData = mnuSave->addAction(QStringLiteral("&Data to File (.csv)"));
    QMenu *mnuPrint = mnuResult->addMenu(QStringLiteral("&Print"));
    miPrintHistogram = mnuPrint->addAction(QStringLiteral("&Histogram..."));
    miPrintTable = mnuPrint->addAction(QStringLiteral("&Table..."));
    miPrintBoth = mnuPrint->addAction(QStringLiteral("Histogram &and Table..."));
    mnuResult->addSeparator();
    miCounts = mnuResult->addAction(QStringLiteral("&Counts"));
    miCounts->setCheckable(true);
    // Set before connectSignals runs, so this does not trigger miCountsClick while the chart does
    // not exist yet.
    miCounts->setChecked(FDocument->ShowCounts);
}

void TfrmComparison::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(mnuMain);
    splMain = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged shut; each stops at its minimum width, which for the table is a
    // mere 20 pixels.
    splMain->setChildrenCollapsible(false);

    auto *histogram = new QWidget(splMain);
    auto *histogramLayout = new QVBoxLayout(histogram);
    histogramLayout->setContentsMargins(0, 0, 0, 4);
    pnlHystogram = new TComparisonArea(*FDocument, histogram);
    pnlHystogram->setMinimumSize(kHistogramMinimumSize);
    histogramLayout->addWidget(pnlHystogram, 1);
    histogramLayout->addWidget(new QLabel(QStringLiteral("Click a group's bar to open its concordance"), histogram));
    splMain->addWidget(histogram);
    splMain->addWidget(createTablePane());
    // The histogram alone stretches: when the window grows, the table keeps its width.
    splMain->setStretchFactor(0, 1);
    layout->addWidget(splMain);
}

QWidget *TfrmComparison::createTablePane()
{
    auto *pane = new QWidget(splMain);
    pane->setMinimumWidth(kSplitterMinimumSize);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 4, 4);
    const QStringList headers = TComparisonDocument::TableHeaders();
    stgMain = new QTableWidget(FDocument->RowCount(), int(headers.size()), pane);
    stgMain->setHorizontalHeaderLabels(headers);
    stgMain->verticalHeader()->hide();
    stgMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgMain->setSelectionMode(QAbstractItemView::SingleSelection);
    stgMain->setAccessibleName(QStringLiteral("Comparison table"));
    for (int row = 0; row < FDocument->RowCount(); ++row) {
        for (int column = 0; column < int(headers.size()); ++column) {
            auto *item = new QTableWidgetItem(FDocument->Cell(row, column));
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            stgMain->setItem(row, column, item);
        }
    }
    stgMain->resizeColumnsToContents();
    layout->addWidget(stgMain, 1);
    layout->addWidget(new QLabel(QStringLiteral("Double click a row to open its concordance"), pane));
    return pane;
}

void TfrmComparison::connectSignals()
{
    // The action keeps its own copy of `run`, so nothing refers to this local helper once
    // connectSignals has returned.
    const auto command = [this](QAction *action, std::function<void()> run) {
        connect(action, &QAction::triggered, this, [run = std::move(run)] { runCommand(run); });
    };
    command(miSaveHistogram, [this] { miSaveHistogramClick(); });
    command(miSaveData, [this] { miSaveDataClick(); });
    command(miPrintHistogram, [this] { PrintClick(true, false); });
    command(miPrintTable, [this] { PrintClick(false, true); });
    command(miPrintBoth, [this] { PrintClick(true, true); });
    connect(miCounts, &QAction::toggled, this,
            [this](bool checked) { runCommand([this, checked] { miCountsClick(checked); }); });
    connect(pnlHystogram->crtMain, &TComparisonChart::barClicked, this,
            [this](int group, int bin) { runCommand([this, group, bin] { OpenConcordance(group, bin); }); });
    connect(stgMain, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Table rows run group by group, unlike the bars, which run bin by bin. With 10 bins, row
        // 23 is group 23 / 10 = 2 and bin 23 % 10 = 3.
        const int bins = FDocument->BinCount();
        if (bins > 0)
            runCommand([this, row, bins] { OpenConcordance(row / bins, row % bins); });
    });
}

void TfrmComparison::placeWindow()
{
    // A comparison fresh from a search takes its size from the document and then has it checked
    // against the owner's client area. CheckPosition may alter Geometry, hence the second resize.
    // With no owner, or one without a size, the first resize stands.
    if (FDocument->FromSearch) {
        resize(FDocument->Geometry.Width, FDocument->Geometry.Height);
        const QSize client = ownerClientSize(parentWidget());
        if (!client.isEmpty()) {
            FDocument->CheckPosition(client.width(), client.height());
            resize(FDocument->Geometry.Width, FDocument->Geometry.Height);
        }
    } else {
        applyPlacementToWindow(*this, FDocument->Geometry);
    }
    // Uses the width just set, so it must follow the placement. A window 1000 wide gives 560 to
    // the histogram and 440 to the table; in one narrower than 460 the histogram's share is held
    // at 20, and the splitter fits both to the room and their minimum widths.
    splMain->setSizes({std::max(width() - kTableWidth, kSplitterMinimumSize), kTableWidth});
}

// Writes the window's present place and size into the document before handing it out. Moves made
// later are not in Geometry until the next call.
TComparisonDocument &TfrmComparison::comparisonDocument()
{
    FDocument->Geometry = placementOfWindow(*this);
    return *FDocument;
}

void TfrmComparison::miSaveHistogramClick()
{
    const QString fileName = userDialogue().chooseSaveFile(QString(), SaveImageFilter, SaveImageSuffix);
    // An empty name means that the user cancelled; nothing is drawn or written.
    if (fileName.isEmpty())
        return;
    SaveOutputImage(fileName, FDocument->Title, [this](QPainter &painter, int width, int height) {
        DrawComparison(painter, *FDocument, width, height, false);
    });
}

void TfrmComparison::miSaveDataClick()
{
    const QString fileName = userDialogue().chooseSaveFile(QString(), SaveDataFilter, SaveDataSuffix);
    if (!fileName.isEmpty())
        FDocument->SaveDataFile(fileName);
}

void TfrmComparison::miCountsClick(bool checked)
{
    // Set before showValues, which reads the bar heights and the axis title from the document.
    // Labels and table are left as they are.
    FDocument->ShowCounts = checked;
    pnlHystogram->crtMain->showValues(*FDocument);
}

void TfrmComparison::PrintClick(bool Hystogram, bool Table)
{
    PrintOutput(this, [this, Hystogram, Table](QPrinter &printer, QPainter &painter) {
        if (Hystogram)
            DrawComparison(painter, *FDocument, printer.width(), printer.height(), true);
        // `Hystogram` doubles as newPageFirst: after a histogram the table starts on a new page,
        // while a table printed alone uses the page already open.
        if (Table)
            PrintComparisonTable(printer, painter, *FDocument, Hystogram);
    });
}

// Group and bin count from 0; a pair outside the document is ignored, as is the call when an empty
// opener has been set. The concordance is given this window's parent as its owner, not this
// window.
void TfrmComparison::OpenConcordance(int group, int bin)
{
    if (group < 0 || group >= FDocument->GroupCount() || bin < 0 || bin >= FDocument->BinCount() ||
        !FConcordanceOpener)
        return;
    FConcordanceOpener(parentWidget(), FDocument->Bin(group, bin), FDocument->ConcordanceCaption(group, bin));
}

void TfrmComparison::childActivated()
{
    // There may be no main window, in which case there is no status to set.
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(FDocument->Title);
}

// Clears the status text that childActivated set, so that the title does not outlast the window.
void TfrmComparison::childClosing()
{
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(QString());
}
