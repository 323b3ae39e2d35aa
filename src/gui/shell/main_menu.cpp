/*
 * Creates the menus, submenus and items of the menu bar and keeps a pointer to each in a public
 * member, through which other code can connect and enable them. The constructor runs one builder
 * per top-level menu, and the sequence of calls is the sequence on screen, both for the menus in
 * the bar and for the items within a menu. No item does anything by itself here, apart from the
 * check item changing its own mark.
 */
#include "gui/shell/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// Adds one item at the end of the menu, which owns the resulting action. Without a shortcut
// argument the key sequence is empty and the item has none. Shortcuts must differ across the whole
// window, not just within a menu: Qt triggers neither of two enabled actions that share a key.
QAction *item(QMenu *menu, const char *caption, QKeySequence shortcut = QKeySequence())
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setShortcut(shortcut);
    return action;
}
} // namespace

TMainMenu::TMainMenu(QMenuBar &bar)
{
    createFileMenu(bar);
    createOptionsMenu(bar);
    createSearchMenu(bar);
    createBatchJobsMenu(bar);
    createWindowMenu(bar);
    createInfoMenu(bar);
}

void TMainMenu::createFileMenu(QMenuBar &bar)
{
    mnuFile = bar.addMenu(QStringLiteral("&File"));
    miTextSettings = item(mnuFile, "&Text Settings...");
    mnuFile->addSeparator();
    miLoadCorpus = item(mnuFile, "&Load Corpus File(s)...", QKeySequence(Qt::CTRL | Qt::Key_L));
    miUnloadCorpus = item(mnuFile, "&Unload Corpus");
    miViewCorpusFile = item(mnuFile, "&View Corpus File...", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    mnuFile->addSeparator();
    miOpenWorkspace = item(mnuFile, "&Open Workspace...", QKeySequence(Qt::CTRL | Qt::Key_O));
    miSaveWorkspace = item(mnuFile, "&Save Workspace...", QKeySequence(Qt::CTRL | Qt::Key_S));
    miSaveWorkspaceAs = item(mnuFile, "Save Workspace &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The mnemonic letter must stay free within this menu: S, A, O and X belong to Save, Save As,
    // Open and Exit, so this item uses N.
    miSaveWorkspaceOnExit = item(mnuFile, "Save Workspace o&n Exit");
    // Qt flips the check mark before it emits triggered, so a connected handler already reads the
    // new state.
    miSaveWorkspaceOnExit->setCheckable(true);
    mnuFile->addSeparator();
    mnuTagSettings = mnuFile->addMenu(QStringLiteral("Ta&g Settings"));
    miNormalTags = item(mnuTagSettings, "&Normal Tags...");
    miPartOfSpeechTags = item(mnuTagSettings, "&Part of Speech Tags...");
    mnuFile->addSeparator();
    miPrinterSetup = item(mnuFile, "&Printer Setup...");
    mnuFile->addSeparator();
    miExit = item(mnuFile, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the role moves the item into the application menu; on other platforms it stays
    // here.
    miExit->setMenuRole(QAction::QuitRole);
}

void TMainMenu::createOptionsMenu(QMenuBar &bar)
{
    mnuOptions = bar.addMenu(QStringLiteral("&Options"));
    miGeneralOptions = item(mnuOptions, "&General Options...");
    // This is a separate action from miTextSettings in the File menu despite the same caption, so
    // connecting or disabling one leaves the other unchanged.
    miOptionsTextSettings = item(mnuOptions, "&Text Settings...");
    miXMLSettings = item(mnuOptions, "&XML Settings...");
}

void TMainMenu::createSearchMenu(QMenuBar &bar)
{
    mnuSearch = bar.addMenu(QStringLiteral("&Search"));
    miWordPhrase = item(mnuSearch, "&Word/Phrase...", QKeySequence(Qt::CTRL | Qt::Key_F));
    miRegularExpression = item(mnuSearch, "&Regular Expression...");
    miWordTag = item(mnuSearch, "Word/&Tag...");
    mnuSearch->addSeparator();
    miCompare = item(mnuSearch, "&Compare...");
}

void TMainMenu::createBatchJobsMenu(QMenuBar &bar)
{
    mnuBatchJobs = bar.addMenu(QStringLiteral("&Batch jobs"));
    miViewJobs = item(mnuBatchJobs, "&View jobs...");
    miCreateJob = item(mnuBatchJobs, "&Create job...");
}

void TMainMenu::createWindowMenu(QMenuBar &bar)
{
    mnuWindow = bar.addMenu(QStringLiteral("&Window"));
    miTile = item(mnuWindow, "&Tile");
    miCascade = item(mnuWindow, "&Cascade");
    mnuWindow->addSeparator();
    // A submenu has its own set of mnemonics, so C can serve both Cascade here and Concordances
    // inside it.
    mnuCloseAll = mnuWindow->addMenu(QStringLiteral("Close &all"));
    miCloseAll = item(mnuCloseAll, "&All");
    miCloseTexts = item(mnuCloseAll, "&Texts");
    miCloseResults = item(mnuCloseAll, "&Results");
    miCloseConcordances = item(mnuCloseAll, "&Concordances");
}

void TMainMenu::createInfoMenu(QMenuBar &bar)
{
    mnuInfo = bar.addMenu(QStringLiteral("&Info"));
    miAbout = item(mnuInfo, "&About");
    miAbout->setMenuRole(QAction::AboutRole);
}
