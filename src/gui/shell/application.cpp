#include "gui/shell/application.h"

#include "core/indexing/index_cache.h"
#include "core/indexing/index_dictionary.h"
#include "core/settings/app_settings.h"
#include "gui/shell/command_plugs.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/tarnvale_application.h"

int runTarnVale(int argc, char *argv[])
{
    TTarnValeApplication app(argc, argv);
    // The settings object and the word dictionary exist before any window; the main
    // window reads the settings file when it is first shown.
    appSettings();
    indexDictionary();
    // Indexes are kept between runs unless the user's setting (General Options) says no.
    indexCacheOptions().Enabled = true;
    TfrmMain main;
    PlugCommands(main);
    main.show();
    return app.exec();
}
