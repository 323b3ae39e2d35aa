/*
 * Derives the main menu's state from one setting and from whether the corpus holds any file.
 */
#include "core/shell/menu_rules.h"

#include "core/settings/app_settings.h"

TMenuState MenuStateFor(const TAppSettings &settings, int corpusCount)
{
    TMenuState state;
    state.SaveWorkspaceOnExitChecked = settings.maSaveWorkspaceOnExit;
    state.CorpusItemsEnabled = corpusCount > 0;
    state.SearchItemsEnabled = corpusCount > 0;
    return state;
}
