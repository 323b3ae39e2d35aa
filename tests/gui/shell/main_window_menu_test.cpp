/*
 * Checks what the main menu shows, when its items are enabled and how commands change the status
 * text. The window starts without plugged-in commands, so a test that needs one assigns a function
 * to main->commands(). An item that searches is enabled only with both its command and a corpus;
 * the state is worked out anew when a menu is about to show or MenuRefresh is called. Corpus
 * commands run through the real menu items with scripted file dialogs, and their outcome is read
 * from the status label, the settings and the messages shown.
 */
#include "gui/shell/main_menu.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Separators become "-" and ampersands are kept, so a comparison also notices a moved separator or
// a changed mnemonic. A submenu appears under its own caption, without its entries.
QStringList captions(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

TEST_F(ShellGuiTest, MainWindowStartsWithCaptionSizeAndMenus)
{
    EXPECT_EQ(main->windowTitle(), QStringLiteral("TarnVale"));
    // Read before the window is shown, so this is the size the constructor gives it and not one a
    // window manager has chosen.
    EXPECT_EQ(main->size(), QSize(716, 527));
    QStringList menus;
    for (const QAction *action : main->menuBar()->actions())
        menus.append(action->text());
    EXPECT_EQ(menus, QStringList({"&File", "&Options", "&Search", "&Batch jobs", "&Window", "&Info"}));

    const TMainMenu &m = main->menu();
    EXPECT_EQ(captions(m.mnuFile),
              QStringList({"&Text Settings...", "-", "&Load Corpus File(s)...", "&Unload Corpus",
                           "&View Corpus File...", "-", "&Open Workspace...", "&Save Workspace...",
                           "Save Workspace &As...", "Save Workspace o&n Exit", "-", "Ta&g Settings", "-",
                           "&Printer Setup...", "-", "E&xit"}));
    EXPECT_EQ(captions(m.mnuTagSettings), QStringList({"&Normal Tags...", "&Part of Speech Tags..."}));
    EXPECT_EQ(captions(m.mnuOptions), QStringList({"&General Options...", "&Text Settings...", "&XML Settings..."}));
    // This is the action's own flag. It can be true although neither the menu nor the window is on
    // screen.
    EXPECT_TRUE(m.miXMLSettings->isVisible());
    EXPECT_EQ(captions(m.mnuSearch),
              QStringList({"&Word/Phrase...", "&Regular Expression...", "Word/&Tag...", "-", "&Compare..."}));
    EXPECT_EQ(captions(m.mnuBatchJobs), QStringList({"&View jobs...", "&Create job..."}));
    EXPECT_EQ(captions(m.mnuWindow), QStringList({"&Tile", "&Cascade", "-", "Close &all"}));
    EXPECT_EQ(captions(m.mnuCloseAll), QStringList({"&All", "&Texts", "&Results", "&Concordances"}));
    EXPECT_EQ(captions(m.mnuInfo), QStringList({"&About"}));

    EXPECT_EQ(m.miLoadCorpus->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(m.miViewCorpusFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    EXPECT_EQ(m.miExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(m.miSaveWorkspaceOnExit->isCheckable());
}

TEST_F(ShellGuiTest, MenuEnablingFollowsTheCorpus)
{
    // Without a search command the three search items would stay disabled even with a corpus, and
    // the second row would fail.
    main->commands().DoSearch = [](int) {};
    const TMainMenu &m = main->menu();
    const QList<QAction *> corpusItems = {m.miUnloadCorpus, m.miViewCorpusFile, m.miWordPhrase,
                                          m.miRegularExpression, m.miWordTag};
    // These don't depend on the corpus. The window items are in the list too, although no child
    // window is open.
    const QList<QAction *> alwaysEnabled = {m.miLoadCorpus, m.miPrinterSetup, m.miExit, m.miTile,
                                            m.miCascade, m.miCloseAll, m.miAbout};
    struct Row {
        const char *name;
        QStringList files;
        bool corpusItemsEnabled;
    };
    // The rows share one window and run in order: the empty corpus has to come first, because the
    // second row loads a file that stays. Both files' worth of state is checked with the same two
    // lists.
    const Row rows[] = {
        {"empty corpus", {}, false},
        {"one file", {writeText(QStringLiteral("a.txt"))}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.files.isEmpty())
            loadCorpus(row.files);
        // Sending the signal brings the items up to date as opening the menu would, without a
        // popup that takes the keyboard and has to be closed.
        emit m.mnuFile->aboutToShow();
        emit m.mnuSearch->aboutToShow();
        for (const QAction *item : corpusItems)
            EXPECT_EQ(item->isEnabled(), row.corpusItemsEnabled) << item->text().toStdString();
        for (const QAction *item : alwaysEnabled)
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
}

TEST_F(ShellGuiTest, CommandsNotPluggedInAreDisabled)
{
    const TMainMenu &m = main->menu();
    // With a corpus loaded, a missing command is the one reason left for "Word/Phrase..." to be
    // disabled.
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    EXPECT_FALSE(m.miWordPhrase->isEnabled());
    EXPECT_FALSE(m.miGeneralOptions->isEnabled());
    EXPECT_FALSE(m.miSaveWorkspace->isEnabled());

    int searchedWith = 0;
    main->commands().DoSearch = [&searchedWith](int syntax) { searchedWith = syntax; };
    main->commands().GeneralOptions = [] {};
    // Works out the items again after the commands were assigned, without a menu being opened.
    main->MenuRefresh();
    EXPECT_TRUE(m.miWordPhrase->isEnabled());
    EXPECT_TRUE(m.miGeneralOptions->isEnabled());
    // The item hands its own syntax number to the shared search command: 2 for a regular
    // expression.
    m.miRegularExpression->trigger();
    EXPECT_EQ(searchedWith, 2);
}

TEST_F(ShellGuiTest, SaveWorkspaceOnExitIsACheckItemOverTheSetting)
{
    const TMainMenu &m = main->menu();
    // The setting and the check mark are two separate states, so both are compared after each
    // trigger. The first turns them on from the default, the second off again.
    m.miSaveWorkspaceOnExit->trigger();
    EXPECT_TRUE(appSettings().maSaveWorkspaceOnExit);
    EXPECT_TRUE(m.miSaveWorkspaceOnExit->isChecked());
    m.miSaveWorkspaceOnExit->trigger();
    EXPECT_FALSE(appSettings().maSaveWorkspaceOnExit);
    EXPECT_FALSE(m.miSaveWorkspaceOnExit->isChecked());
}

TEST_F(ShellGuiTest, StatusTextFollowsTheCorpusSize)
{
    EXPECT_TRUE(main->lblStatus0->text().isEmpty());  // nothing before the first corpus command
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(writeText(QStringLiteral("f%1.txt").arg(i)));
    struct Row {
        const char *name;
        std::function<void()> command;
        const char *status;
    };
    // Each row builds on the one before: 1 file, then the other 11 to make 12, then none. The
    // commands are stored as functions so that they run in the loop and not while the table is
    // built.
    const Row rows[] = {
        {"one file", [&] { loadCorpus({twelve[0]}); }, "1 file in current corpus"},
        {"eleven more", [&] { loadCorpus(twelve.mid(1)); }, "12 files in current corpus"},
        {"unloaded", [&] { main->menu().miUnloadCorpus->trigger(); }, "No files loaded"},
    };
    for (const Row &row : rows) {
        row.command();
        EXPECT_EQ(main->lblStatus0->text(), QString::fromUtf8(row.status)) << row.name;
    }
}

TEST_F(ShellGuiTest, OnlyXmlSettingsFilesChangeSettingsAndSayWhichWasLast)
{
    const QString xxs = home.filePath(QStringLiteral("tei.xxs"));
    QFile file(xxs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Names a single setting, with a value that the test can recognise afterwards.
    file.write(QByteArray("<XMLTextSettings><xmlWordTagPOSAttribName Value=\"ana\"/></XMLTextSettings>"));
    file.close();

    loadCorpus({xxs});

    EXPECT_EQ(appSettings().xmlWordTagPOSAttribName, QStringLiteral("ana"));
    // The file was taken as settings and not as a text, so the corpus is still empty. The label
    // says so because a corpus command has run.
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("No files loaded"));
    // The message gives the bare file name, without the folder.
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Information),
              QStringList({"XML settings is loaded from file tei.xxs."}));
}

TEST_F(ShellGuiTest, CancelledFileDialogLoadsNothing)
{
    // No file names are scripted, which the dialogue treats as Cancel.
    main->menu().miLoadCorpus->trigger();
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::OpenFiles), QStringList({"Load Corpus"}));
    // The label stays empty and doesn't change to "No files loaded", so a cancelled dialog leaves
    // it untouched.
    EXPECT_TRUE(main->lblStatus0->text().isEmpty());
}

} // namespace
