#pragma once
// The File menu's workspace commands on the desktop: "Save Workspace..." and
// "Save Workspace As..." write the session with its open text viewers and distribution
// windows; "Open Workspace..." replaces the settings and the corpus by a workspace's
// and opens its windows beside those already open, with the progress window up while
// the corpus is indexed. The main window asks for the file names and keeps
// WorkSpaceFile; a load that stops with an error is reported and changes nothing when
// the file could not be read.

class TfrmMain;

void PlugWorkspaceCommands(TfrmMain &main);
