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
    QString pattern;
    std::vector<TIndexedFile *> files;
};

// The separate-counting settings, set aside while the comparison searches.
class CombinedCounting {
public:
    explicit CombinedCounting(TAppSettings &settings)
        : FSettings(settings), FTexts(settings.SeparateBinSetsForEachText),
          FSections(settings.SeparateBinSetsForEachSection)
    {
        settings.SeparateBinSetsForEachText = false;
        settings.SeparateBinSetsForEachSection = false;
    }
    ~CombinedCounting()
    {
        FSettings.SeparateBinSetsForEachText = FTexts;
        FSettings.SeparateBinSetsForEachSection = FSections;
    }
    CombinedCounting(const CombinedCounting &) = delete;
    CombinedCounting &operator=(const CombinedCounting &) = delete;

private:
    TAppSettings &FSettings;
    bool FTexts;
    bool FSections;
};

std::vector<TIndexedFile *> wholeCorpus(const TSession &session)
{
    std::vector<TIndexedFile *> files;
    for (int i = 0; i < session.corpusCount(); ++i)
        files.push_back(&session.corpusFile(i));
    return files;
}

std::vector<GroupSearch> groupSearches(const TSession &session, const QStringList &patterns,
                                       TComparison &comparison)
{
    std::vector<GroupSearch> searches;
    if (!comparison.grouping.groupsFiles()) {
        for (const QString &pattern : patterns)
            searches.push_back({pattern, pattern, wholeCorpus(session)});
        return searches;
    }
    TFileGroups groups = GroupCorpusFiles(wholeCorpus(session), comparison.grouping);
    comparison.leftOut = groups.leftOut;
    for (TFileGroup &group : groups.groups)
        searches.push_back({group.name, patterns.value(0), std::move(group.files)});
    return searches;
}

std::vector<TComparisonSets> emptyKinds(const TSearchOptions &options)
{
    std::vector<TComparisonSets> kinds;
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
        TBinSet copy;
        sets[size_t(kind.kind)]->CopyTo(copy);
        copy.Kind = kind.kind;
        copy.Pattern = engine.Pattern;
        kind.names.append(name);
        kind.sets.push_back(std::move(copy));
    }
}

} // namespace

TComparison RunComparison(TSession &session, const TSearchOptions &options, const QStringList &patterns,
                          const TComparisonGrouping &grouping, ProgressSink &progress)
{
    TComparison comparison;
    comparison.grouping = grouping;
    comparison.patterns = grouping.groupsFiles() ? patterns.mid(0, 1) : patterns;
    StopProcessing = false;
    // The engine reads its settings from the program's settings object.
    const CombinedCounting combined(appSettings());
    std::vector<TComparisonSets> kinds = emptyKinds(options);
    const std::vector<GroupSearch> searches = groupSearches(session, comparison.patterns, comparison);
    if (searches.empty())
        throw Error(QString::fromLatin1(NoFileInAGroupMessage));
    QString indexedFor;
    for (const GroupSearch &group : searches) {
        TSearchOptions searched = options;
        searched.pattern = group.pattern;
        // Indexes are made once, unless each pattern needs its own (a regular
        // expression in character mode).
        if (&group == &searches.front() || group.pattern != indexedFor)
            PrepareCorpusIndexes(session, searched, progress);
        indexedFor = group.pattern;
        std::unique_ptr<TSearchEngine> engine = CreateSearchEngine(searched, progress);
        engine->Files = group.files;
        if (!StopProcessing)
            engine->Search();
        if (StopProcessing) {
            comparison.cancelled = true;
            return comparison;
        }
        takeGroup(*engine, group.name, kinds);
    }
    comparison.kinds = std::move(kinds);
    return comparison;
}

ComparisonTable ComparisonTableOf(const TComparisonSets &kind)
{
    ComparisonTable table;
    table.kind = kind.kind;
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
    static const char *const units[] = {" in sentences", " in paragraphs", " in sections", " in texts"};
    return title + QString::fromLatin1(units[kind]);
}
