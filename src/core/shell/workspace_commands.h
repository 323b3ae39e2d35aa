#pragma once
// The File menu's workspace commands around the saving and loading of a workspace file
// (which `save` and `load` do). They ask for file names through the user dialogue and
// keep the session's WorkSpaceFile.

#include <QString>
#include <functional>

class TSession;
class UserDialogue;

using TWorkspaceAction = std::function<void(const QString &fileName)>;

// "Save Workspace...": saves to WorkSpaceFile, or does "Save Workspace As..." when there
// is none. Returns false when the user cancelled the file dialog (nothing saved).
bool SaveWorkspaceCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &save);

// "Save Workspace As...": asks for a name, saves, and only then makes it WorkSpaceFile,
// so a failed save (the error propagates) leaves WorkSpaceFile as it was.
bool SaveWorkspaceAsCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &save);

// "Open Workspace...": asks for a file, loads it, then makes it WorkSpaceFile. A load
// that throws leaves WorkSpaceFile as it was.
bool OpenWorkspaceCommand(TSession &session, UserDialogue &dialogue, const TWorkspaceAction &load);
