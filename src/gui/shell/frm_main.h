#pragma once
// TfrmMain: the program's one main window. It owns the session (corpus, registry of
// child windows, settings file, workspace path), carries every command of the main
// menu and shows the status bar. Commands that other windows provide are plugged in
// through commands(); their items stay disabled until they are.
//
// Start-up writes nothing: the first showing reads the settings file. Closing saves the
// settings, saves the workspace when "Save Workspace on Exit" is checked (Cancel in its
// file dialog, or a failed save, keeps the program open), and closes every child
// window; destroying the window frees the corpus.
//
// Every command runs through runCommand: its errors reach the user as the standard
// error message and never end the program.

#include "core/shell/session.h"
#include "gui/shell/main_menu.h"
#include "gui/shell/shell_commands.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QLabel;
class TfrmText;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `settingsFile`: FSettingsFile; empty for <home>/Tarnvale/settings3.xml.
    explicit TfrmMain(const QString &settingsFile = QString());
    ~TfrmMain() override;

    // The main window of the program, or null.
    static TfrmMain *instance();

    TSession &session() { return FSession; }
    const TSession &session() const { return FSession; }
    TShellCommands &commands() { return FCommands; }
    TMainMenu &menu() { return *FMenu; }

    // Left panel from the corpus size, then MenuRefresh.
    void UpdateStatusbar();
    // Applies the enabling rules to the menu.
    void MenuRefresh();
    // The right status panel.
    void SetRightStatus(const QString &text);

    // Opens a new text viewer for a corpus file. The viewer stays open, empty, when its
    // file cannot be read (the error propagates).
    TfrmText *LoadFileNewWindow(TIndexedFile *IndexedFile);
    // The text viewer most recently activated, while it is open; null otherwise.
    TfrmText *ActiveTextWindow() const;
    void TextWindowActivated(TfrmText *window);

    QLabel *lblStatus0 = nullptr;
    QLabel *lblStatus1 = nullptr;

    // Menu commands (also called by tests and by other windows).
    void miLoadCorpusClick();
    void miUnloadCorpusClick();
    void miViewCorpusFileClick();
    void miOpenWorkspaceClick();
    void miSaveWorkspaceClick();
    void miSaveWorkspaceAsClick();
    void miSaveWorkspaceOnExitClick();
    void miPrinterSetupClick();
    void miTileClick();
    void miCascadeClick();
    void miCloseAllClick();
    void miCloseKindClick(TChildKind kind);
    void mnuWindowPopup();
    void miWindowItemClick(TChildDocument *document);
    void miAboutClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createStatusBar();
    void connectSignals();
    void connectMenuKey();
    void connectCommand(QAction *action, std::function<void()> command);
    // A plugged-in settings dialog, then SaveSettings.
    void runSettingsDialog(const std::function<void()> &dialog);
    void applyCorpusRules();
    void applySearchRules();
    void applyPluggedInRules();
    // The registered child windows that are windows on the screen, oldest first.
    QList<QWidget *> childWindows() const;
    void arrangeChildWindows(const QList<QRect> &frames);

    TSession FSession;
    TShellCommands FCommands;
    std::unique_ptr<TMainMenu> FMenu;
    QPointer<TfrmText> FActiveText;
    bool FSettingsLoaded = false;
};
