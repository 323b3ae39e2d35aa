#pragma once
// Plugs the settings dialogs into a main window's commands: "General Options...",
// "Text Settings...", "Normal Tags...", "Part of Speech Tags..." and "XML Settings...".
// Each dialog works on the main window's session; the main window saves the settings
// file after each closes.

class TfrmMain;

void PlugSettingsCommands(TfrmMain &main);
