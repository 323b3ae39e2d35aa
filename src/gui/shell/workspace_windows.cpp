#include "gui/shell/workspace_windows.h"

#include "core/results/results_document.h"
#include "core/shell/document_factory.h"
#include "core/shell/workspace_file.h"
#include "gui/results/result_windows.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/frm_text.h"

namespace {

// Restored documents become windows owned by the main window.
class TWorkspaceWindows : public TDocumentFactory {
public:
    explicit TWorkspaceWindows(TfrmMain &main) : FMain(main) {}

    void OpenResults(std::unique_ptr<TResultsDocument> document) override
    {
        OpenResultsWindow(&FMain, std::move(document));
    }

    void OpenText(const TTextWindowState &state) override
    {
        auto *viewer = new TfrmText(&FMain);
        viewer->applyTextWindowState(state);
    }

private:
    TfrmMain &FMain;
};

void loadWorkspace(TfrmMain &main, const QString &fileName)
{
    // Declared first, so the status bar is brought up to date after the progress
    // window is gone, also when the load stops with an error.
    struct Refresh {
        TfrmMain &main;
        ~Refresh() { main.UpdateStatusbar(); }
    } refresh{main};
    TfrmProgress progress(&main);
    TWorkspaceWindows windows(main);
    LoadWorkspaceFromFile(main.session(), fileName, windows, progress, userDialogue());
}

} // namespace

void PlugWorkspaceCommands(TfrmMain &main)
{
    TShellCommands &commands = main.commands();
    commands.SaveWorkspaceToFile = [&main](const QString &fileName) { SaveWorkspaceToFile(main.session(), fileName); };
    commands.LoadWorkspaceFromFile = [&main](const QString &fileName) { loadWorkspace(main, fileName); };
}
