#pragma once
// RunBatchJob: runs a job file unattended. The corpus and every open document are
// replaced by the job's corpus, its settings come into force, each stored pattern is
// searched as the search command does with its dialog taken as confirmed, and the
// result is written as the job says: a workspace (FileType 1), a text file of
// distribution tables (FileType 2) or, with the patterns searched side by side
// instead of one by one, a text file of their comparison (FileType 3, the lines of
// comparison_output.h with the details; the comparisons stay open as documents); any
// other type writes nothing. Afterwards the
// job's corpus and distributions stay open and the user's settings are back. The
// session's WorkSpaceFile is cleared when the run replaces the corpus, so saving the
// workspace afterwards asks for a name rather than overwriting the user's workspace.
//
// The user's settings are given back through the session's settings file: they are
// saved there at the start and read back at the end, also when the run fails.
//
// Cancel (StopProcessing) stops the run after the current corpus file or before the
// next pattern; no result is written then, and the run says so (its caller must not
// tell the user the job completed). Failures (a job file that is not readable
// XML or whose settings ask for numbers of bins that cannot mean anything, a corpus
// file that cannot be indexed, an invalid expression, a result file that cannot be
// written) propagate after the settings are back; the result file is written
// completely or not at all. A job refused for its settings has indexed nothing.

#include <QString>

class ProgressSink;
class TDocumentFactory;
class TSession;
class UserDialogue;

enum class TBatchRunOutcome {
    Completed,   // every pattern searched and the result written
    Cancelled,   // stopped by Cancel; no result written
    NoJobFile,   // `FileName` does not exist: nothing was done
};

TBatchRunOutcome RunBatchJob(TSession &session, const QString &FileName, TDocumentFactory &factory, ProgressSink &progress,
                 UserDialogue &dialogue);
