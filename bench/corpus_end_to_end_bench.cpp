// Whole-process timings of `tarnvale-cli search` over the Brown-like corpus
// (brown_like_corpus.h), default settings, a fresh user folder:
//
//   EndToEnd/CliSearch10MB      the 10 MB corpus, pattern "the", beside `wc -w` over the
//                               same files; ratio = cli wall time / wc wall time
//   EndToEnd/CliIndex952MB      the same files each repeated 100 times, a pattern that
//                               never occurs; the indexing seconds the tool reports
//   EndToEnd/CliAbsentWordOneCore  a word that never occurs, the tool confined to one
//                               core (taskset), over the 10 MB corpus and over it ×10:
//                               the peak memory of each (target: at most 20 MiB, flat in
//                               the size of the corpus)
//   EndToEnd/CliSearchFollowsMatches952MB
//                               the searching seconds of a word that never occurs, a
//                               word with 100 matches and the most frequent word there
//
// Both give the peak memory the tool reports.
//
// Wall and CPU seconds (user + system of the child) are both given: on a shared,
// loaded machine the CPU time says more about the work done, the wall time about
// what a user waits.

#include "brown_like_corpus.h"
#include "cpu_seconds.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <sched.h>

#include <cctype>
#include <utility>
#include <vector>


namespace {

struct ProcessRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    QByteArray errorOutput;
    bool ok = false;
};

ProcessRun runProcess(const QString &program, const QStringList &arguments)
{
    static QTemporaryDir home;  // no user settings file: the defaults hold
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // The benchmarks' own index cache, never the user's.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    ProcessRun run;
    run.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
    run.cpuSeconds = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    run.errorOutput = process.readAllStandardError();
    run.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

// A fresh run: every file indexed, nothing kept.
QStringList cliSearch(const QString &pattern, const QStringList &files)
{
    return QStringList{QStringLiteral("search"), QStringLiteral("--stats"), QStringLiteral("--no-cache"),
                       QStringLiteral("--pattern"), pattern}
        + files;
}

// A run with the index cache.
QStringList cachedCliSearch(const QString &pattern, const QStringList &files)
{
    return QStringList{QStringLiteral("search"), QStringLiteral("--stats"), QStringLiteral("--pattern"), pattern}
        + files;
}

// A figure of the tool's --stats lines, e.g. "indexing: 0.4 s" or "peak memory: 28 MiB".
double reportedFigure(const QByteArray &stats, const char *what, const char *unit)
{
    const QRegularExpression line(QString::fromLatin1(what) + QStringLiteral(": ([0-9.]+) ")
                                  + QString::fromLatin1(unit));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(stats));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

void BM_EndToEndCliSearch10MB(benchmark::State &state)
{
    const QStringList &files = BrownLikeCorpus::files(1);
    for (auto _ : state) {
        const ProcessRun wc = runProcess(QStringLiteral("wc"), QStringList{QStringLiteral("-w")} + files);
        const ProcessRun cli = runProcess(QStringLiteral(TARNVALE_CLI_PATH), cliSearch(QStringLiteral("the"), files));
        if (!wc.ok || !cli.ok) {
            state.SkipWithError(cli.errorOutput.constData());
            return;
        }
        state.SetIterationTime(cli.wallSeconds);
        state.counters["wc_wall_s"] = wc.wallSeconds;
        state.counters["cli_wall_s"] = cli.wallSeconds;
        state.counters["cli_cpu_s"] = cli.cpuSeconds;
        state.counters["indexing_s"] = reportedFigure(cli.errorOutput, "indexing", "s");
        state.counters["searching_s"] = reportedFigure(cli.errorOutput, "searching", "s");
        state.counters["ratio_to_wc"] = cli.wallSeconds / wc.wallSeconds;
        state.counters["peak_MiB"] = reportedFigure(cli.errorOutput, "peak memory", "MiB");
    }
}

void BM_EndToEndCliIndex952MB(benchmark::State &state)
{
    const QStringList &files = BrownLikeCorpus::files(100);
    const qint64 bytes = BrownLikeCorpus::totalBytes(files);
    for (auto _ : state) {
        const ProcessRun cli =
            runProcess(QStringLiteral(TARNVALE_CLI_PATH), cliSearch(QStringLiteral("qqqqqqqqq"), files));
        if (!cli.ok) {
            state.SkipWithError(cli.errorOutput.constData());
            return;
        }
        state.SetIterationTime(cli.wallSeconds);
        const double indexing = reportedFigure(cli.errorOutput, "indexing", "s");
        state.counters["corpus_MB"] = double(bytes) / 1e6;
        state.counters["cli_wall_s"] = cli.wallSeconds;
        state.counters["cli_cpu_s"] = cli.cpuSeconds;
        state.counters["indexing_s"] = indexing;
        state.counters["indexing_MB_per_s"] = double(bytes) / 1e6 / indexing;
        state.counters["peak_MiB"] = reportedFigure(cli.errorOutput, "peak memory", "MiB");
    }
}

// The first core this process may run on, for a child confined to one.
int firstAllowedCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed))
                return core;
    return 0;
}

void BM_EndToEndCliAbsentWordOneCore(benchmark::State &state)
{
    const QStringList taskset{QStringLiteral("-c"), QString::number(firstAllowedCore()), QStringLiteral(TARNVALE_CLI_PATH)};
    for (auto _ : state) {
        const ProcessRun brown =
            runProcess(QStringLiteral("taskset"), taskset + cliSearch(QStringLiteral("qqqqqqqqq"), BrownLikeCorpus::files(1)));
        const ProcessRun larger =
            runProcess(QStringLiteral("taskset"), taskset + cliSearch(QStringLiteral("qqqqqqqqq"), BrownLikeCorpus::files(10)));
        if (!brown.ok || !larger.ok) {
            state.SkipWithError((brown.errorOutput + larger.errorOutput).constData());
            return;
        }
        state.SetIterationTime(brown.wallSeconds);
        state.counters["peak_MiB"] = reportedFigure(brown.errorOutput, "peak memory", "MiB");
        state.counters["peak_MiB_x10"] = reportedFigure(larger.errorOutput, "peak memory", "MiB");
        state.counters["searching_s"] = reportedFigure(brown.errorOutput, "searching", "s");
    }
}

// A search repeated over the corpus ×100: the first run keeps the indexes, the second
// reads them. Goal: the second run's wall time at most 1.3 × the searching seconds of
// a fresh run (ratio_to_search), its indexing seconds near zero, its output that of
// the fresh run.
void BM_EndToEndCliCachedSearch952MB(benchmark::State &state)
{
    const QStringList &files = BrownLikeCorpus::files(100);
    const QString cli = QStringLiteral(TARNVALE_CLI_PATH);
    const ProcessRun fresh = runProcess(cli, cliSearch(QStringLiteral("the"), files));
    const ProcessRun keeping = runProcess(cli, cachedCliSearch(QStringLiteral("the"), files));
    if (!fresh.ok || !keeping.ok) {
        state.SkipWithError((fresh.errorOutput + keeping.errorOutput).constData());
        return;
    }
    const double searchAlone = reportedFigure(fresh.errorOutput, "searching", "s");
    for (auto _ : state) {
        const ProcessRun again = runProcess(cli, cachedCliSearch(QStringLiteral("the"), files));
        if (!again.ok) {
            state.SkipWithError(again.errorOutput.constData());
            return;
        }
        state.SetIterationTime(again.wallSeconds);
        state.counters["fresh_wall_s"] = fresh.wallSeconds;
        state.counters["first_cached_wall_s"] = keeping.wallSeconds;
        state.counters["search_alone_s"] = searchAlone;
        state.counters["cached_wall_s"] = again.wallSeconds;
        state.counters["cached_indexing_s"] = reportedFigure(again.errorOutput, "indexing", "s");
        state.counters["ratio_to_search"] = again.wallSeconds / searchAlone;
        state.counters["peak_MiB"] = reportedFigure(again.errorOutput, "peak memory", "MiB");
    }
}


// The word with the most occurrences in the Brown-like corpus, and one that occurs
// exactly once in it (so 100 times in the corpus ×100), by the words as the tool reads
// them: the part of each token before its tag, lower case.
struct CorpusWords {
    QString frequent;
    QString once;
};

CorpusWords corpusWords()
{
    QHash<QByteArray, int> counts;
    std::vector<QByteArray> order;
    for (const QString &path : BrownLikeCorpus::files(1)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &token : file.readAll().simplified().split(' ')) {
            const QByteArray word = token.left(token.indexOf('/')).toLower();
            if (word.isEmpty() || !std::isalpha(static_cast<unsigned char>(word[0])))
                continue;
            if (counts[word]++ == 0)
                order.push_back(word);
        }
    }
    CorpusWords words;
    int most = 0;
    for (const QByteArray &word : order) {
        if (counts[word] > most) {
            most = counts[word];
            words.frequent = QString::fromLatin1(word);
        }
        if (words.once.isEmpty() && counts[word] == 1)
            words.once = QString::fromLatin1(word);
    }
    return words;
}

// A search follows its matches: over the corpus ×100 with fresh indexes, the searching
// seconds the tool reports for a word that never occurs, a word with 100 matches and the
// most frequent word. Targets, against the walk of every item before blocks were
// skipped (bench/corpus_scale_figures.md): the word of 100 matches at most 0.1 × and
// the absent word at most 0.05 × that walk's absent word; the frequent word no slower.
void BM_EndToEndCliSearchFollowsMatches952MB(benchmark::State &state)
{
    const QStringList &files = BrownLikeCorpus::files(100);
    const CorpusWords words = corpusWords();
    const QString cli = QStringLiteral(TARNVALE_CLI_PATH);
    for (auto _ : state) {
        double total = 0;
        const std::pair<const char *, QString> searches[] = {
            {"absent_searching_s", QStringLiteral("qqqqqqqqq")},
            {"matches100_searching_s", words.once},
            {"frequent_searching_s", words.frequent},
        };
        for (const auto &[counter, pattern] : searches) {
            const ProcessRun run = runProcess(cli, cliSearch(pattern, files));
            if (!run.ok) {
                state.SkipWithError(run.errorOutput.constData());
                return;
            }
            const double searching = reportedFigure(run.errorOutput, "searching", "s");
            state.counters[counter] = searching;
            total += searching;
        }
        state.SetIterationTime(total);
    }
}

} // namespace

BENCHMARK(BM_EndToEndCliSearch10MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EndToEndCliAbsentWordOneCore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EndToEndCliIndex952MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EndToEndCliSearchFollowsMatches952MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EndToEndCliCachedSearch952MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
