#pragma once
// The search command of the three Search menu items, on the desktop: the "Search
// Options" dialog, then the search over the whole corpus or over the file of the active
// text viewer with the progress window, opening one distribution window per
// distribution found.

class TfrmMain;

// Plugs the search command into the main window's Search menu.
void PlugSearchCommands(TfrmMain &main);

// The command itself, for a menu item of `syntax` (1 "Word/Phrase...", 2 "Regular
// Expression...", 3 "Word/Tag..."). While a batch runs the dialog is taken as
// confirmed without being shown. Errors propagate (the menu shows them); the progress
// window is gone and the main window repaints again either way.
void SearchFromMenu(TfrmMain &main, int syntax);

// "Compare...": the "Compare Options" dialog, then the comparison with the progress
// window, opening one comparison window per distribution asked for.
void CompareFromMenu(TfrmMain &main);
