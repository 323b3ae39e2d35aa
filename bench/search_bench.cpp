// Search over the index of a generated tagged corpus of about 1.2 million words
// (plain text, part-of-speech tags after the words as "<w TAG>", default settings):
// a frequent word, a two-word phrase and a regular expression over words.
//
// Targets on one core: frequent word <= 30 ms, phrase <= 40 ms, regular expression
// <= 60 ms plus one expression search per distinct dictionary entry. The frequent word
// also without the all-words baseline, and with position bins, shows what counting the
// baseline costs the walk.

#include "core/common/progress.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"

#include <sys/resource.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int CorpusWords = 1200000;
constexpr int VocabularySize = 40000;

const char *const FrequentWords[] = {"the", "of", "and", "to", "a", "in", "is", "that", "for", "it"};
const char *const Syllables[] = {"ka", "ro", "mi", "sen", "tu", "bel", "or", "an", "dis", "pre",
                                 "lo", "ve", "ing", "ed", "ter", "na", "qui", "el", "sto", "ra"};
const char *const Tags[] = {"NN", "NNS", "VB", "VBD", "VBG", "JJ", "RB", "IN", "DT", "CC", "PRP", "MD"};

QStringList makeVocabulary(std::mt19937 &random)
{
    QStringList words;
    for (const char *word : FrequentWords)
        words.append(QString::fromLatin1(word));
    std::uniform_int_distribution<int> syllable(0, int(std::size(Syllables)) - 1);
    std::uniform_int_distribution<int> length(1, 4);
    while (words.size() < VocabularySize) {
        QString word;
        for (int n = length(random); n > 0; --n)
            word += QString::fromLatin1(Syllables[syllable(random)]);
        words.append(word);  // a repeated form only merges two ranks
    }
    return words;
}

// Zipf-like frequencies: the word of rank r is drawn with weight 1 / r.
QByteArray generateCorpus()
{
    std::mt19937 random(42);
    const QStringList vocabulary = makeVocabulary(random);
    std::vector<double> weights;
    for (int rank = 1; rank <= VocabularySize; ++rank)
        weights.push_back(1.0 / rank);
    std::discrete_distribution<int> wordOf(weights.begin(), weights.end());
    std::uniform_int_distribution<int> sentenceLength(5, 20);
    std::uniform_int_distribution<int> paragraphLength(2, 6);
    std::uniform_int_distribution<int> percent(0, 99);
    QByteArray text;
    text.reserve(16 << 20);
    int words = 0;
    int paragraphs = 0;
    while (words < CorpusWords) {
        if (paragraphs % 50 == 49)
            text += "<Sec>\n  ";
        for (int s = paragraphLength(random); s > 0; --s) {
            for (int w = sentenceLength(random); w > 0; --w, ++words) {
                const int index = wordOf(random);
                const int tag = (index + (percent(random) < 20 ? 1 : 0)) % int(std::size(Tags));
                text += vocabulary.at(index).toLatin1();
                text += "<w ";
                text += Tags[tag];
                text += w > 1 ? "> " : ">. ";
            }
        }
        text += "\n  ";
        ++paragraphs;
    }
    return text;
}

struct Corpus {
    QTemporaryDir folder;
    std::unique_ptr<TIndexedFile> file;
    qint64 bytes = 0;
};

// Made once per run; it goes at the program's normal end, with its files.
Corpus &corpus()
{
    static const std::unique_ptr<Corpus> instance = [] {
        appSettings().SetDefaults();
        auto c = std::make_unique<Corpus>();
        const QString path = c->folder.filePath(QStringLiteral("corpus.txt"));
        const QByteArray text = generateCorpus();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            std::abort();
        out.close();
        c->bytes = text.size();
        c->file = std::make_unique<TIndexedFile>();
        c->file->SetFileName(path);
        return c;
    }();
    return *instance;
}

long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void runSearch(benchmark::State &state, int syntax, const QString &pattern, bool countBaseline = true,
               int binType = 1)
{
    Corpus &c = corpus();
    appSettings().SetDefaults();
    appSettings().swSyntax = syntax;
    appSettings().SentType = appSettings().ParaType = appSettings().SectType = appSettings().TextType = binType;
    int matches = 0;
    int words = 0;
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        StopProcessing = false;
        TSearchEngine engine;
        engine.Files = {c.file.get()};
        engine.Pattern = pattern;
        engine.CountBaseline = countBaseline;
        engine.Search();
        matches = engine.BinSets.front().bsText->TotalMatches;
        words = engine.BinSets.front().bsText->TotalWords;
        benchmark::DoNotOptimize(matches);
    }
    // Fresh memory for the results is paid in page faults, which some virtual machines
    // make very expensive; the count shows how much of the time they can explain.
    state.counters["faults"] = double(minorPageFaults() - faultsBefore) / double(state.iterations());
    state.counters["matches"] = matches;
    state.counters["words"] = words;
    state.counters["items"] = double(c.file->IndexedItemsCount() + 1);
    state.counters["MB"] = double(c.bytes) / (1 << 20);
    state.counters["entries"] = indexDictionary().ItemsCount();
}

void BM_SearchFrequentWord(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("the"));
}

void BM_SearchFrequentWordWithoutBaseline(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("the"), false);
}

// Bins "1 2 Other 1# #" in every distribution.
void BM_SearchFrequentWordPositionBins(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("the"), true, 2);
}

void BM_SearchFrequentWordPositionBinsWithoutBaseline(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("the"), false, 2);
}

void BM_SearchLessFrequentWord(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("it"));
}

void BM_SearchTwoWordPhrase(benchmark::State &state)
{
    runSearch(state, 1, QStringLiteral("of the"));
}

void BM_SearchRegexOverWords(benchmark::State &state)
{
    runSearch(state, 2, QStringLiteral("^pre.*ing$"));
}

// The part of the regular-expression search that grows with the dictionary: one
// expression search per distinct entry.
void BM_PrepareRegexOverDictionary(benchmark::State &state)
{
    corpus();
    appSettings().SetDefaults();
    appSettings().swSyntax = 2;
    SearchPattern pattern;
    pattern.ParcePattern(QStringLiteral("^pre.*ing$"));
    for (auto _ : state) {
        pattern.PrepareDictionary(indexDictionary());
        benchmark::DoNotOptimize(pattern.Fills(0, 0));
        pattern.UnPrepareDictionary();
    }
    state.counters["entries"] = indexDictionary().ItemsCount();
    state.counters["seconds_per_entry"] = benchmark::Counter(
        indexDictionary().ItemsCount(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_PrepareRegexOverDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFrequentWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFrequentWordWithoutBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFrequentWordPositionBins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFrequentWordPositionBinsWithoutBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLessFrequentWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoWordPhrase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRegexOverWords)->Unit(benchmark::kMillisecond);
