#include "gui/shell/command_plugs.h"

#include "gui/dialogs/settings_commands.h"
#include "gui/shell/frm_main.h"

void PlugCommands(TfrmMain &main)
{
    // Each part of the program plugs its own commands here, one call per part.
    PlugSettingsCommands(main);
    main.MenuRefresh();
}
