#include "gui/shell/workspace_windows.h"

#include "core/shell/workspace_file.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/window_document_factory.h"

namespace {

void loadWorkspace(TfrmMain &main, const QString &fileName)
{
    // Declared first, so the status bar is brought up to date after the progress
    // window is gone, also when the load stops with an error.
    struct Refresh {
        TfrmMain &main;
        ~Refresh() { main.UpdateStatusbar(); }
    } refresh{main};
    TfrmProgress progress(&main);
    // Restored documents become windows owned by the main window.
    TWindowDocumentFactory windows(main);
    LoadWorkspaceFromFile(main.session(), fileName, windows, progress, userDialogue());
}

} // namespace

void PlugWorkspaceCommands(TfrmMain &main)
{
    TShellCommands &commands = main.commands();
    commands.SaveWorkspaceToFile = [&main](const QString &fileName) { SaveWorkspaceToFile(main.session(), fileName); };
    commands.LoadWorkspaceFromFile = [&main](const QString &fileName) { loadWorkspace(main, fileName); };
}
