#pragma once
// The search command (the three Search menu items) once its options are settled: the
// dialog has been confirmed and has written the settings (ConfirmSearchOptions), or a
// batch run took it as confirmed without showing it.
//
// The command brings the indexes up to date, runs one search over the whole corpus or
// over the file of the active text viewer, and opens one distribution per bin set
// that has bins, in the engine's order (per group: sentences, paragraphs, sections,
// texts). Indexes:
//   - a regular-expression search in character mode (soWords false, syntax 2) needs
//     every searched file indexed for that very expression, so each is re-indexed;
//   - any other search needs the normal index, so a file indexed for a character
//     expression is re-indexed normally;
//   - when settings that affect indexing changed (NeedToReparceCorpus), the whole
//     corpus is re-indexed first, unless this search already re-indexed all of it.
//
// Cancel (StopProcessing) stops the re-indexing and the search; nothing is opened then.
// Errors (file, regular expression) propagate; documents opened before stay open.

#include <memory>

class ProgressSink;
class TDocumentFactory;
class TSearchEngine;
class TIndexedFile;
class TSession;
class UserDialogue;
struct TSearchOptions;

// "There is no files in current corpus."
extern const char *const NoFilesInCorpusMessage;

// Runs the search described by `options` (area 2: only `activeFile`, which must be a
// file of the corpus, else the command ends silently; any other area: the whole
// corpus, with a warning and no search when it is empty). Saves the settings first
// unless a batch is running (session.BatchRunning).
void DoSearch(TSession &session, const TSearchOptions &options, TIndexedFile *activeFile,
              TDocumentFactory &factory, ProgressSink &progress, UserDialogue &dialogue);

// The indexes of the whole corpus brought to the kind a search with `options` needs,
// as DoSearch does before it searches the whole corpus (clears NeedToReparceCorpus when
// the corpus was re-indexed in full). Stops early on Cancel. Throws what indexing throws,
// and RegexError for a character-mode expression that does not compile.
void PrepareCorpusIndexes(TSession &session, const TSearchOptions &options, ProgressSink &progress);

// An engine for the pattern and distributions of `options`, reporting to `progress`,
// walking files on every core. Files are the caller's to fill.
std::unique_ptr<TSearchEngine> CreateSearchEngine(const TSearchOptions &options, ProgressSink &progress);
