/*
 * Gathers what a search or a comparison needs from the desktop and hands it to DoSearch or
 * DoCompare in the core. PlugSearchCommands stores two lambdas in the main window's command table;
 * they hold the window by reference, so it must outlive them. Both commands settle their options
 * first and leave on a cancel, before a progress window exists. The progress window, the repaint
 * guard and the document factory are then locals, so a normal return and an exception clean up
 * alike.
 */
#include "gui/shell/search_commands.h"

#include "core/comparison/compare_command.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "gui/dialogs/frm_compare_options.h"
#include "gui/dialogs/frm_search_options.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/frm_text.h"
#include "gui/shell/window_document_factory.h"

#include <optional>

namespace {

// The choices of the dialog, or none when the user cancelled it.
std::optional<TSearchOptions> askSearchOptions(TfrmMain &main, int syntax)
{
    TAppSettings &settings = main.session().Settings;
    if (main.session().BatchRunning) {
        TSearchOptions options = SearchOptionsForCommand(settings, syntax);
        ConfirmSearchOptions(options, settings);
        return options;
    }
    TfrmSearchOptions dialog(&main, settings);
    dialog.CheckSyntax(syntax);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

// The main window does not repaint while the search runs and opens its windows.
class SuspendedUpdates {
public:
    explicit SuspendedUpdates(QWidget &window) : FWindow(window) { FWindow.setUpdatesEnabled(false); }
    ~SuspendedUpdates() { FWindow.setUpdatesEnabled(true); }
    SuspendedUpdates(const SuspendedUpdates &) = delete;
    SuspendedUpdates &operator=(const SuspendedUpdates &) = delete;

private:
    QWidget &FWindow;
};

} // namespace

void SearchFromMenu(TfrmMain &main, int syntax)
{
    // Taken before any window of the command appears, as it was when the item was chosen.
    TfrmText *viewer = main.ActiveTextWindow();
    TIndexedFile *activeFile = viewer ? viewer->IndexedFile : nullptr;
    const std::optional<TSearchOptions> options = askSearchOptions(main, syntax);
    if (!options)
        return;
    TfrmProgress progress(&main);
    // Declared after the progress window and so destroyed before it: the main window repaints
    // again by the time the progress window goes.
    SuspendedUpdates suspended(main);
    TWindowDocumentFactory windows(main);
    DoSearch(main.session(), *options, activeFile, windows, progress, userDialogue());
}

void CompareFromMenu(TfrmMain &main)
{
    TfrmCompareOptions dialog(&main, main.session().Settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TfrmProgress progress(&main);
    SuspendedUpdates suspended(main);
    TWindowDocumentFactory windows(main);
    // exec() closes the dialog but does not destroy it, so its choices can still be read here.
    DoCompare(main.session(), dialog.compareOptions(), windows, progress, userDialogue());
}

void PlugSearchCommands(TfrmMain &main)
{
    main.commands().DoSearch = [&main](int syntax) { SearchFromMenu(main, syntax); };
    main.commands().Compare = [&main] { CompareFromMenu(main); };
}
