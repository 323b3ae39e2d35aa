/*
 * Runs the main window around one session, which holds the settings, the corpus and the registry
 * of child windows. Menu commands pass through runCommand to handlers that work on that session or
 * call a function plugged into FCommands. What the menus allow is worked out afresh from the
 * settings, the corpus size and the plugged-in functions, so code that changes one of these should
 * end in MenuRefresh(), or in UpdateStatusbar() when the corpus changed. Settings are loaded at
 * the first showing, not in the constructor, and are saved on closing and after a settings dialog.
 */
#include "gui/shell/frm_main.h"

#include "core/common/user_dialogue.h"
#include "core/indexing/indexed_file.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/menu_rules.h"
#include "core/shell/shell_texts.h"
#include "core/shell/window_arrangement.h"
#include "core/shell/workspace_commands.h"
#include "gui/shell/app_printer.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_about.h"
#include "gui/shell/frm_files.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/frm_text.h"
#include "gui/shell/run_command.h"
#include "gui/shell/window_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace {
// Not owned. It points to the window constructed last and is null before the first one.
TfrmMain *mainWindow = nullptr;
}

TfrmMain::TfrmMain(const QString &settingsFile)
    : FSession(appSettings(), settingsFile), FMenu(std::make_unique<TMainMenu>(*menuBar()))
{
    mainWindow = this;
    setWindowTitle(QStringLiteral("TarnVale"));
    setCentralWidget(new QWidget(this));
    createStatusBar();
    connectSignals();
    connectMenuKey();
    resize(716, 527);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Gives the menus a valid state before the settings file has been read; showEvent() refreshes
    // them again after loading.
    MenuRefresh();
}

TfrmMain::~TfrmMain()
{
    // With two windows, the later one is registered, so destroying the earlier one must leave the
    // pointer alone. Destroying the registered one leaves null, even if the other still lives.
    if (mainWindow == this)
        mainWindow = nullptr;
}

TfrmMain *TfrmMain::instance()
{
    return mainWindow;
}

void TfrmMain::createStatusBar()
{
    lblStatus0 = new QLabel(this);
    lblStatus0->setFixedWidth(220);
    lblStatus1 = new QLabel(this);
    statusBar()->addWidget(lblStatus0);
    // The stretch of 1 gives this label the width left over by the fixed corpus label.
    statusBar()->addWidget(lblStatus1, 1);
}

// Connects through runCommand so that a failing command is dealt with there and does not throw out
// of a Qt slot into the event loop. The window is the connection's context, so the connection ends
// with it.
void TfrmMain::connectCommand(QAction *action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [command = std::move(command)] { runCommand(command); });
}

void TfrmMain::connectSignals()
{
    TMainMenu &m = *FMenu;
    connectCommand(m.miLoadCorpus, [this] { miLoadCorpusClick(); });
    connectCommand(m.miUnloadCorpus, [this] { miUnloadCorpusClick(); });
    connectCommand(m.miViewCorpusFile, [this] { miViewCorpusFileClick(); });
    connectCommand(m.miOpenWorkspace, [this] { miOpenWorkspaceClick(); });
    connectCommand(m.miSaveWorkspace, [this] { miSaveWorkspaceClick(); });
    connectCommand(m.miSaveWorkspaceAs, [this] { miSaveWorkspaceAsClick(); });
    connectCommand(m.miSaveWorkspaceOnExit, [this] { miSaveWorkspaceOnExitClick(); });
    connectCommand(m.miPrinterSetup, [this] { miPrinterSetupClick(); });
    connectCommand(m.miExit, [this] { close(); });
    connectCommand(m.miTile, [this] { miTileClick(); });
    connectCommand(m.miCascade, [this] { miCascadeClick(); });
    connectCommand(m.miCloseAll, [this] { miCloseAllClick(); });
    connectCommand(m.miCloseTexts, [this] { miCloseKindClick(TChildKind::Text); });
    connectCommand(m.miCloseResults, [this] { miCloseKindClick(TChildKind::Results); });
    connectCommand(m.miCloseConcordances, [this] { miCloseKindClick(TChildKind::Concordance); });
    connectCommand(m.miAbout, [this] { miAboutClick(); });

    // Plugged-in commands are looked up when chosen, so they may be plugged in at any time.
    connectCommand(m.miTextSettings, [this] { runSettingsDialog(FCommands.TextSettings); });
    connectCommand(m.miOptionsTextSettings, [this] { runSettingsDialog(FCommands.TextSettings); });
    connectCommand(m.miGeneralOptions, [this] { runSettingsDialog(FCommands.GeneralOptions); });
    connectCommand(m.miNormalTags, [this] { runSettingsDialog(FCommands.NormalTags); });
    connectCommand(m.miPartOfSpeechTags, [this] { runSettingsDialog(FCommands.PartOfSpeechTags); });
    connectCommand(m.miXMLSettings, [this] { runSettingsDialog(FCommands.XmlSettings); });
    // Calling an empty std::function throws, hence the test here as well as the disabled menu
    // item. The number tells the one shared search function which of the three items was chosen.
    connectCommand(m.miWordPhrase, [this] { if (FCommands.DoSearch) FCommands.DoSearch(1); });
    connectCommand(m.miRegularExpression, [this] { if (FCommands.DoSearch) FCommands.DoSearch(2); });
    connectCommand(m.miWordTag, [this] { if (FCommands.DoSearch) FCommands.DoSearch(3); });
    connectCommand(m.miCompare, [this] { if (FCommands.Compare) FCommands.Compare(); });
    connectCommand(m.miViewJobs, [this] { if (FCommands.ViewJobs) FCommands.ViewJobs(); });
    connectCommand(m.miCreateJob, [this] { if (FCommands.CreateJob) FCommands.CreateJob(); });

    // The rules run again as a menu opens, so its items are right even if a command was plugged in
    // or the corpus changed without a MenuRefresh().
    connect(m.mnuFile, &QMenu::aboutToShow, this, [this] {
        applyCorpusRules();
        applyPluggedInRules();
    });
    connect(m.mnuSearch, &QMenu::aboutToShow, this, &TfrmMain::applySearchRules);
    connect(m.mnuWindow, &QMenu::aboutToShow, this, &TfrmMain::mnuWindowPopup);
}

void TfrmMain::connectMenuKey()
{
    // F10 opens the first menu, as elsewhere on the desktop; Qt itself gives the menu
    // bar only the Alt mnemonics of its menus.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(FMenu->mnuFile->menuAction()); });
}

// ---- Status bar and enabling rules ---------------------------------------------

void TfrmMain::UpdateStatusbar()
{
    lblStatus0->setText(CorpusStatusText(FSession.corpusCount()));
    MenuRefresh();
}

void TfrmMain::SetRightStatus(const QString &text)
{
    lblStatus1->setText(text);
}

void TfrmMain::MenuRefresh()
{
    applyCorpusRules();
    applySearchRules();
    applyPluggedInRules();
}

void TfrmMain::applyCorpusRules()
{
    const TMenuState state = MenuStateFor(FSession.Settings, FSession.corpusCount());
    // setChecked() does not emit triggered, so showing the setting here cannot run the command
    // that flips it.
    FMenu->miSaveWorkspaceOnExit->setChecked(state.SaveWorkspaceOnExitChecked);
    FMenu->miUnloadCorpus->setEnabled(state.CorpusItemsEnabled);
    FMenu->miViewCorpusFile->setEnabled(state.CorpusItemsEnabled);
}

// An item needs both the session's permission and a plugged-in function: with a corpus loaded but
// DoSearch empty, the three search items stay disabled. "Compare" depends on its own function, so
// it can be enabled while they are not.
void TfrmMain::applySearchRules()
{
    const bool enabled = MenuStateFor(FSession.Settings, FSession.corpusCount()).SearchItemsEnabled
                         && bool(FCommands.DoSearch);
    for (QAction *item : {FMenu->miWordPhrase, FMenu->miRegularExpression, FMenu->miWordTag})
        item->setEnabled(enabled);
    FMenu->miCompare->setEnabled(MenuStateFor(FSession.Settings, FSession.corpusCount()).SearchItemsEnabled &&
                                 bool(FCommands.Compare));
}

// These items depend on nothing but whether their function is set. "Save" and "Save As" share one
// function and so are enabled together.
void TfrmMain::applyPluggedInRules()
{
    const TMainMenu &m = *FMenu;
    m.miTextSettings->setEnabled(bool(FCommands.TextSettings));
    m.miOptionsTextSettings->setEnabled(bool(FCommands.TextSettings));
    m.miGeneralOptions->setEnabled(bool(FCommands.GeneralOptions));
    m.miNormalTags->setEnabled(bool(FCommands.NormalTags));
    m.miPartOfSpeechTags->setEnabled(bool(FCommands.PartOfSpeechTags));
    m.miXMLSettings->setEnabled(bool(FCommands.XmlSettings));
    m.miViewJobs->setEnabled(bool(FCommands.ViewJobs));
    m.miCreateJob->setEnabled(bool(FCommands.CreateJob));
    m.miOpenWorkspace->setEnabled(bool(FCommands.LoadWorkspaceFromFile));
    m.miSaveWorkspace->setEnabled(bool(FCommands.SaveWorkspaceToFile));
    m.miSaveWorkspaceAs->setEnabled(bool(FCommands.SaveWorkspaceToFile));
}

// ---- Start-up and closing ------------------------------------------------------

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FSettingsLoaded)
        return;
    // Set before loading, so a failed load is not repeated at the next showing, and a show event
    // that arrives while an error is on screen does not start a second load.
    FSettingsLoaded = true;
    runCommand([this] { FSession.LoadSettings(); });
    MenuRefresh();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // matters, as the session may have changed while another window was in use.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MenuRefresh();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Each step on its own: a settings file that cannot be written must not keep the
    // user from quitting.
    runCommand([this] { FSession.SaveSettings(); });
    if (FSession.Settings.maSaveWorkspaceOnExit && FCommands.SaveWorkspaceToFile) {
        bool saved = false;
        const bool ran = runCommand([this, &saved] {
            saved = SaveWorkspaceCommand(FSession, userDialogue(), FCommands.SaveWorkspaceToFile);
        });
        // A failed save has been shown, and Cancel in the file dialog means "not yet":
        // closing now would lose the work the user asked to keep. The program stays
        // open to save it elsewhere, or to turn the option off.
        if (!ran || !saved) {
            event->ignore();
            return;
        }
    }
    // Comes last because a refused close returns above, and the child windows must then still be
    // open.
    runCommand([this] { FSession.ChldForms.CloseAllForms(); });
    event->accept();
}

// ---- Corpus commands -----------------------------------------------------------

void TfrmMain::miLoadCorpusClick()
{
    const QStringList files = userDialogue().chooseOpenFiles(LoadCorpusTitle, LoadCorpusFilter);
    if (files.isEmpty())
        return;
    // Lives outside the block so that the results outlast the progress window. The messages below
    // then appear after that window is gone and the status bar is up to date.
    TCorpusLoadResult loaded;
    {
        // Declared first, so it runs after the progress window is gone, also on error.
        struct Refresh {
            TfrmMain &main;
            ~Refresh() { main.UpdateStatusbar(); }
        } refresh{*this};
        TfrmProgress progress(this);
        loaded = LoadCorpusFiles(FSession, files, progress);
    }
    // The four reports are independent: one load can show several of them, one after another, with
    // failures first.
    if (!loaded.Failures.isEmpty())
        userDialogue().error(FilesNotLoadedMessage(loaded.Failures));
    if (!loaded.FilesWithoutWords.isEmpty())
        userDialogue().warning(FilesWithoutWordsMessage(loaded.FilesWithoutWords));
    if (!loaded.AlreadyInCorpus.isEmpty())
        userDialogue().information(FilesAlreadyInCorpusMessage(loaded.AlreadyInCorpus));
    if (!loaded.LastXmlSettingsFile.isEmpty())
        userDialogue().information(XmlSettingsLoadedMessage(loaded.LastXmlSettingsFile));
}

void TfrmMain::miUnloadCorpusClick()
{
    FSession.UnloadCorpus();
    FSession.ChldForms.CloseAllForms();
    // Must follow the unloading, since the text and the enabling rules are taken from the current
    // corpus count. The right-hand status is cleared separately because it may still name a file
    // that has just been unloaded.
    UpdateStatusbar();
    SetRightStatus(QString());
}

void TfrmMain::miViewCorpusFileClick()
{
    TfrmFiles dialog(*this);
    dialog.exec();
}

// The file must not be null. The viewer is a child of this window and the caller does not own it;
// the returned pointer is good only as long as the viewer stays open.
TfrmText *TfrmMain::LoadFileNewWindow(TIndexedFile *IndexedFile)
{
    auto *viewer = new TfrmText(this);
    viewer->IndexedFile = IndexedFile;
    viewer->LoadFromFile(IndexedFile->FileName());
    return viewer;
}

TfrmText *TfrmMain::ActiveTextWindow() const
{
    // A closed window leaves the registry at once but is deleted only later by the event loop, so
    // the pointer alone does not prove that it is open. The result is the text window activated
    // last, which need not be the active window now.
    return FActiveText && FSession.ChldForms.contains(FActiveText.data()) ? FActiveText.data() : nullptr;
}

void TfrmMain::TextWindowActivated(TfrmText *window)
{
    FActiveText = window;
    SetRightStatus(TextFileStatusText(window->FileName()));
}

// ---- Workspaces and settings -----------------------------------------------------

void TfrmMain::miOpenWorkspaceClick()
{
    if (FCommands.LoadWorkspaceFromFile)
        OpenWorkspaceCommand(FSession, userDialogue(), FCommands.LoadWorkspaceFromFile);
}

void TfrmMain::miSaveWorkspaceClick()
{
    if (FCommands.SaveWorkspaceToFile)
        SaveWorkspaceCommand(FSession, userDialogue(), FCommands.SaveWorkspaceToFile);
}

void TfrmMain::miSaveWorkspaceAsClick()
{
    if (FCommands.SaveWorkspaceToFile)
        SaveWorkspaceAsCommand(FSession, userDialogue(), FCommands.SaveWorkspaceToFile);
}

void TfrmMain::miSaveWorkspaceOnExitClick()
{
    // The setting is what counts and the check mark follows it through MenuRefresh(), so the two
    // cannot drift apart whatever the action did to its own mark.
    FSession.Settings.maSaveWorkspaceOnExit = !FSession.Settings.maSaveWorkspaceOnExit;
    MenuRefresh();
}

void TfrmMain::runSettingsDialog(const std::function<void()> &dialog)
{
    if (!dialog)
        return;
    // The settings are saved whichever button closed the dialog, also when it failed.
    struct Save {
        TSession &session;
        // A destructor must not let an exception out, least of all while one from the dialog is
        // already passing through, so the save has its own runCommand. An error from the dialog
        // itself travels on to the runCommand around the menu command.
        ~Save() { runCommand([this] { session.SaveSettings(); }); }
    } save{FSession};
    dialog();
}

void TfrmMain::miPrinterSetupClick()
{
    // The dialog works on the shared printer object, so what is chosen here holds for later
    // printing. Nothing is printed, so the result of exec() is not needed.
    QPrintDialog dialog(&appPrinter(), this);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.exec();
}

void TfrmMain::miAboutClick()
{
    TfrmAbout about(this);
    about.exec();
}

// ---- Window menu -------------------------------------------------------------------

void TfrmMain::mnuWindowPopup()
{
    // Built anew at each opening, so the menu needs no upkeep as windows come and go. The entries
    // carry document pointers, which miWindowItemClick() checks before use.
    RebuildWindowEntries(*FMenu->mnuWindow, FSession.ChldForms,
                         [this](TChildDocument *document) { miWindowItemClick(document); });
}

void TfrmMain::miWindowItemClick(TChildDocument *document)
{
    // The entry may outlive its window when the window closed while the menu was open.
    if (FSession.ChldForms.contains(document))
        document->bringToFront();
}

void TfrmMain::miCloseAllClick()
{
    FSession.ChldForms.CloseWhere([](const TChildDocument &) { return true; });
}

void TfrmMain::miCloseKindClick(TChildKind kind)
{
    FSession.ChldForms.CloseKind(kind);
}

QList<QWidget *> TfrmMain::childWindows() const
{
    QList<QWidget *> windows;
    for (int i = 0; i < FSession.ChldForms.MDIChildCount(); ++i)
        if (auto *window = dynamic_cast<QWidget *>(FSession.ChldForms.child(i)))
            windows.append(window);
    return windows;
}

void TfrmMain::arrangeChildWindows(const QList<QRect> &frames)
{
    const QList<QWidget *> windows = childWindows();
    // Stops at the shorter list, so windows without a frame stay where they are.
    for (qsizetype i = 0; i < windows.size() && i < frames.size(); ++i) {
        QWidget *window = windows[i];
        window->showNormal();
        // The frames include title bar and borders, but resize() sets the inner size. If the
        // window measures 610 x 440 outside and 600 x 400 inside, the decoration is 10 x 40, and a
        // 500 x 300 frame needs an inner size of 490 x 260. It is measured after showNormal(), so
        // that the window is no longer minimized or maximized.
        const QSize decoration = window->frameGeometry().size() - window->geometry().size();
        window->move(frames[i].topLeft());
        window->resize(frames[i].size() - decoration);
        // Raising in list order puts later windows above earlier ones, in step with the order of
        // the frames.
        window->raise();
    }
}

void TfrmMain::miTileClick()
{
    // Uses the screen the main window is on, less panels and docks, so child windows on another
    // screen are brought over to this one.
    const QRect area = screen()->availableGeometry();
    arrangeChildWindows(TileRects(area, int(childWindows().size())));
}

void TfrmMain::miCascadeClick()
{
    const QRect area = screen()->availableGeometry();
    arrangeChildWindows(CascadeRects(area, int(childWindows().size())));
}
