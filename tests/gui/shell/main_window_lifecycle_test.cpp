/*
 * Follows the main window from its first showing to its closing, and cancels a corpus load
 * halfway. The first showing reads the settings file over the settings in memory, so a test that
 * shows the window changes a setting after show() if the change is to last. Closing writes the
 * settings, then saves the workspace if the setting asks for it, and a cancelled or failed save
 * keeps the window open. The cancel and About tests start a timer before the blocking call, and
 * the timer acts from the events handled during that call.
 */
#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/shell/session.h"
#include "gui/shell/frm_about.h"
#include "gui/shell/frm_progress.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds the path without creating anything, so a test can ask whether the program has made the
// folder.
QString settingsFolder(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("Tarnvale"));
}

TEST_F(ShellGuiTest, SettingsFolderIsCreatedOnlyByTheFirstSave)
{
    // A value that differs from the default of 3, so that the next check shows the defaults being
    // applied again.
    appSettings().swSyntax = 0;
    main->show();
    EXPECT_EQ(appSettings().swSyntax, 3);  // defaults applied at the first showing
    EXPECT_FALSE(QFileInfo::exists(settingsFolder(home)));

    main->close();
    EXPECT_TRUE(QFileInfo::exists(settingsFolder(home) + QStringLiteral("/settings3.xml")));
}

TEST_F(ShellGuiTest, FirstShowingReadsTheSettingsFile)
{
    appSettings().maSaveWorkspaceOnExit = true;
    main->session().SaveSettings();
    // The file now holds true and the memory false, so a true after show() can only have come from
    // the file.
    appSettings().maSaveWorkspaceOnExit = false;

    main->show();

    EXPECT_TRUE(appSettings().maSaveWorkspaceOnExit);
    EXPECT_TRUE(main->menu().miSaveWorkspaceOnExit->isChecked());
}

TEST_F(ShellGuiTest, UnreadableSettingsFileIsReportedAndDefaultsStay)
{
    // The folder is made by hand, because the program creates it only when it saves.
    QDir().mkpath(settingsFolder(home));
    QFile file(main->session().settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The XML ends inside a tag, so the parser has to fail.
    file.write("<Settings><broken");
    file.close();

    main->show();

    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    EXPECT_EQ(appSettings().TagStart, QStringLiteral("<"));
}

// Cancel in the file dialog used to quit all the same, and the results were lost.
TEST_F(ShellGuiTest, ClosingAsksForAWorkspaceAndCancelKeepsTheProgramOpen)
{
    QStringList saved;
    main->commands().SaveWorkspaceToFile = [&saved](const QString &name) { saved.append(name); };
    main->show();
    // Set after show(), because the first showing would replace it with the value from the
    // settings file or the default.
    appSettings().maSaveWorkspaceOnExit = true;
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    main->LoadFileNewWindow(&main->session().corpusFile(0));

    // No file name has been scripted, so the save dialog counts as cancelled and close() is
    // refused. The settings are written all the same, as the last check of this part shows, but
    // the viewer and the corpus stay.
    EXPECT_FALSE(main->close());

    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save Workspace"}));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 1);
    EXPECT_EQ(main->session().corpusCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(main->session().settingsFile()));

    const QString chosen = home.filePath(QStringLiteral("work.twf"));
    // The second attempt gets a name, so the workspace is saved first and the child windows are
    // closed after it.
    dialogue.setNextFileName(chosen);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(saved, QStringList({chosen}));
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
}

TEST_F(ShellGuiTest, ClosingSavesToTheCurrentWorkspace)
{
    QStringList saved;
    main->commands().SaveWorkspaceToFile = [&saved](const QString &name) { saved.append(name); };
    appSettings().maSaveWorkspaceOnExit = true;
    main->session().WorkSpaceFile = home.filePath(QStringLiteral("work.twf"));

    // The window was never shown, so no settings file has been read over the flag set above. Qt
    // sends the close event to a hidden window too.
    main->close();

    EXPECT_EQ(saved, QStringList({home.filePath(QStringLiteral("work.twf"))}));
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::SaveFile).isEmpty());
}

TEST_F(ShellGuiTest, FailedWorkspaceSaveOnExitKeepsTheProgramOpen)
{
    // Stands in for a full disk: the error thrown by the command has to end as one message and a
    // refused close, not leave the event handler.
    main->commands().SaveWorkspaceToFile = [](const QString &name) {
        throw FileError::cannot(QStringLiteral("write"), name, QStringLiteral("No space left on device"));
    };
    main->show();
    appSettings().maSaveWorkspaceOnExit = true;
    main->session().WorkSpaceFile = home.filePath(QStringLiteral("work.twf"));

    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);

    // With the setting off the failing command isn't called, so the window can be closed.
    appSettings().maSaveWorkspaceOnExit = false;
    EXPECT_TRUE(main->close());
}

TEST_F(ShellGuiTest, CancelWhileIndexingTheThirdOfFiveFilesKeepsTheFirstTwo)
{
    QStringList files;
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        files.append(writeText(QString::fromLatin1(name), QByteArray("Some words here. ").repeated(2000)));
    // Presses Cancel as soon as the progress window names the third file.
    QTimer watcher;
    // A timer of 0 ms fires whenever events are handled, so it looks at the progress window again
    // and again while the files are indexed. It stops after the click, so Cancel is pressed once.
    QObject::connect(&watcher, &QTimer::timeout, [&watcher] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<TfrmProgress *>(widget);
            if (progress && progress->lblText->text().endsWith(QStringLiteral("c.txt"))) {
                progress->btnCancel->click();
                watcher.stop();
            }
        }
    });
    // Started before the load, because loadCorpus returns only when loading has ended.
    watcher.start(0);

    loadCorpus(files);

    // Cancel came while c.txt was named, so that file is dropped and a.txt and b.txt remain.
    EXPECT_EQ(main->session().corpusCount(), 2);
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("2 files in current corpus"));
    EXPECT_TRUE(QApplication::topLevelWidgets().size() >= 1);
    // The list holds hidden windows too, so this proves that the progress window was deleted and
    // not just hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmProgress *>(widget), nullptr) << "the progress window is freed";
    // Cancel sets this global flag; it is cleared so that it doesn't reach the tests that run
    // after this one.
    StopProcessing = false;
}

// With many small files Cancel closed the window while every file still loaded.
TEST_F(ShellGuiTest, CancelAmongManySmallFilesStopsAtTheNextFile)
{
    QStringList files;
    // The numbers are padded to three digits, f001.txt to f200.txt, so the ending "f005.txt" fits
    // just one file.
    for (int i = 1; i <= 200; ++i)
        files.append(writeText(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')),
                               QByteArray("The jury said it did find that. ").repeated(30)));
    // Stays 0 if the watcher never saw f005.txt, which tells a Cancel that wasn't pressed from one
    // that was ignored.
    int shownWhenCancelled = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<TfrmProgress *>(widget);
            if (progress && progress->lblText->text().endsWith(QStringLiteral("f005.txt"))) {
                shownWhenCancelled = 5;
                progress->btnCancel->click();
                watcher.stop();
            }
        }
    });
    watcher.start(0);

    loadCorpus(files);

    ASSERT_EQ(shownWhenCancelled, 5);
    // The file named when Cancel was pressed is cut and left out; those before it stay.
    EXPECT_EQ(main->session().corpusCount(), 4);
    // The files that stay are f001.txt to f004.txt, in the order in which they were chosen.
    for (int i = 0; i < main->session().corpusCount(); ++i)
        EXPECT_EQ(main->session().corpusFile(i).FileName(), files[i]);
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("4 files in current corpus"));
    StopProcessing = false;
}

TEST_F(ShellGuiTest, AboutBoxShowsTheVersion)
{
    QString shown;
    // The About box blocks trigger() until it is closed, so the timer is set beforehand and fires
    // inside the box's own event loop. Without accept() the test would hang there.
    QTimer::singleShot(0, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *about = qobject_cast<TfrmAbout *>(widget)) {
                shown = about->Version->text();
                about->accept();
            }
        }
    });
    main->menu().miAbout->trigger();
    EXPECT_EQ(shown, QStringLiteral("Version " TARNVALE_VERSION));   // the version tarnvale-cli --version prints
}

} // namespace
