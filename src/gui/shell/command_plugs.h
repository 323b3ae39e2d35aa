#pragma once
// Plugs the commands that other windows of the program provide (search, settings
// dialogs, workspaces, batch jobs) into a main window. The program calls it once at
// start-up; GUI tests call it on the main windows they create.

class TfrmMain;

void PlugCommands(TfrmMain &main);
