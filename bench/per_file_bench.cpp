// What a search costs per corpus file, whatever the file holds: the Brown-like corpus
// (brown_like_corpus.h) indexed once, then searched by the engine on every core the
// process may run on (pin it with taskset to measure on a given number of cores).
//
//   PerFile/AbsentWord500vs5000  the corpus ×10 (11.6 M words) in its 500 files and the
//                                same text in 5,000 files (each file's text in ten),
//                                a word that never occurs; one search over each per
//                                iteration. ratio = 5,000 files / 500 files (target: at
//                                most 1.2), us_per_file = the difference per file added
//                                (target: under 2)
//   PerFile/FurtherSearchBrown   the 10 MB corpus, 500 files, its most frequent word
//                                searched again once the corpus is indexed, beside
//                                `grep -o -w -i WORD` over the same files (target: ratio
//                                at most 0.05); the absent word beside it
//
// Wall time is what the targets speak of; CPU time (the process's, every thread) comes
// with it, since the machine is shared.

#include "brown_like_corpus.h"
#include "cpu_seconds.h"

#include "core/common/progress.h"
#include "core/indexing/corpus_indexer.h"
#include "core/indexing/indexed_file.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString AbsentWord = QStringLiteral("qqzxv");

// A corpus indexed once, kept for the rest of the run.
struct IndexedCorpus {
    std::vector<std::unique_ptr<TIndexedFile>> owned;
    std::vector<TIndexedFile *> files;
};

IndexedCorpus indexCorpus(const QStringList &paths)
{
    appSettings().SetDefaults();
    IndexedCorpus corpus;
    for (const QString &path : paths) {
        corpus.owned.push_back(std::make_unique<TIndexedFile>());
        corpus.owned.back()->AdoptFileName(path);
        corpus.files.push_back(corpus.owned.back().get());
    }
    IndexCorpusFiles(corpus.files, TCorpusIndexingOptions());
    return corpus;
}

struct Timed {
    double wall = 0;
    double cpu = 0;
    int matches = 0;
};

Timed search(const IndexedCorpus &corpus, const QString &pattern)
{
    appSettings().SetDefaults();
    StopProcessing = false;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    TSearchEngine engine;
    engine.Files = corpus.files;
    engine.Pattern = pattern;
    engine.Threads = 0;
    engine.Search();
    Timed took;
    took.wall = double(clock.nsecsElapsed()) / 1e9;
    took.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    took.matches = engine.BinSets.front().bsText->TotalMatches;
    return took;
}

// The least of `runs` searches, the one least disturbed by the machine's other work.
Timed fastestSearch(const IndexedCorpus &corpus, const QString &pattern, int runs)
{
    Timed best = search(corpus, pattern);
    for (int i = 1; i < runs; ++i) {
        const Timed took = search(corpus, pattern);
        if (took.wall < best.wall)
            best = took;
    }
    return best;
}

void BM_AbsentWord500vs5000(benchmark::State &state)
{
    static const IndexedCorpus few = indexCorpus(BrownLikeCorpus::files(10));
    static const IndexedCorpus many = indexCorpus(BrownLikeCorpus::copiedFiles(10));
    Timed fewTook;
    Timed manyTook;
    for (auto _ : state) {
        fewTook = fastestSearch(few, AbsentWord, 5);
        manyTook = fastestSearch(many, AbsentWord, 5);
    }
    const double added = double(many.files.size() - few.files.size());
    state.counters["files500_wall_ms"] = fewTook.wall * 1e3;
    state.counters["files500_cpu_ms"] = fewTook.cpu * 1e3;
    state.counters["files5000_wall_ms"] = manyTook.wall * 1e3;
    state.counters["files5000_cpu_ms"] = manyTook.cpu * 1e3;
    state.counters["ratio"] = manyTook.wall / fewTook.wall;
    state.counters["us_per_file"] = (manyTook.wall - fewTook.wall) / added * 1e6;
    state.counters["cpu_us_per_file"] = (manyTook.cpu - fewTook.cpu) / added * 1e6;
}

// grep's output is read through a pipe, as `grep ... | wc -l` would: written to
// /dev/null, grep stops at the first match.
double grepSeconds(const QString &word, const QStringList &files)
{
    QProcess grep;
    QElapsedTimer clock;
    clock.start();
    grep.start(QStringLiteral("grep"), QStringList{QStringLiteral("-o"), QStringLiteral("-w"), QStringLiteral("-i"), word}
                                           + files);
    while (grep.state() != QProcess::NotRunning) {
        grep.waitForReadyRead(-1);
        grep.readAllStandardOutput();
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

void BM_FurtherSearchBrown(benchmark::State &state)
{
    const QStringList &paths = BrownLikeCorpus::files(1);
    static const IndexedCorpus corpus = indexCorpus(paths);
    const QString word = BrownLikeCorpus::mostFrequentWord();
    search(corpus, word);  // the first search of the run is not a further one
    Timed frequent;
    Timed absent;
    double grep = 0;
    for (auto _ : state) {
        frequent = fastestSearch(corpus, word, 5);
        absent = fastestSearch(corpus, AbsentWord, 5);
        grep = grepSeconds(word, paths);
        for (int i = 1; i < 3; ++i)
            grep = std::min(grep, grepSeconds(word, paths));
    }
    state.counters["frequent_wall_ms"] = frequent.wall * 1e3;
    state.counters["frequent_cpu_ms"] = frequent.cpu * 1e3;
    state.counters["matches"] = frequent.matches;
    state.counters["absent_wall_ms"] = absent.wall * 1e3;
    state.counters["absent_cpu_ms"] = absent.cpu * 1e3;
    state.counters["grep_wall_ms"] = grep * 1e3;
    state.counters["ratio_to_grep"] = frequent.wall / grep;
}

} // namespace

BENCHMARK(BM_AbsentWord500vs5000)->Name("PerFile/AbsentWord500vs5000")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FurtherSearchBrown)->Name("PerFile/FurtherSearchBrown")->Iterations(1)->Unit(benchmark::kMillisecond);
