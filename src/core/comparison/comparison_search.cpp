/*
 * Turns a request to compare patterns or groups of files into one search per group, and the
 * results into tables. RunComparison and RunPatternComparison each build a list of GroupSearch;
 * runSearches works through it in order and copies each engine's bin sets into the kinds of the
 * result. ComparisonTableOf later takes one such kind and hands its counts to CompareGroups for
 * the test. The searches share program-wide state, the settings object and StopProcessing, so
 * runSearches changes the first only for its own duration and clears the second before it starts.
 */
#include "core/comparison/comparison_search.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/results/bin_label.h"
#include "core/search/search_engine.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/session.h"

const char *const NoFileInAGroupMessage = "no corpus file belongs to a group";

namespace {

struct GroupSearch {
    QString name;
    TSearchOptions options;  // with the group's pattern
    // Points at the session's own files, so a list of searches must not outlive the session's
    // corpus.
    std::vector<TIndexedFile *> files;
};

// The settings the engine reads that a comparison sets for its searches: the
// separate-counting settings, set aside, and the syntax of each group's pattern. They
// are given back afterwards.
class ComparisonSettings {
public:
    // The initialisers save the old values before the body overwrites them. The syntax is only
    // saved here, as it changes with each group.
    explicit ComparisonSettings(TAppSettings &settings)
        : FSettings(settings), FTexts(settings.SeparateBinSetsForEachText),
          FSections(settings.SeparateBinSetsForEachSection), FSyntax(settings.swSyntax)
    {
        settings.SeparateBinSetsForEachText = false;
        settings.SeparateBinSetsForEachSection = false;
    }
    // Runs after a cancel and after an exception too, so no way out of runSearches leaves the
    // changed settings behind.
    ~ComparisonSettings()
    {
        FSettings.SeparateBinSetsForEachText = FTexts;
        FSettings.SeparateBinSetsForEachSection = FSections;
        FSettings.swSyntax = FSyntax;
    }
    ComparisonSettings(const ComparisonSettings &) = delete;
    ComparisonSettings &operator=(const ComparisonSettings &) = delete;

    void searchWith(const TSearchOptions &options) { FSettings.swSyntax = options.syntax; }

private:
    TAppSettings &FSettings;
    bool FTexts;
    bool FSections;
    int FSyntax;
};

std::vector<TIndexedFile *> wholeCorpus(const TSession &session)
{
    std::vector<TIndexedFile *> files;
    for (int i = 0; i < session.corpusCount(); ++i)
        files.push_back(&session.corpusFile(i));
    return files;
}

TSearchOptions withPattern(TSearchOptions options, const QString &pattern)
{
    options.pattern = pattern;
    return options;
}

std::vector<GroupSearch> groupSearches(const TSession &session, const TSearchOptions &options,
                                       TComparison &comparison)
{
    std::vector<GroupSearch> searches;
    // Without file groups each pattern is a group of its own, named after itself: "however" and
    // "but" give two searches. No patterns give an empty list.
    if (!comparison.grouping.groupsFiles()) {
        for (const QString &pattern : comparison.patterns)
            searches.push_back({pattern, withPattern(options, pattern), wholeCorpus(session)});
        return searches;
    }
    TFileGroups groups = GroupCorpusFiles(wholeCorpus(session), comparison.grouping);
    comparison.leftOut = groups.leftOut;
    // All groups share the one pattern; value(0) yields an empty string rather than failing when
    // there is none. The groups are taken by non-const reference so that their file lists can be
    // moved out.
    for (TFileGroup &group : groups.groups)
        searches.push_back({group.name, withPattern(options, comparison.patterns.value(0)), std::move(group.files)});
    return searches;
}

std::vector<TComparisonSets> emptyKinds(const TSearchOptions &options)
{
    std::vector<TComparisonSets> kinds;
    // Indexed by the enum value, so the entries must stay in the enum's order. With only sentences
    // and texts asked for, the loop yields two kinds, bskSentence and bskText.
    const bool asked[] = {options.sentences, options.paragraphs, options.sections, options.texts};
    for (int kind = bskSentence; kind <= bskText; ++kind)
        if (asked[kind])
            kinds.push_back({TBinSetKind(kind), {}, {}});
    return kinds;
}

// The bin sets of one group's search, one per kind, added to the kinds.
void takeGroup(TSearchEngine &engine, const QString &name, std::vector<TComparisonSets> &kinds)
{
    const std::array<TBinSet *, 4> sets = engine.BinSets.at(0).byLevel();
    for (TComparisonSets &kind : kinds) {
        // A copy is needed because runSearches destroys the engine at the end of each round, while
        // the comparison is kept.
        TBinSet copy;
        sets[size_t(kind.kind)]->CopyTo(copy);
        // Set after CopyTo, so that nothing copied can replace these two.
        copy.Kind = kind.kind;
        copy.Pattern = engine.Pattern;
        kind.names.append(name);
        kind.sets.push_back(std::move(copy));
    }
}

// One search per group, each over its files; indexes are made once, unless each
// pattern needs its own (a regular expression in character mode).
void runSearches(TSession &session, const std::vector<GroupSearch> &searches, TComparison &comparison,
                 ProgressSink &progress)
{
    // A flag left over from an earlier cancelled run would otherwise end this one at its first
    // group.
    StopProcessing = false;
    // The engine reads its settings from the program's settings object.
    ComparisonSettings settings(appSettings());
    // The first group decides the kinds for all, so every group must ask for the same
    // distributions.
    std::vector<TComparisonSets> kinds = emptyKinds(searches.empty() ? TSearchOptions() : searches.front().options);
    const TSearchOptions *indexedFor = nullptr;
    for (const GroupSearch &group : searches) {
        // File groups share pattern and syntax, so only their first round prepares indexes. A
        // changed pattern or syntax asks for them again before its search.
        if (!indexedFor || group.options.pattern != indexedFor->pattern ||
            group.options.syntax != indexedFor->syntax)
            PrepareCorpusIndexes(session, group.options, progress);
        indexedFor = &group.options;
        settings.searchWith(group.options);
        std::unique_ptr<TSearchEngine> engine = CreateSearchEngine(group.options, progress);
        engine->Files = group.files;
        // A cancel during the preparation skips the search; the test below then ends the run in
        // both cases.
        if (!StopProcessing)
            engine->Search();
        // The sets gathered so far are dropped with the local kinds, so a cancelled comparison
        // never shows some groups without the others.
        if (StopProcessing) {
            comparison.cancelled = true;
            return;
        }
        takeGroup(*engine, group.name, kinds);
    }
    comparison.kinds = std::move(kinds);
}

} // namespace

TComparison RunComparison(TSession &session, const TSearchOptions &options, const QStringList &patterns,
                          const TComparisonGrouping &grouping, ProgressSink &progress)
{
    TComparison comparison;
    comparison.grouping = grouping;
    // With file groups, every pattern after the first is dropped; mid gives an empty list when
    // there is none.
    comparison.patterns = grouping.groupsFiles() ? patterns.mid(0, 1) : patterns;
    const std::vector<GroupSearch> searches = groupSearches(session, options, comparison);
    // An empty list is an error only for file groups. With no patterns to compare, the run goes on
    // without a search.
    if (searches.empty() && grouping.groupsFiles())
        throw Error(QString::fromLatin1(NoFileInAGroupMessage));
    runSearches(session, searches, comparison, progress);
    return comparison;
}

TComparison RunPatternComparison(TSession &session, const std::vector<TSearchOptions> &patterns,
                                 ProgressSink &progress)
{
    TComparison comparison;
    std::vector<GroupSearch> searches;
    for (const TSearchOptions &pattern : patterns) {
        // The copy keeps the pattern's own syntax and other settings; only the four distribution
        // switches are replaced, to meet what runSearches expects of its list.
        TSearchOptions options = pattern;
        const TSearchOptions &first = patterns.front();
        options.sentences = first.sentences;
        options.paragraphs = first.paragraphs;
        options.sections = first.sections;
        options.texts = first.texts;
        comparison.patterns.append(pattern.pattern);
        searches.push_back({pattern.pattern, options, wholeCorpus(session)});
    }
    runSearches(session, searches, comparison, progress);
    return comparison;
}

ComparisonTable ComparisonTableOf(const TComparisonSets &kind)
{
    ComparisonTable table;
    table.kind = kind.kind;
    // The first set's labels stand for all groups, which holds only while every set has the same
    // bins in the same order. CompareGroups reads one count per label from each group.
    if (!kind.sets.empty())
        for (const TBin &bin : kind.sets.front().BinList())
            table.labels.append(BinLabel(bin));
    for (size_t i = 0; i < kind.sets.size(); ++i) {
        const TBinSet &set = kind.sets[i];
        ComparisonGroup group{kind.names.value(qsizetype(i)), {}, set.TotalMatches, set.TotalWords};
        for (const TBin &bin : set.BinList())
            group.observed.push_back(bin.Count());
        table.groups.push_back(std::move(group));
    }
    return CompareGroups(std::move(table));
}

QString ComparisonTitle(const TComparison &comparison, TBinSetKind kind)
{
    QStringList quoted;
    for (const QString &pattern : comparison.patterns)
        quoted.append(QLatin1Char('"') + pattern + QLatin1Char('"'));
    QString title = quoted.join(QStringLiteral(", ")) + QStringLiteral(" compared");
    if (comparison.grouping.groupsFiles())
        title += QStringLiteral(" by ") + ComparisonGroupingText(comparison.grouping);
    // Indexed by the enum value, like the switches in emptyKinds.
    static const char *const units[] = {" in sentences", " in paragraphs", " in sections", " in texts"};
    return title + QString::fromLatin1(units[kind]);
}
