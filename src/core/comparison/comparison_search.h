#pragma once
// The searches of a comparison and what they give: for each kind of distribution
// asked for, one bin set per group, each exactly what a search for that group alone
// makes (the group's pattern over the whole corpus, or the pattern over the group's
// files). The corpus is indexed once; each group is one search. A comparison counts
// all texts of a group together, whatever the separate-counting settings say (they
// are set aside for its searches and given back, as is the syntax each group's search
// puts into the settings).
//
// Failure: errors of indexing and searching propagate (RegexError, FileError), as do
// those of a grouping that cannot be made (comparison_groups.h). Cancel (StopProcessing)
// ends the searches; the result is then marked cancelled and holds no kinds.

#include "core/comparison/comparison_groups.h"
#include "core/comparison/comparison_table.h"
#include "core/search/bin_set.h"
#include "core/shell/search_options.h"

#include <QString>
#include <QStringList>

#include <vector>

class ProgressSink;
class TSession;

// One kind of distribution over every group: sets[i] belongs to names[i].
struct TComparisonSets {
    TBinSetKind kind = bskSentence;
    QStringList names;
    std::vector<TBinSet> sets;
};

struct TComparison {
    TComparisonGrouping grouping;
    QStringList patterns;             // as given: several for Patterns, one otherwise
    std::vector<TComparisonSets> kinds;   // in the order sentence, paragraph, section, text
    QStringList leftOut;              // files in no group (file groups only)
    bool cancelled = false;
};

// "no corpus file belongs to a group": thrown when a grouping leaves out every file.
extern const char *const NoFileInAGroupMessage;

// Runs the comparison of `patterns` (several, grouped by pattern) or of the first
// pattern over the groups of `grouping`, with the syntax and distributions of
// `options`, over the session's corpus.
TComparison RunComparison(TSession &session, const TSearchOptions &options, const QStringList &patterns,
                          const TComparisonGrouping &grouping, ProgressSink &progress);

// Several patterns over the whole corpus, each searched with its own options (syntax,
// pattern) and all with the distributions of the first: the patterns of a batch job,
// each stored with its own search settings.
TComparison RunPatternComparison(TSession &session, const std::vector<TSearchOptions> &patterns,
                                 ProgressSink &progress);

// The figures of one kind: labels of the bins, each group's counts and totals, tested.
ComparisonTable ComparisonTableOf(const TComparisonSets &kind);

// `"however", "but" compared in sentences`, `"however" compared by folder in texts`.
QString ComparisonTitle(const TComparison &comparison, TBinSetKind kind);
