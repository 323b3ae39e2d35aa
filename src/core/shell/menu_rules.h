#pragma once
// The enabling rules of the main menu (MenuRefresh). Every item not named here is
// always enabled.

class TAppSettings;

struct TMenuState {
    bool SaveWorkspaceOnExitChecked = false;  // "Save Workspace on Exit"
    bool CorpusItemsEnabled = false;          // "Unload Corpus", "View Corpus File..."
    bool SearchItemsEnabled = false;          // "Word/Phrase...", "Regular Expression...", "Word/Tag..."
};

TMenuState MenuStateFor(const TAppSettings &settings, int corpusCount);
