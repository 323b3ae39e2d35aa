// Plain-text indexing speed and memory.
//
//   Indexing/EmbeddedLayout   10 MB of word/TAG tokens, part of speech embedded in the word
//   Indexing/Defaults         the same corpus with the default settings (tags outside the
//                             word, the section pattern tested at every character)
//   ...Cold                   the same with an empty word dictionary at each run
//   Indexing/BrownLike10MB     the 500 files of the Brown-like corpus (brown_like_corpus.h),
//                             default settings, one file after another
//   Indexing/BrownLikeThreads/N  the same through IndexCorpusFiles with N threads; wall
//                             time, and the process's CPU seconds per run beside it
//   Indexing/TypographicUtf8  10 MB of UTF-8 prose with typographic quotes, apostrophes,
//                             dashes, ellipses and no-break spaces, a fifth of its words
//                             accented, Cyrillic or kana; default settings
//   Indexing/TypographicUtf16 the same text as UTF-16 (little-endian, with its byte-order
//                             mark), 20 MB
//   Indexing/PeakMemory100MB  peak resident memory of a child process that indexes a
//                             100 MB corpus, beside its peak at the start and after
//                             filling the dictionary from a 10 MB corpus
//
// The corpora are generated once per run in a temporary folder.

#include "brown_like_corpus.h"
#include "cpu_seconds.h"

#include "core/indexing/corpus_indexer.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Sentences of word/TAG tokens drawn from a Zipf-like vocabulary of 40,000 words, each
// with one usual tag and a quarter of them with a second one, with paragraph
// indents and section headings now and then.
class TaggedCorpus {
public:
    explicit TaggedCorpus(quint32 seed) : FRandom(seed)
    {
        for (int i = 0; i < 40000; ++i) {
            QByteArray word;
            const int length = 2 + FRandom.bounded(9);
            for (int k = 0; k < length; ++k)
                word += char('a' + FRandom.bounded(26));
            FWords.push_back(word);
        }
        for (int i = 0; i < 60; ++i)
            FTags.push_back("T" + QByteArray::number(i));
        double total = 0;
        for (size_t rank = 1; rank <= FWords.size(); ++rank)
            FCumulative.push_back(total += 1.0 / double(rank));
    }

    QByteArray generate(qint64 bytes)
    {
        QByteArray text;
        text.reserve(bytes + 512);
        int sentence = 0;
        while (text.size() < bytes) {
            const int tokens = 5 + FRandom.bounded(20);
            for (int t = 0; t < tokens; ++t) {
                const size_t word = nextWord();
                text += FWords[word];
                text += '/';
                text += FTags[tagOf(word)];
                text += ' ';
            }
            text += ". ";
            if (++sentence % 8 == 0)
                text += "\n  ";
            if (sentence % 400 == 0)
                text += "<Sec>\n";
        }
        return text;
    }

private:
    size_t nextWord()
    {
        const double target = FRandom.generateDouble() * FCumulative.back();
        const auto at = std::lower_bound(FCumulative.begin(), FCumulative.end(), target);
        return size_t(at - FCumulative.begin());
    }

    // Most words carry one tag, some a second one now and then.
    size_t tagOf(size_t word)
    {
        const bool alternative = word % 4 == 0 && FRandom.bounded(5) == 0;
        return (alternative ? word * 7 + 3 : word) % FTags.size();
    }

    QRandomGenerator FRandom;
    std::vector<QByteArray> FWords;
    std::vector<QByteArray> FTags;
    std::vector<double> FCumulative;
};

// Prose as a modern UTF-8 book has it: “quoted” speech, don’t, dashes — and ellipses…,
// no-break spaces before some punctuation, and words of other scripts among the English.
QByteArray typographicText(qint64 bytes)
{
    static const char *const words[] = {"the", "of", "and", "to", "in", "said", "she", "know", "really",
                                        "house", "garden", "evening", "caf\xC3\xA9", "na\xC3\xAFve",
                                        "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE",
                                        "\xE3\x81\x93\xE3\x81\xA8\xE3\x81\xB0", "Stra\xC3\x9F" "e"};
    static const char *const joints[] = {" ", " ", " ", " ", " ", ", ", " \xE2\x80\x94 ", "\xE2\x80\xA6 ",
                                         "\xE2\x80\x9D ", " \xE2\x80\x9C", "\xE2\x80\x99", "\xC2\xA0", ". "};
    QRandomGenerator random(7);
    QByteArray text;
    text.reserve(bytes + 64);
    while (text.size() < bytes) {
        text += words[random.bounded(int(std::size(words)))];
        text += joints[random.bounded(int(std::size(joints)))];
    }
    return text;
}

QTemporaryDir &benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QString writeCorpus(const QString &name, qint64 bytes)
{
    const QString path = benchFolder().path() + QLatin1Char('/') + name;
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    TaggedCorpus corpus(42);
    file.write(corpus.generate(bytes));
    return path;
}

QString writeTypographicCorpus()
{
    const QString path = benchFolder().path() + QStringLiteral("/typographic10mb.txt");
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(typographicText(10 * 1000 * 1000));
    return path;
}

QString writeTypographicUtf16Corpus()
{
    const QString path = benchFolder().path() + QStringLiteral("/typographic10mb-utf16.txt");
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        const QString text = QString::fromUtf8(typographicText(10 * 1000 * 1000));
        file.write("\xFF\xFE", 2);
        file.write(reinterpret_cast<const char *>(text.utf16()), text.size() * qint64(sizeof(char16_t)));
    }
    return path;
}

void useEmbeddedLayout()
{
    TAppSettings &settings = appSettings();
    settings.SetDefaults();
    settings.psOutsideOfWord = false;
    settings.psEmbeddedInWord = true;
    settings.psDelimeter = QStringLiteral("/");
}

void useDefaults()
{
    appSettings().SetDefaults();
}

void indexCorpus(benchmark::State &state, void (*configure)(), bool coldDictionary)
{
    configure();
    const QString path = writeCorpus(QStringLiteral("tagged10mb.txt"), 10 * 1000 * 1000);
    const qint64 size = QFile(path).size();
    qint64 items = 0;
    for (auto _ : state) {
        if (coldDictionary) {
            state.PauseTiming();
            indexDictionary().ClearItems();
            state.ResumeTiming();
        }
        TIndexedFile file;
        file.SetFileName(path);
        items = file.IndexedItemsCount() + 1;
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["items"] = double(items);
    state.counters["dictionary"] = indexDictionary().ItemsCount();
}

void BM_IndexingEmbeddedLayout(benchmark::State &state) { indexCorpus(state, useEmbeddedLayout, false); }

void indexTypographic(benchmark::State &state, const QString &path)
{
    useDefaults();
    qint64 items = 0;
    for (auto _ : state) {
        TIndexedFile file;
        file.SetFileName(path);
        items = file.IndexedItemsCount() + 1;
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["items"] = double(items);
}
void BM_IndexingTypographicUtf8(benchmark::State &state) { indexTypographic(state, writeTypographicCorpus()); }
void BM_IndexingTypographicUtf16(benchmark::State &state) { indexTypographic(state, writeTypographicUtf16Corpus()); }
void BM_IndexingDefaults(benchmark::State &state) { indexCorpus(state, useDefaults, false); }
void BM_IndexingEmbeddedLayoutCold(benchmark::State &state) { indexCorpus(state, useEmbeddedLayout, true); }
void BM_IndexingDefaultsCold(benchmark::State &state) { indexCorpus(state, useDefaults, true); }

void BM_IndexingBrownLike10MB(benchmark::State &state)
{
    useDefaults();
    const QStringList &paths = BrownLikeCorpus::files(1);
    for (auto _ : state) {
        std::vector<std::unique_ptr<TIndexedFile>> corpus;
        for (const QString &path : paths) {
            corpus.push_back(std::make_unique<TIndexedFile>());
            corpus.back()->SetFileName(path);
        }
    }
    state.SetBytesProcessed(state.iterations() * BrownLikeCorpus::totalBytes(paths));
}

void BM_IndexingBrownLikeThreads(benchmark::State &state)
{
    useDefaults();
    const QStringList &paths = BrownLikeCorpus::files(1);
    TCorpusIndexingOptions options;
    options.Threads = int(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TIndexedFile>> corpus;
        std::vector<TIndexedFile *> files;
        for (const QString &path : paths) {
            corpus.push_back(std::make_unique<TIndexedFile>());
            corpus.back()->AdoptFileName(path);
            files.push_back(corpus.back().get());
        }
        const double before = cpuSeconds(RUSAGE_SELF);
        IndexCorpusFiles(files, options);
        cpu += cpuSeconds(RUSAGE_SELF) - before;
        state.PauseTiming();
        corpus.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * BrownLikeCorpus::totalBytes(paths));
    state.counters["cpu_s_per_run"] = cpu / double(state.iterations());
}

double peakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Peak resident memory of one process, at three moments.
struct MemoryPeaks {
    double atStart = 0;
    double afterDictionary = 0;
    double afterLargeFile = 0;
};

// In a child process, so that the peaks belong to this indexing alone: note the peak
// at the start, fill the dictionary from a small corpus of the same vocabulary, note
// the peak, index the large corpus, note the peak. The child reports through a pipe.
void BM_IndexingPeakMemory100MB(benchmark::State &state)
{
    useDefaults();
    const QString small = writeCorpus(QStringLiteral("tagged10mb.txt"), 10 * 1000 * 1000);
    const QString large = writeCorpus(QStringLiteral("tagged100mb.txt"), 100 * 1000 * 1000);
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            MemoryPeaks peaks;
            peaks.atStart = peakResidentMB();
            {
                TIndexedFile warmUp;
                warmUp.SetFileName(small);
            }
            peaks.afterDictionary = peakResidentMB();
            TIndexedFile file;
            file.SetFileName(large);
            peaks.afterLargeFile = peakResidentMB();
            const bool written = write(channel[1], &peaks, sizeof peaks) == ssize_t(sizeof peaks);
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        MemoryPeaks peaks;
        const bool received = read(channel[0], &peaks, sizeof peaks) == ssize_t(sizeof peaks);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the indexing child failed");
            return;
        }
        state.counters["peak_at_start_MB"] = peaks.atStart;
        state.counters["peak_after_dictionary_MB"] = peaks.afterDictionary;
        state.counters["peak_indexing_100MB_MB"] = peaks.afterLargeFile;
        state.counters["growth_MB"] = peaks.afterLargeFile - peaks.afterDictionary;
    }
}

} // namespace

BENCHMARK(BM_IndexingEmbeddedLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingTypographicUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingTypographicUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingEmbeddedLayoutCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingDefaultsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingBrownLike10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingBrownLikeThreads)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexingPeakMemory100MB)->Unit(benchmark::kMillisecond)->Iterations(1);
