// Searching a corpus of about 100 million words: 500 plain-text files of 200,000 words
// each (about 1 GB; Zipf-like words, sentences, indented paragraphs, a "<Sec>" section
// every 50 paragraphs), searched with the default settings through the search command,
// so every search also opens its four distributions as documents, as the program and
// tarnvale-cli do, and walks the files on every core. The corpus is written and indexed
// once per run, in a temporary folder.
//
//   CorpusScale/WalkWithoutMatches  a word that never occurs: wall and CPU time per
//                                   index item (target: at most 10 ns)
//   CorpusScale/WalkOneThread       the same walk by the engine on one thread
//   CorpusScale/FrequentWord        "the", about 9 % of the words
//   CorpusScale/AbsentWord          the word that never occurs, for comparison
//   CorpusScale/FirstSearch         in a process of its own whose first search is "the",
//                                   then the absent word: their ratio (target: at most 3)
//   CorpusScale/MemoryPerMatch      in a process of its own: the peak growth of resident
//                                   memory of the search for "the" (engine and documents
//                                   alive together) per match, and the heap the
//                                   documents keep afterwards per match (target: at
//                                   most 64 bytes for all four distributions)
//   CorpusScale/FewMatchesPeak      in a process of its own: peak resident memory of a
//                                   search for a rare word, and its growth during the
//                                   search (target: flat in the size of the corpus)
//
// The machine is shared, so wall time comes with CPU time; "load" is the one-minute
// load average when the figure was taken.

#include "core/common/progress.h"
#include "core/results/results_document.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/document_access.h"
#include "core/shell/headless_documents.h"
#include "core/shell/scripted_dialogue.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/session.h"
#include "core/indexing/indexed_file.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int CorpusFiles = 500;
constexpr int WordsPerFile = 200000;
const QString FrequentWord = QStringLiteral("the");
const QString AbsentWord = QStringLiteral("qqzxv");
// Rank 20,000 of 40,000: a few hundred occurrences in the whole corpus.
constexpr int RareRank = 20000;

// Words of a Zipf-like vocabulary, "the" first, each made of a few syllables; a pool of
// sentences drawn from it, from which the files are assembled cheaply.
class ScaleText {
public:
    ScaleText() : FRandom(7)
    {
        static const char *const syllables[] = {"ka", "ro", "mi", "sen", "tu", "bel", "or", "an", "dis", "pre",
                                                "lo", "ve", "ing", "ed", "ter", "na", "qui", "el", "sto", "ra"};
        FVocabulary.push_back("the");
        std::uniform_int_distribution<int> syllable(0, int(std::size(syllables)) - 1);
        for (int i = 1; i < 40000; ++i) {
            // The rank in the spelling keeps every word distinct.
            QByteArray word = syllables[syllable(FRandom)];
            word += syllables[syllable(FRandom)];
            word += QByteArray::number(i, 36);
            FVocabulary.push_back(word);
        }
        std::vector<double> weights;
        for (size_t rank = 1; rank <= FVocabulary.size(); ++rank)
            weights.push_back(1.0 / double(rank));
        std::discrete_distribution<int> wordOf(weights.begin(), weights.end());
        std::uniform_int_distribution<int> length(5, 25);
        for (int s = 0; s < 50000; ++s) {
            QByteArray sentence;
            int words = length(FRandom);
            for (int w = 0; w < words; ++w) {
                sentence += FVocabulary[size_t(wordOf(FRandom))];
                sentence += w + 1 < words ? " " : ". ";
            }
            FSentences.push_back({sentence, words});
        }
    }

    QByteArray file()
    {
        QByteArray text;
        text.reserve(WordsPerFile * 8);
        std::uniform_int_distribution<size_t> sentenceOf(0, FSentences.size() - 1);
        std::uniform_int_distribution<int> paragraphLength(2, 6);
        int words = 0;
        for (int paragraph = 0; words < WordsPerFile; ++paragraph) {
            if (paragraph % 50 == 49)
                text += "<Sec>\n  ";
            for (int s = paragraphLength(FRandom); s > 0; --s) {
                const Sentence &sentence = FSentences[sentenceOf(FRandom)];
                text += sentence.text;
                words += sentence.words;
            }
            text += "\n  ";
        }
        return text;
    }

    QString rareWord() const { return QString::fromLatin1(FVocabulary[RareRank - 1]); }

private:
    struct Sentence {
        QByteArray text;
        int words;
    };
    std::mt19937 FRandom;
    std::vector<QByteArray> FVocabulary;
    std::vector<Sentence> FSentences;
};

struct ScaleCorpus {
    QTemporaryDir folder;
    std::unique_ptr<TSession> session;
    THeadlessDocumentFactory factory;
    ScriptedDialogue dialogue;
    ProgressSink progress;
    QString rareWord;
    qint64 items = 0;
    qint64 bytes = 0;
};

// Made once per run. It goes at the program's normal end, and with it the corpus folder
// and the 3 GB of index files the session keeps in the temporary folder.
ScaleCorpus &scaleCorpus()
{
    static const std::unique_ptr<ScaleCorpus> instance = [] {
        appSettings().SetDefaults();
        auto c = std::make_unique<ScaleCorpus>();
        c->session = std::make_unique<TSession>(appSettings(), c->folder.filePath(QStringLiteral("settings3.xml")));
        ScaleText generator;
        c->rareWord = generator.rareWord();
        QStringList files;
        for (int i = 0; i < CorpusFiles; ++i) {
            const QString path = c->folder.filePath(QStringLiteral("text%1.txt").arg(i, 3, 10, QLatin1Char('0')));
            const QByteArray text = generator.file();
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
                std::abort();
            c->bytes += text.size();
            files.append(path);
        }
        const TCorpusLoadResult loaded = LoadCorpusFiles(*c->session, files, c->progress);
        if (!loaded.Failures.isEmpty())
            std::abort();
        for (int i = 0; i < c->session->corpusCount(); ++i)
            c->items += c->session->corpusFile(i).IndexedItemsCount() + 1;
        return c;
    }();
    return *instance;
}

struct Clock {
    double wall;
    double cpu;

    static Clock now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return {std::chrono::duration<double>(wall).count(), double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9};
    }
    Clock operator-(const Clock &start) const { return {wall - start.wall, cpu - start.cpu}; }
};

// Runs the search command over the whole corpus with every distribution, as the
// Search menu does; the distributions stay open. Returns the number of matches.
qint64 searchCommand(ScaleCorpus &c, const QString &pattern)
{
    TSearchOptions options;
    options.syntax = 1;
    options.pattern = pattern;
    options.area = 1;
    options.sentences = options.paragraphs = options.sections = options.texts = true;
    ConfirmSearchOptions(options, appSettings());
    StopProcessing = false;
    DoSearch(*c.session, options, nullptr, c.factory, c.progress, c.dialogue);
    const TChldForms &forms = c.session->ChldForms;
    for (int i = 0; i < forms.MDIChildCount(); ++i)
        if (auto *results = dynamic_cast<TResultsDocumentAccess *>(forms.child(i)))
            return results->resultsDocument().SavedBinSet().TotalMatches;
    return 0;
}

// One search command, timed as tarnvale-cli times "searching": until its distributions
// are open. They are closed again afterwards, untimed.
Clock timedSearch(ScaleCorpus &c, const QString &pattern, qint64 &matches)
{
    const Clock start = Clock::now();
    matches = searchCommand(c, pattern);
    const Clock took = Clock::now() - start;
    c.session->ChldForms.CloseAllForms();
    return took;
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// What a child process measured, sent back through a pipe.
struct ChildFigures {
    double values[8] = {};
    bool ok = false;
};

// Runs `measure` in a child process (a copy of this one, whose own heap starts as this
// one's), so that its searches are the first of their process and its peak memory is
// its own.
template <typename Measure>
ChildFigures inChild(Measure measure)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Free memory this process kept would hide what the child's searches need.
        malloc_trim(0);
        ChildFigures figures;
        measure(figures.values);
        figures.ok = true;
        const ssize_t written = write(pipeEnds[1], &figures, sizeof figures);
        _exit(written == ssize_t(sizeof figures) ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildFigures figures;
    if (child < 0 || read(pipeEnds[0], &figures, sizeof figures) != ssize_t(sizeof figures))
        figures.ok = false;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return figures;
}

// Runs `measure` in a child process at each iteration; false, with the benchmark
// marked failed, when the child did not report.
template <typename Measure>
bool measuredInChild(benchmark::State &state, Measure measure, ChildFigures &figures)
{
    for (auto _ : state)
        figures = inChild(measure);
    if (!figures.ok)
        state.SkipWithError("the child process failed");
    return figures.ok;
}

void reportCorpus(benchmark::State &state, const ScaleCorpus &c)
{
    state.counters["items"] = double(c.items);
    state.counters["MB"] = double(c.bytes) / 1e6;
    state.counters["load"] = loadAverage();
}

// Times `search` once per iteration and reports its mean wall and CPU time per index item.
template <typename Search>
void timePerItem(benchmark::State &state, ScaleCorpus &c, Search search)
{
    Clock total{0, 0};
    for (auto _ : state) {
        const Clock took = search();
        total.wall += took.wall;
        total.cpu += took.cpu;
    }
    const double runs = double(state.iterations());
    state.counters["wall_ns_per_item"] = total.wall / runs / double(c.items) * 1e9;
    state.counters["cpu_ns_per_item"] = total.cpu / runs / double(c.items) * 1e9;
    reportCorpus(state, c);
}

void repeatedSearch(benchmark::State &state, const QString &pattern)
{
    ScaleCorpus &c = scaleCorpus();
    qint64 matches = 0;
    timePerItem(state, c, [&] { return timedSearch(c, pattern, matches); });
    state.counters["matches"] = double(matches);
}

void BM_WalkWithoutMatches(benchmark::State &state)
{
    repeatedSearch(state, AbsentWord);
}

void BM_WalkOneThread(benchmark::State &state)
{
    ScaleCorpus &c = scaleCorpus();
    appSettings().SetDefaults();
    std::vector<TIndexedFile *> files;
    for (int i = 0; i < c.session->corpusCount(); ++i)
        files.push_back(&c.session->corpusFile(i));
    timePerItem(state, c, [&] {
        StopProcessing = false;
        const Clock start = Clock::now();
        TSearchEngine engine;
        engine.Files = files;
        engine.Pattern = AbsentWord;
        engine.Threads = 1;
        engine.Search();
        return Clock::now() - start;
    });
}

void BM_FrequentWord(benchmark::State &state)
{
    repeatedSearch(state, FrequentWord);
}

void BM_AbsentWord(benchmark::State &state)
{
    repeatedSearch(state, AbsentWord);
}

void BM_FirstSearch(benchmark::State &state)
{
    ScaleCorpus &c = scaleCorpus();
    auto measure = [&c](double *values) {
        qint64 matches = 0;
        const Clock frequent = timedSearch(c, FrequentWord, matches);
        qint64 none = 0;
        const Clock absent = timedSearch(c, AbsentWord, none);
        values[0] = frequent.wall;
        values[1] = frequent.cpu;
        values[2] = absent.wall;
        values[3] = absent.cpu;
        values[4] = double(matches);
    };
    ChildFigures figures;
    if (!measuredInChild(state, measure, figures))
        return;
    const double *v = figures.values;
    state.counters["first_frequent_wall_s"] = v[0];
    state.counters["first_frequent_cpu_s"] = v[1];
    state.counters["absent_wall_s"] = v[2];
    state.counters["absent_cpu_s"] = v[3];
    state.counters["wall_ratio"] = v[0] / v[2];
    state.counters["cpu_ratio"] = v[1] / v[3];
    state.counters["matches"] = v[4];
    reportCorpus(state, c);
}

void BM_MemoryPerMatch(benchmark::State &state)
{
    ScaleCorpus &c = scaleCorpus();
    auto measure = [&c](double *values) {
        const qint64 residentBefore = statusKiB("VmRSS");
        const qint64 heapBefore = heapInUse();
        const qint64 matches = searchCommand(c, FrequentWord);
        const qint64 peak = statusKiB("VmHWM");
        values[0] = double(matches);
        values[1] = double(peak - residentBefore) * 1024.0 / double(matches);
        values[2] = double(heapInUse() - heapBefore) / double(matches);
    };
    ChildFigures figures;
    if (!measuredInChild(state, measure, figures))
        return;
    state.counters["matches"] = figures.values[0];
    state.counters["peak_bytes_per_match"] = figures.values[1];
    state.counters["kept_bytes_per_match"] = figures.values[2];
    reportCorpus(state, c);
}

void BM_FewMatchesPeak(benchmark::State &state)
{
    ScaleCorpus &c = scaleCorpus();
    auto measure = [&c](double *values) {
        const qint64 residentBefore = statusKiB("VmRSS");
        values[0] = double(searchCommand(c, c.rareWord));
        values[1] = double(statusKiB("VmHWM") - residentBefore) / 1024.0;
        values[2] = double(statusKiB("VmHWM")) / 1024.0;
    };
    ChildFigures figures;
    if (!measuredInChild(state, measure, figures))
        return;
    state.counters["matches"] = figures.values[0];
    state.counters["search_growth_MiB"] = figures.values[1];
    state.counters["peak_MiB"] = figures.values[2];
    reportCorpus(state, c);
}

} // namespace

BENCHMARK(BM_FirstSearch)->Name("CorpusScale/FirstSearch")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerMatch)->Name("CorpusScale/MemoryPerMatch")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FewMatchesPeak)->Name("CorpusScale/FewMatchesPeak")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkWithoutMatches)->Name("CorpusScale/WalkWithoutMatches")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkOneThread)->Name("CorpusScale/WalkOneThread")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequentWord)->Name("CorpusScale/FrequentWord")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbsentWord)->Name("CorpusScale/AbsentWord")->Iterations(3)->Unit(benchmark::kMillisecond);
