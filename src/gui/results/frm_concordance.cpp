#include "gui/results/frm_concordance.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/common/user_dialogue.h"
#include "core/results/concordance_messages.h"
#include "core/results/concordance_sort_menu.h"
#include "gui/dialogs/frm_export_config.h"
#include "gui/results/close_keys.h"
#include "gui/results/concordance_line_delegate.h"
#include "gui/results/concordance_list_model.h"
#include "gui/results/preview_browser.h"
#include "gui/results/print_strings.h"
#include "gui/results/result_windows.h"
#include "gui/shell/app_printer.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{793, 481};
constexpr int kPreviewHeight = 209;
constexpr int kSplitterMinimum = 20;
constexpr int kRowPadding = 6;
constexpr int kResizeDelayMs = 100;
constexpr int kPrintFontSize = 8;
constexpr int kPrintLinesPerInch = 6;
constexpr TPrintMargins kPrintMargins{0.75, 0.5, 0.75, 1.0};

// The lines of a concordance. Ctrl+Home and Ctrl+End choose the first and the last
// line, as in a grid, rather than only moving the focus as Ctrl does with the other
// keys of a list where several lines can be chosen.
class ConcordanceList : public QTableView {
public:
    using QTableView::QTableView;

    // What Ctrl+C runs; the list's own copies only the current line.
    QAction *copyAction = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (copyAction && event->matches(QKeySequence::Copy)) {
            copyAction->trigger();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        if (event && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End))
                return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
        return QTableView::selectionCommand(index, event);
    }
};

}  // namespace

TfrmConcordance::TfrmConcordance(QWidget *owner) : TChildWindow(owner)
{
    setWindowTitle(QStringLiteral("Concordance"));
    createControls();
    createMenus();
    createContextMenu();
    connectSignals();
    addCloseKeys(*this);
    resize(kClientSize);
}

TfrmConcordance::~TfrmConcordance() = default;

void TfrmConcordance::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The notice stays hidden until a load reports unreadable files, and a hidden widget takes no
    // room in the layout.
    createNotice();
    layout->addWidget(lblUnreadable);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    createPreview();
    createList();
    splitter->addWidget(wbPreview);
    splitter->addWidget(stgList);
    // Only the list has a stretch factor, so extra height goes to it and the preview keeps the
    // height the user gave it.
    splitter->setStretchFactor(1, 1);
    // The preview gets 209 and the list 481 - 209 = 272. The splitter treats these as proportions
    // when its real height differs, for instance because the menu bar takes a part.
    splitter->setSizes({kPreviewHeight, kClientSize.height() - kPreviewHeight});

    tResize = new QTimer(this);
    tResize->setSingleShot(true);
    tResize->setInterval(kResizeDelayMs);
}

void TfrmConcordance::createNotice()
{
    lblUnreadable = new QLabel(this);
    lblUnreadable->setObjectName(QStringLiteral("lblUnreadable"));
    lblUnreadable->setWordWrap(true);
    // Plain text keeps characters such as < or & in a file name from being read as markup.
    lblUnreadable->setTextFormat(Qt::PlainText);
    lblUnreadable->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblUnreadable->setMargin(6);
    lblUnreadable->setAutoFillBackground(true);
    lblUnreadable->setBackgroundRole(QPalette::ToolTipBase);
    lblUnreadable->setForegroundRole(QPalette::ToolTipText);
    lblUnreadable->hide();
}

void TfrmConcordance::createPreview()
{
    wbPreview = new TPreviewBrowser(splitter);
    wbPreview->setObjectName(QStringLiteral("wbPreview"));
    wbPreview->setAccessibleName(QStringLiteral("Preview"));
    wbPreview->setMinimumHeight(kSplitterMinimum);
    // Tab leaves the preview for the list, as in every other read-only view.
    wbPreview->setTabChangesFocus(true);
}

void TfrmConcordance::createList()
{
    FModel = new TConcordanceListModel(FDocument, this);
    stgList = new ConcordanceList(splitter);
    stgList->setObjectName(QStringLiteral("stgList"));
    stgList->setAccessibleName(windowTitle());
    stgList->setMinimumHeight(kSplitterMinimum);
    stgList->setModel(FModel);
    // In fixed-pitch letters a left context of one width puts every hit in one column.
    stgList->setItemDelegate(new TConcordanceLineDelegate(FDocument, stgList));
    stgList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    stgList->horizontalHeader()->hide();
    stgList->verticalHeader()->hide();
    // Fixed row heights let the view place 100,000 rows without measuring them.
    stgList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgList->verticalHeader()->setDefaultSectionSize(stgList->fontMetrics().height() + kRowPadding);
    stgList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several lines can be chosen for Copy; the preview shows the current one.
    stgList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    stgList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgList->setWordWrap(false);
    // A line wider than the list loses its right end; the delegate keeps the hit in sight.
    stgList->setTextElideMode(Qt::ElideNone);
    stgList->setContextMenuPolicy(Qt::CustomContextMenu);
    stgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selected line stays marked while the preview or the menu has the focus.
    QPalette palette = stgList->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
    stgList->setPalette(palette);
    stgList->installEventFilter(this);
    // The lines have the keyboard when the window opens.
    stgList->setFocus();
}

void TfrmConcordance::createMenus()
{
    mnuBar = new QMenuBar(this);
    layout()->setMenuBar(mnuBar);
    mnuConcordance = mnuBar->addMenu(QStringLiteral("&Concordance"));
    mnuSort = mnuConcordance->addMenu(QStringLiteral("Sort"));

    // The connection keeps its own copy of `item`: the menu description is local to createMenus,
    // so a reference to it would be dangling by the time the user picks the entry.
    auto addSortItem = [this](QMenu *menu, const TSortMenuItem &item) {
        QAction *action = menu->addAction(item.Caption);
        // An item with an empty shortcut gets none. PortableText reads key names in their fixed,
        // untranslated form, so the shortcuts do not depend on the user's language.
        if (!item.Shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.Shortcut, QKeySequence::PortableText));
        connect(action, &QAction::triggered, this,
                [this, item] { runCommand([this, &item] { Sort(item.Sort1, item.Sort2); }); });
    };
    const TSortMenu sortMenu = ConcordanceSortMenu();
    for (const TSortSubmenu &firstKey : sortMenu.FirstKeys) {
        QMenu *submenu = mnuSort->addMenu(firstKey.Caption);
        for (const TSortMenuItem &item : firstKey.Items)
            addSortItem(submenu, item);
    }
    mnuSort->addSeparator();
    for (const TSortMenuItem &item : sortMenu.Pairs)
        addSortItem(mnuSort, item);
    mnuSort->addSeparator();
    addSortItem(mnuSort, sortMenu.OriginalOrder);

    miPrint = mnuConcordance->addAction(QStringLiteral("Print..."));
    miSaveToFile = mnuConcordance->addAction(QStringLiteral("Save To File..."));
}

void TfrmConcordance::createContextMenu()
{
    miCopy = new QAction(QStringLiteral("&Copy"), stgList);
    miCopy->setShortcut(QKeySequence::Copy);
    // Only in the list: Ctrl+C in the preview copies the text selected there.
    miCopy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    stgList->addAction(miCopy);
    static_cast<ConcordanceList *>(stgList)->copyAction = miCopy;
    pmList = new QMenu(this);
    pmList->addAction(miCopy);
    pmList->addSeparator();
    pmList->addActions(mnuSort->actions());
}

void TfrmConcordance::connectSignals()
{
    connect(miPrint, &QAction::triggered, this, [this] { runCommand([this] { miPrintClick(); }); });
    connect(miSaveToFile, &QAction::triggered, this, [this] { runCommand([this] { miSaveToFileClick(); }); });
    // The current row, not the selection: a click moves the current row before it
    // selects, so the selection would still be the line chosen before.
    connect(stgList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { previewLine(current.row()); });
    connect(miCopy, &QAction::triggered, this, [this] { runCommand([this] { miCopyClick(); }); });
    connect(stgList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmList->popup(stgList->viewport()->mapToGlobal(at)); });
    connect(tResize, &QTimer::timeout, this, [this] { tResizeTimer(); });
}

void TfrmConcordance::GetInfoFromBin(const TBin &bin)
{
    // The notice can only be worked out after the load, which fills the list of unreadable files.
    // It is set on every load, so a notice from an earlier one disappears when the new text is
    // empty. If the load throws, the steps below are skipped.
    FModel->changeLines([&] { FDocument.GetInfoFromBin(bin); });
    const QString notice = UnreadableFilesText(FDocument.UnreadableFiles());
    lblUnreadable->setText(notice);
    lblUnreadable->setVisible(!notice.isEmpty());
    displayLines();
    fitColumn();
}

void TfrmConcordance::Sort(int sort1, int sort2)
{
    FModel->changeLines([&] { FDocument.Sort(sort1, sort2); });
    displayLines();
}

void TfrmConcordance::displayLines()
{
    wbPreview->clear();
    if (FDocument.LineCount() == 0)
        return;
    const QModelIndex first = FModel->index(0);
    QItemSelectionModel *selection = stgList->selectionModel();
    // Moving the current row previews the line; a row that stays needs it done here.
    const bool stays = selection->currentIndex() == first;
    selection->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    stgList->scrollTo(first);
    if (stays)
        previewLine(0);
}

void TfrmConcordance::previewLine(int row)
{
    if (row < 0 || row >= FDocument.LineCount())
        return;
    try {
        // The corpus text keeps its own spacing (line breaks already read as spaces).
        wbPreview->setHtml(QStringLiteral("<div style=\"white-space: pre-wrap\">") + FDocument.PreviewHtml(row)
                           + QStringLiteral("</div>"));
        centrePreviewOnHit();
    } catch (const Error &error) {
        // The file went or changed: say so where its text would stand.
        wbPreview->setPlainText(error.message());
    }
}

void TfrmConcordance::centrePreviewOnHit()
{
    // The corpus text is escaped, so the one bold run is the hit.
    for (QTextBlock block = wbPreview->document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of text in one format, so the bold hit starts exactly at the start
        // of its fragment. The search stops at the first bold one; without any, the preview stays
        // where it is.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontWeight() != QFont::Bold)
                continue;
            QTextCursor hit(wbPreview->document());
            hit.setPosition(fragment.position());
            wbPreview->setTextCursor(hit);
            QScrollBar *bar = wbPreview->verticalScrollBar();
            // cursorRect is relative to the viewport, so the difference is how far to scroll from
            // the present position. With the hit at 300 in a viewport 200 high, offCentre is 300 -
            // 100 = 200, and a bar at 50 moves to 250. The bar limits the value to its range, so a
            // hit near the start or end of the text stays off centre. The bar is read after
            // setTextCursor, which may already have scrolled.
            const int offCentre = wbPreview->cursorRect().center().y() - wbPreview->viewport()->height() / 2;
            bar->setValue(bar->value() + offCentre);
            return;
        }
    }
}

// Gives no options when the user cancels the dialog or declines the second question, which is
// asked only if some files could not be read.
std::optional<TExportOptions> TfrmConcordance::askExportOptions()
{
    TfrmExportConfig dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList &unreadable = FDocument.UnreadableFiles();
    if (!unreadable.isEmpty() && !userDialogue().confirmation(ExportEmptyLinesQuestion(unreadable)))
        return std::nullopt;
    return dialog.Options();
}

bool TfrmConcordance::MakeText(QStringList &St)
{
    // On false `St` is left as it was, and the callers stop without a message because the user
    // chose to cancel.
    const std::optional<TExportOptions> options = askExportOptions();
    if (!options)
        return false;
    St = FDocument.MakeText(*options);
    return true;
}

void TfrmConcordance::miCopyClick()
{
    std::vector<int> rows;
    for (const QModelIndex &index : stgList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (!rows.empty())
        QGuiApplication::clipboard()->setText(FDocument.LinesText(rows));
}

void TfrmConcordance::miSaveToFileClick()
{
    QStringList lines;
    if (!MakeText(lines))
        return;
    const QString path =
        userDialogue().chooseSaveFile(QString(), QStringLiteral("Text Files|*.txt"), QStringLiteral("txt"));
    // An empty path means that no file was chosen, and nothing is written.
    if (!path.isEmpty())
        writeTextLinesFile(path, lines);
}

void TfrmConcordance::miPrintClick()
{
    QStringList lines;
    if (!MakeText(lines))
        return;
    QPrinter &printer = appPrinter();
    // Set before the dialog opens, so the dialog starts with landscape and the user can still
    // change it. The setting is made on the printer object itself and is not undone on cancel.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A copy of the list's fixed-pitch font, so the smaller size affects the paper and not the
    // screen.
    QFont font = stgList->font();
    font.setPointSize(kPrintFontSize);
    PrintStrings(printer, lines, font, kPrintMargins, kPrintLinesPerInch);
}

void TfrmConcordance::childActivated()
{
    // Without a main window there is no status line to write to, and the call does nothing.
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(windowTitle());
}

void TfrmConcordance::resizeEvent(QResizeEvent *event)
{
    TChildWindow::resizeEvent(event);
    // Starting a running timer begins its 100 ms again, so a long drag of the window border leads
    // to one column fit after the last change rather than one for each step.
    tResize->start();
}

bool TfrmConcordance::eventFilter(QObject *watched, QEvent *event)
{
    // Dragging the splitter or showing the notice resizes the list alone. The event is only
    // observed and goes on to the base class, so the list still handles it.
    if (watched == stgList && event->type() == QEvent::Resize)
        tResize->start();
    return TChildWindow::eventFilter(watched, event);
}

void TfrmConcordance::tResizeTimer()
{
    tResize->stop();
    stgList->viewport()->update();
    fitColumn();
}

void TfrmConcordance::fitColumn()
{
    // The viewport, not the whole list: the column then never reaches under the
    // frame or the scroll bar.
    stgList->setColumnWidth(0, stgList->viewport()->width());
}

QWidget *OpenConcordanceWindow(QWidget *owner, const TBin &bin, const QString &caption)
{
    auto *window = new TfrmConcordance(owner);
    window->setWindowTitle(caption);
    // Loaded before the window is shown, so the column is first fitted to a provisional size.
    // Showing the window brings a resize event, and the timer then fits the column to the real
    // width.
    window->GetInfoFromBin(bin);
    window->show();
    return window;
}
