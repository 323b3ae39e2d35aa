#include "gui/shell/command_plugs.h"

#include "gui/dialogs/settings_commands.h"
#include "gui/jobs/job_commands.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/search_commands.h"
#include "gui/shell/workspace_windows.h"

void PlugCommands(TfrmMain &main)
{
    // Each part of the program plugs its own commands here, one call per part.
    PlugSearchCommands(main);
    PlugSettingsCommands(main);
    PlugWorkspaceCommands(main);
    PlugJobCommands(main);
    main.MenuRefresh();
}
