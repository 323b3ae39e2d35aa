#pragma once
// TMainMenu: the main window's menu bar - its menus, items, captions, shortcuts and
// separators. It only builds them; the main window connects the items to its commands
// and applies the enabling rules.
//
// Every menu and item carries a mnemonic of its own within its menu, so the whole menu
// can be used from the keyboard; the workspace and word/phrase search also have the
// desktop's usual keys.

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

struct TMainMenu {
    // Builds every menu into `bar` (which owns them).
    explicit TMainMenu(QMenuBar &bar);

    QMenu *mnuFile = nullptr;
    QAction *miTextSettings = nullptr;
    QAction *miLoadCorpus = nullptr;          // Ctrl+L
    QAction *miUnloadCorpus = nullptr;
    QAction *miViewCorpusFile = nullptr;      // Ctrl+Alt+V
    QAction *miOpenWorkspace = nullptr;       // Ctrl+O
    QAction *miSaveWorkspace = nullptr;       // Ctrl+S
    QAction *miSaveWorkspaceAs = nullptr;     // Ctrl+Shift+S
    QAction *miSaveWorkspaceOnExit = nullptr; // check item
    QMenu *mnuTagSettings = nullptr;
    QAction *miNormalTags = nullptr;
    QAction *miPartOfSpeechTags = nullptr;
    QAction *miPrinterSetup = nullptr;
    QAction *miExit = nullptr;                // Ctrl+Q

    QMenu *mnuOptions = nullptr;
    QAction *miGeneralOptions = nullptr;
    QAction *miOptionsTextSettings = nullptr;
    QAction *miXMLSettings = nullptr;

    QMenu *mnuSearch = nullptr;
    QAction *miWordPhrase = nullptr;          // Ctrl+F
    QAction *miRegularExpression = nullptr;
    QAction *miWordTag = nullptr;
    QAction *miCompare = nullptr;             // several patterns, or one over groups of files

    QMenu *mnuBatchJobs = nullptr;
    QAction *miViewJobs = nullptr;
    QAction *miCreateJob = nullptr;

    QMenu *mnuWindow = nullptr;
    QAction *miTile = nullptr;
    QAction *miCascade = nullptr;
    QMenu *mnuCloseAll = nullptr;
    QAction *miCloseAll = nullptr;
    QAction *miCloseTexts = nullptr;
    QAction *miCloseResults = nullptr;
    QAction *miCloseConcordances = nullptr;

    QMenu *mnuInfo = nullptr;
    QAction *miAbout = nullptr;

private:
    void createFileMenu(QMenuBar &bar);
    void createOptionsMenu(QMenuBar &bar);
    void createSearchMenu(QMenuBar &bar);
    void createBatchJobsMenu(QMenuBar &bar);
    void createWindowMenu(QMenuBar &bar);
    void createInfoMenu(QMenuBar &bar);
};
