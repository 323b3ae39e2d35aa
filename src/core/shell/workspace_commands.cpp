/*
 * Wraps the save and load callbacks with the file dialogs and the session's current workspace
 * path. Saving without a path falls through to the dialog version.
 */
#include "core/shell/workspace_commands.h"

#include "core/common/user_dialogue.h"
#include "core/shell/session.h"
#include "core/shell/shell_texts.h"

bool SaveWorkspaceCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &save)
{
    if (session.WorkSpaceFile.isEmpty())
        return SaveWorkspaceAsCommand(session, dialogue, save);
    save(session.WorkSpaceFile);
    return true;
}

bool SaveWorkspaceAsCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &save)
{
    const QString fileName =
        dialogue.chooseSaveFile(SaveWorkspaceTitle, WorkspaceFilter, WorkspaceSuffix);
    if (fileName.isEmpty())
        return false;
    save(fileName);
    // Reached only when `save` returned without throwing.
    session.WorkSpaceFile = fileName;
    return true;
}

bool OpenWorkspaceCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &load)
{
    const QString fileName = dialogue.chooseOpenFile(OpenWorkspaceTitle, WorkspaceFilter);
    if (fileName.isEmpty())
        return false;
    load(fileName);
    // Must follow the load: LoadWorkspaceFromFile empties WorkSpaceFile while replacing the
    // session, so a name set earlier would be lost.
    session.WorkSpaceFile = fileName;
    return true;
}
