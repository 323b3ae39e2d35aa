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
// A corpus file that gave no word: names it and says what to check for its kind of
// file (for XML, the XML settings and their presets).
QString NoWordsWarning(const QString &fileName);
// After "Load Corpus File(s)...": NoWordsWarning for each file, one paragraph each.
QString FilesWithoutWordsMessage(const QStringList &fileNames);
// After "Load Corpus File(s)..." left out files the corpus already held: one line per
// file.
QString FilesAlreadyInCorpusMessage(const QStringList &files);

// "Load Corpus File(s)...". Every file is read (as plain text unless its name says
// otherwise), and many corpora name their files without an extension (the Brown
// corpus's ca01, ca02, ...), which no pattern of supported extensions can show; so all
// files are shown first, and the supported kinds can still be picked out.
inline const QString LoadCorpusTitle = QStringLiteral("Load Corpus");
inline const QString LoadCorpusFilter = QStringLiteral(
    "All files (*)|*|All supported files|*.txt;*.xml;*.vrt;*.conllu;*.xxs|Text files (*.txt)|*.txt|"
    "XML files (*.xml)|*.xml|Vertical files (*.vrt)|*.vrt|CoNLL-U files (*.conllu)|*.conllu|"
    "XML parser settings files (*.xxs)|*.xxs");

// Workspace file dialogs.
inline const QString OpenWorkspaceTitle = QStringLiteral("Open Workspace");
inline const QString SaveWorkspaceTitle = QStringLiteral("Save Workspace");
inline const QString WorkspaceFilter = QStringLiteral("Tarnvale Workspace File|*.twf");
inline const QString WorkspaceSuffix = QStringLiteral("twf");
