/*
 * Saves and opens workspaces through the File menu and compares the corpus, the windows, the
 * settings and the current workspace name before and after. Each test starts with a shown window
 * and the real commands plugged in; openWork() builds a typical state, and openWorkspace() queues
 * a path for the file dialog and triggers the command. Windows are compared by caption in the
 * order they were registered, which is also the order a workspace restores. The last tests cover
 * files that are refused: one that cannot be parsed leaves everything as it was, while an older
 * one leaves the corpus empty.
 */
#include "core/indexing/indexed_file.h"
#include "core/results/results_document.h"
#include "core/search/bin.h"
#include "core/shell/workspace_file.h"
#include "gui/results/result_windows.h"
#include "gui/shell/command_plugs.h"
#include "gui/shell/frm_text.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

namespace {

class WorkspaceMenus : public ShellGuiTest {
protected:
    WorkspaceMenus()
    {
        PlugCommands(*main);
        // Gets the first showing, which applies defaults and reads the settings file, out of the
        // way before a test changes any setting.
        main->show();
    }

    // The registered windows' Window menu captions, oldest first.
    QStringList windows() const
    {
        QStringList captions;
        const TChldForms &forms = main->session().ChldForms;
        for (int i = 0; i < forms.MDIChildCount(); ++i)
            captions.append(forms.child(i)->windowMenuCaption());
        return captions;
    }

    // The registered windows' captions, oldest first.
    QStringList captions() const
    {
        QStringList titles;
        const TChldForms &forms = main->session().ChldForms;
        for (int i = 0; i < forms.MDIChildCount(); ++i) {
            // A registered child is reached through an interface that need not be a widget, so the
            // cast may give null. The placeholder then keeps the list as long as the one from
            // windows().
            auto *window = dynamic_cast<QWidget *>(forms.child(i));
            titles.append(window ? window->windowTitle() : QStringLiteral("(no window)"));
        }
        return titles;
    }

    // Names the loaded files without their folders, in corpus order.
    QStringList corpus() const
    {
        QStringList names;
        for (int i = 0; i < main->session().corpusCount(); ++i)
            names.append(QFileInfo(main->session().corpusFile(i).FileName()).fileName());
        return names;
    }

    void openDistribution(const QString &title)
    {
        // The document has a title and no results, which is enough to recognise its window.
        // Ownership passes to OpenResultsWindow().
        auto document = std::make_unique<TResultsDocument>();
        document->Title = title;
        OpenResultsWindow(main.get(), std::move(document));
    }

    // Two text viewers, a distribution and a concordance over a corpus of two files.
    void openWork()
    {
        loadCorpus({writeText(QStringLiteral("a.txt")), writeText(QStringLiteral("b.txt"))});
        // The second file is opened first, so the window order b, a differs from the corpus order
        // a, b, and a restore that mixed up the two would show.
        main->LoadFileNewWindow(&main->session().corpusFile(1));
        openDistribution(QStringLiteral("\"cat\" distribution in sentences"));
        main->LoadFileNewWindow(&main->session().corpusFile(0));
        OpenConcordanceWindow(main.get(), TBin(btPrecentage, 1, 33),
                              QStringLiteral("\"cat\" distribution in sentences, position: 1-33"));
    }

    void openWorkspace(const QString &path)
    {
        dialogue.setNextFileName(path);
        main->menu().miOpenWorkspace->trigger();
    }

    QString workspace() const { return home.filePath(QStringLiteral("work.twf")); }
};

TEST_F(WorkspaceMenus, ARoundTripGivesBackTheCorpusTheWindowsAndTheSettings)
{
    openWork();
    // The workspace is saved with "+" and the setting is then put back to "*", so the "+" found at
    // the end must come from the file.
    appSettings().wcStar = QStringLiteral("+");
    dialogue.setNextFileName(workspace());
    main->menu().miSaveWorkspaceAs->trigger();
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save Workspace"}));
    ASSERT_TRUE(QFileInfo::exists(workspace()));
    EXPECT_EQ(main->session().WorkSpaceFile, workspace());

    // Unloading the corpus also closes its windows, so the opened workspace has to bring back
    // everything.
    main->menu().miUnloadCorpus->trigger();
    appSettings().wcStar = QStringLiteral("*");
    // Cleared so that the check at the end proves that opening sets it.
    main->session().WorkSpaceFile.clear();
    flushDeletes();
    ASSERT_EQ(windows(), QStringList());

    openWorkspace(workspace());
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::OpenFile), QStringList({"Open Workspace"}));
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).isEmpty()) << dialogue.texts(ScriptedDialogue::Kind::Error).join(' ').toStdString();
    EXPECT_EQ(corpus(), QStringList({"a.txt", "b.txt"}));
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("2 files in current corpus"));
    // Concordances are not kept in workspaces.
    EXPECT_EQ(windows(), QStringList({"b.txt", "\"cat\" distribution in sentences", "a.txt"}));
    EXPECT_EQ(captions(), QStringList({"Text file - [" + home.filePath(QStringLiteral("b.txt")) + "]",
                                       "\"cat\" distribution in sentences",
                                       "Text file - [" + home.filePath(QStringLiteral("a.txt")) + "]"}));
    EXPECT_EQ(appSettings().wcStar, QStringLiteral("+"));
    EXPECT_EQ(main->session().WorkSpaceFile, workspace());

    // "Save Workspace..." now writes to the opened file without asking.
    main->menu().miSaveWorkspace->trigger();
    // Still the one dialog from "Save Workspace As..." above; a second would mean that the command
    // had asked again.
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile).size(), 1);
}

TEST_F(WorkspaceMenus, RestoredWindowsJoinThoseAlreadyOpen)
{
    openWork();
    main->menu().miSaveWorkspaceAs->trigger();   // cancelled: nothing saved
    EXPECT_FALSE(QFileInfo::exists(workspace()));
    dialogue.setNextFileName(workspace());
    main->menu().miSaveWorkspaceAs->trigger();
    const QStringList before = windows();
    openWorkspace(workspace());
    // The four windows from openWork() stay and the three that a workspace keeps are added after
    // them, seven in all. A file that is already open in a viewer gets a second one.
    EXPECT_EQ(windows(), before + QStringList({"b.txt", "\"cat\" distribution in sentences", "a.txt"}));
}

TEST_F(WorkspaceMenus, AMaximisedViewerComesBackMaximised)
{
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    // The state is changed on the viewer itself, after which saving has to pick it up.
    main->LoadFileNewWindow(&main->session().corpusFile(0))->showMaximized();
    dialogue.setNextFileName(workspace());
    main->menu().miSaveWorkspaceAs->trigger();
    main->menu().miUnloadCorpus->trigger();
    // Closed windows are deleted only when their deferred deletes are processed; doing it here
    // leaves none of them around when the workspace opens.
    flushDeletes();
    openWorkspace(workspace());
    ASSERT_EQ(main->session().ChldForms.MDIChildCount(), 1);
    auto *viewer = dynamic_cast<TfrmText *>(main->session().ChldForms.child(0));
    ASSERT_TRUE(viewer);
    // windowState() is a set of flags, so the maximised bit is tested rather than the whole value
    // compared.
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
}

TEST_F(WorkspaceMenus, AWorkspaceThatCannotBeLoadedChangesNothing)
{
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    // This path is not opened; it is a marker that a failed load must leave in place.
    main->session().WorkSpaceFile = QStringLiteral("/earlier.twf");
    appSettings().wcStar = QStringLiteral("+");
    // The file breaks off inside an element, so the load fails in parsing. The checks below hold
    // only if nothing is applied before that.
    openWorkspace(writeText(QStringLiteral("broken.twf"), "<Settings><broken"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    EXPECT_EQ(corpus(), QStringList({"a.txt"}));
    EXPECT_EQ(appSettings().wcStar, QStringLiteral("+"));
    EXPECT_EQ(main->session().WorkSpaceFile, QStringLiteral("/earlier.twf"));
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("1 file in current corpus"));
}

TEST_F(WorkspaceMenus, AnOlderWorkspaceIsRefusedWithAWarning)
{
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    // This file can be read, and it is its version that gets it refused.
    openWorkspace(writeText(QStringLiteral("old.twf"), "<Settings/><General Version=\"1\"/>"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList({OldWorkspaceMessage}));
    // Unlike after a file that cannot be parsed, the corpus loaded earlier is gone, and the status
    // text says so.
    EXPECT_EQ(corpus(), QStringList());
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("No files loaded"));
}

} // namespace
