#pragma once
// Workspace files (.twf): the whole state of a session in one XML document of the
// program's own layout, with five top-level elements written in this order:
//
//   Settings   the settings object, in the layout of the settings file
//   General    attribute Version = 2
//   FNCache    the file-name cache (one CI per entry); matches refer to it by index;
//              an entry searched has the stamp of the file its matches were found in
//   Forms      one child per saved document in registry order, oldest first:
//              TextForm (a text viewer's state), ResultsForm (a distribution) or
//              ComparisonForm (a comparison; loaders that do not know it skip it);
//              concordances are not saved
//   Corpus     one CorpusItem per corpus file, attribute FileName = the full path
//
// Reading finds the top-level elements by name in any order (a missing one reads as
// empty, so a file without General is version 0) and the children of Forms by name
// without regard to letter case; other children are skipped.

#include <QString>

class ProgressSink;
class TDocumentFactory;
class TSession;
class UserDialogue;

// The top-level General element's Version; older workspaces cannot be loaded.
constexpr int WorkspaceVersion = 2;

// Writes the settings, the file-name cache, the text and distribution documents of the
// registry and the corpus list to `FileName`, replacing the file completely or not at
// all. Throws FileError.
void SaveWorkspaceToFile(TSession &session, const QString &FileName);

// Replaces the session's settings and corpus by those of the workspace and opens its
// documents through `factory`; the documents already open stay open. Does nothing when
// the file does not exist.
//
// The whole file is read and its settings converted before anything changes: a file
// that is not readable XML, or whose settings cannot be converted or ask for numbers of
// bins that cannot mean anything (CheckDistributionBins), throws (FileError, XmlError,
// ConversionError) and leaves the settings and the corpus as they were.
// A workspace older than version 2 shows the warning of OldWorkspaceMessage and stops
// with its settings in force and an empty corpus. Errors while restoring documents
// propagate and end the load where it stands. Every corpus file that can be indexed is
// loaded; the first error of a file that could not (a missing file throws FileError)
// propagates after the last one. Before that, corpus files that no longer hold the
// matches of the restored distributions (edited since the workspace was saved) are
// named in one warning (ChangedCorpusFilesMessage); the check needs word mode. A
// concordance of restored matches is refused for a file whose size or time of last
// change is no longer the stamp the workspace stored (for a workspace without stamps:
// the file's as indexed by this load). Once
// the session is being replaced WorkSpaceFile is emptied, so that after an error
// nothing is saved over the previous workspace without asking; the File menu command
// sets it to the opened file when the load succeeds.
void LoadWorkspaceFromFile(TSession &session, const QString &FileName, TDocumentFactory &factory,
                           ProgressSink &progress, UserDialogue &dialogue);

// "Selected file belongs to older version of Tarnvale - it can not be loaded."
extern const QString OldWorkspaceMessage;
