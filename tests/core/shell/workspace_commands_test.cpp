/*
 * Runs the save, save as and open commands with a scripted dialogue in place of the user and a
 * callback in place of the real file work. A command gets a file name from the session or the
 * dialogue, passes it to the callback, and records it in session.WorkSpaceFile only once the
 * callback has returned.
 */
#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/shell/scripted_dialogue.h"
#include "core/shell/session.h"
#include "core/shell/workspace_commands.h"
#include "support/qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WorkspaceCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    TAppSettings settings;
    TSession session{settings, folder.filePath(QStringLiteral("settings3.xml"))};
    ScriptedDialogue dialogue;
    QStringList saved;
    // Only notes the name it is given, so the tests see which file a command chose without
    // touching the disk.
    TWorkspaceAction save = [this](const QString &fileName) { saved.append(fileName); };
    TWorkspaceAction failingSave = [](const QString &fileName) {
        throw FileError::cannot(QStringLiteral("create"), fileName, QStringLiteral("Permission denied"));
    };
};

TEST_F(WorkspaceCommandsTest, SaveWithoutWorkspaceAsksAndCancelSavesNothing)
{
    // No file name has been prepared, so the dialogue answers as if the user had cancelled.
    EXPECT_FALSE(SaveWorkspaceCommand(session, dialogue, save));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save Workspace"}));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(session.WorkSpaceFile.isEmpty());
}

TEST_F(WorkspaceCommandsTest, SaveAsRemembersTheFileAndSaveReusesIt)
{
    dialogue.setNextFileName(QStringLiteral("/w/one.twf"));
    EXPECT_TRUE(SaveWorkspaceCommand(session, dialogue, save));
    EXPECT_TRUE(SaveWorkspaceCommand(session, dialogue, save));
    EXPECT_EQ(saved, QStringList({"/w/one.twf", "/w/one.twf"}));
    EXPECT_EQ(session.WorkSpaceFile, QStringLiteral("/w/one.twf"));
    // Two saves but one dialogue: the second save takes the name from the session.
    EXPECT_EQ(dialogue.shown().size(), 1);
}

TEST_F(WorkspaceCommandsTest, FailedSaveAsOrOpenKeepsTheWorkspaceFile)
{
    session.WorkSpaceFile = QStringLiteral("/w/old.twf");
    dialogue.setNextFileName(QStringLiteral("/w/new.twf"));
    EXPECT_THROW(SaveWorkspaceAsCommand(session, dialogue, failingSave), FileError);
    dialogue.setNextFileName(QStringLiteral("/w/new.twf"));
    // Opening takes the same kind of callback as saving, so the failing one serves for both.
    EXPECT_THROW(OpenWorkspaceCommand(session, dialogue, failingSave), FileError);
    // Had the name been stored before the callback ran, a later plain save would go to a file that
    // was never written or opened.
    EXPECT_EQ(session.WorkSpaceFile, QStringLiteral("/w/old.twf"));

    dialogue.setNextFileName(QStringLiteral("/w/opened.twf"));
    EXPECT_TRUE(OpenWorkspaceCommand(session, dialogue, save));
    EXPECT_EQ(session.WorkSpaceFile, QStringLiteral("/w/opened.twf"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::OpenFile).last(), QStringLiteral("Open Workspace"));
}

} // namespace
