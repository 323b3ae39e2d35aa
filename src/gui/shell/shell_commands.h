#pragma once
// The main-menu commands that other windows of the program provide: the search
// command, the settings dialogs, workspaces and batch jobs. Each one is plugged into
// the main window (TfrmMain::commands()) by the part of the program that has it; a
// command that is not plugged in leaves its menu item disabled.

#include <QString>
#include <functional>

struct TShellCommands {
    // DoSearch: syntax 1 "Word/Phrase...", 2 "Regular Expression...", 3 "Word/Tag...".
    std::function<void(int syntax)> DoSearch;
    // "Compare...": several patterns, or one pattern over groups of files.
    std::function<void()> Compare;

    // The settings dialogs; the main window saves the settings after each one closes
    // (not after XmlSettings, which the job wizard normally reaches).
    std::function<void()> TextSettings;
    std::function<void()> GeneralOptions;
    std::function<void()> NormalTags;
    std::function<void()> PartOfSpeechTags;
    std::function<void()> XmlSettings;

    // Workspace files; the File menu asks for the names and keeps WorkSpaceFile.
    std::function<void(const QString &fileName)> SaveWorkspaceToFile;
    std::function<void(const QString &fileName)> LoadWorkspaceFromFile;

    // Batch jobs: the job list and the job wizard.
    std::function<void()> ViewJobs;
    std::function<void()> CreateJob;
};
