#pragma once
// The compare command (Search > "Compare..." on the desktop) once its options are
// settled: several patterns over the whole corpus, or one pattern over groups of its
// files, one comparison document per kind of distribution asked for.
//
// An empty corpus gets the search command's warning and nothing is searched. Files in
// no group are named in one information message. Cancel (StopProcessing) opens
// nothing. Errors (file, regular expression, a grouping that leaves out every file)
// propagate.

#include "core/comparison/comparison_groups.h"
#include "core/shell/search_options.h"

#include <QString>
#include <QStringList>

class ProgressSink;
class TAppSettings;
class TDocumentFactory;
class TSession;
class UserDialogue;

struct TCompareOptions {
    TSearchOptions search;          // syntax and distributions; pattern: the first of `patterns`
    QStringList patterns;
    TComparisonGrouping grouping;
};

// The patterns of a text of one pattern per line: its lines without surrounding
// spaces, blank lines left out.
QStringList PatternLines(const QString &text);

// "Give two or more patterns, one per line, to compare patterns."
extern const char *const TwoPatternsNeededMessage;
// "Give one pattern to compare groups of files."
extern const char *const OnePatternNeededMessage;
// "Choose at least one distribution to compare."
extern const char *const NoDistributionMessage;

// Why the options cannot be compared (one of the messages above, or that of a
// file-name expression that cannot group), or empty when they can.
QString CompareOptionsProblem(const TCompareOptions &options);

// The dialog's OK: stores the syntax, the distributions and the first pattern (in the
// history), as the search options dialog does.
void ConfirmCompareOptions(const TCompareOptions &options, TAppSettings &settings);

// Saves the settings first unless a batch is running (session.BatchRunning).
void DoCompare(TSession &session, const TCompareOptions &options, TDocumentFactory &factory, ProgressSink &progress,
               UserDialogue &dialogue);
