#pragma once
// The texts the shell shows: status panels, captions, dialog titles and filters.

#include <QString>
#include <QStringList>

// Left status panel: "No files loaded", "1 file in current corpus",
// "<n> files in current corpus".
QString CorpusStatusText(int fileCount);
// Right status panel while a text viewer is active: "Text File: <path>".
QString TextFileStatusText(const QString &fileName);
// A text viewer's caption once a file is loaded: "Text file - [<path>]".
QString TextViewerCaption(const QString &fileName);
// After "Load Corpus File(s)..." applied XML settings files: names the last one.
QString XmlSettingsLoadedMessage(const QString &fileNameWithoutFolder);
// After "Load Corpus File(s)..." left out files that could not be loaded: one line per
// file, each naming it and the reason.
QString FilesNotLoadedMessage(const QStringList &failures);

// "Load Corpus File(s)..."
inline const QString LoadCorpusTitle = QStringLiteral("Load Corpus");
inline const QString LoadCorpusFilter = QStringLiteral(
    "All supported files|*.txt;*.xml;*.xxs|Text files (*.txt)|*.txt|XML files (*.xml)|*.xml|"
    "XML parser settings files (*.xxs)|*.xxs|All files (*.*)|*.*");

// Workspace file dialogs.
inline const QString OpenWorkspaceTitle = QStringLiteral("Open Workspace");
inline const QString SaveWorkspaceTitle = QStringLiteral("Save Workspace");
inline const QString WorkspaceFilter = QStringLiteral("Tarnvale Workspace File|*.twf");
inline const QString WorkspaceSuffix = QStringLiteral("twf");
