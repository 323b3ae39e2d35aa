#pragma once
// TfrmConcordance: a concordance window, the key-word-in-context lines of one bin of a
// distribution. It keeps its own copy of the bin (in its TConcordanceDocument), reads
// the lines' texts from the corpus files once, and shows them in a list under a
// preview of the selected line's wider surroundings. Its menu sorts the lines, prints
// them and saves them to a file, with the choices of the export dialog. The list's
// context menu copies the chosen lines (several may be chosen) and sorts them.
// Escape, Ctrl+W and Ctrl+F4 close the window.
//
// A corpus file that cannot be read or that changed since it was indexed leaves its
// lines empty; the window then names those files in a notice above the preview, asks
// before such lines are printed or saved, and shows the reason in the preview instead
// of the surroundings.
//
// A child window: it registers with the session when created, and deletes itself when
// closed. It is never stored in workspaces.

#include "core/results/concordance_document.h"
#include "gui/shell/child_window.h"

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QTableView;
class QTimer;
class TConcordanceListModel;
class TPreviewBrowser;
struct TExportOptions;

class TfrmConcordance : public TChildWindow {
    Q_OBJECT
public:
    // Caption "Concordance", empty until GetInfoFromBin. Not shown yet.
    explicit TfrmConcordance(QWidget *owner);
    ~TfrmConcordance() override;

    // Loads a copy of `bin` (the caller keeps its bin), shows its lines in original
    // order, selects the first and previews it.
    void GetInfoFromBin(const TBin &bin);
    // Sorts the lines by two keys (TConcordanceSortKey), then selects and previews the
    // first line.
    void Sort(int sort1, int sort2);

    // Shows the export dialog (and, when some lines are empty because their files could
    // not be read, asks whether to go on); when confirmed, fills St with the export
    // lines and returns true. St is unchanged otherwise.
    bool MakeText(QStringList &St);
    void miPrintClick();
    void miSaveToFileClick();
    // Copy: the chosen lines, as the list holds them, on the clipboard.
    void miCopyClick();

    const TConcordanceDocument &document() const { return FDocument; }

    TChildKind childKind() const override { return TChildKind::Concordance; }
    QString windowMenuCaption() const override { return windowTitle(); }

    QMenuBar *mnuBar = nullptr;
    QMenu *mnuConcordance = nullptr;
    QMenu *mnuSort = nullptr;
    QAction *miPrint = nullptr;
    QAction *miSaveToFile = nullptr;
    QLabel *lblUnreadable = nullptr;   // the notice of files whose lines are empty
    TPreviewBrowser *wbPreview = nullptr;
    QSplitter *splitter = nullptr;
    QTableView *stgList = nullptr;
    QMenu *pmList = nullptr;           // the list's context menu: Copy, then the Sort items
    QAction *miCopy = nullptr;
    QTimer *tResize = nullptr;

protected:
    void childActivated() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createNotice();
    void createPreview();
    void createList();
    void createMenus();
    void createContextMenu();
    void connectSignals();
    // The rows are filled anew: the first is selected and previewed.
    void displayLines();
    void previewLine(int row);
    // Scrolls the preview so that the hit stands in the middle.
    void centrePreviewOnHit();
    void tResizeTimer();
    void fitColumn();
    std::optional<TExportOptions> askExportOptions();

    TConcordanceDocument FDocument;
    TConcordanceListModel *FModel = nullptr;
};
