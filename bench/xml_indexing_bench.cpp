// XML corpus indexing speed and memory.
//
//   XmlIndexing/WordElements      10 MB corpus, one element per word with the attributes
//                                 word and pos inside sentence, paragraph and section
//                                 elements (the default XML settings); bytes_per_second
//   XmlIndexing/RunningText       10 MB of running text in paragraph elements, parts of
//                                 speech inside the words ("dog_NN1")
//   XmlIndexing/PeakMemoryGrowth  peak resident memory of a child process indexing a
//                                 10 MB and one indexing a 100 MB corpus of the same
//                                 vocabulary (the reader streams, so they stay alike)
//
// The corpora are generated once per run in a temporary folder.

#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// A fixed vocabulary of made-up words and tags, picked by a small generator of our own
// so every run indexes the same text.
class XmlCorpusGenerator {
public:
    XmlCorpusGenerator()
    {
        for (int i = 0; i < 20000; ++i) {
            QByteArray word;
            const int length = 2 + int(next() % 9);
            for (int k = 0; k < length; ++k)
                word += char('a' + next() % 26);
            FWords.push_back(word);
        }
        for (int i = 0; i < 40; ++i)
            FTags.push_back("T" + QByteArray::number(i));
    }

    QByteArray wordElements(qint64 bytes)
    {
        return generate(bytes, [this](QByteArray &text) {
            const quint32 word = pickWord();
            text += "<word word=\"" + FWords[word] + "\" pos=\"" + tagOf(word) + "\"/>\n";
        }, "<Sentence>\n", "</Sentence>\n");
    }

    QByteArray runningText(qint64 bytes)
    {
        return generate(bytes, [this](QByteArray &text) {
            const quint32 word = pickWord();
            text += FWords[word] + "_" + tagOf(word) + " ";
        }, "", ".\n");
    }

private:
    template <typename AddWord>
    QByteArray generate(qint64 bytes, AddWord addWord, const char *sentenceOpen, const char *sentenceClose)
    {
        QByteArray text;
        text.reserve(bytes + 4096);
        text += "<Text>\n";
        while (text.size() < bytes) {
            text += "<Section>\n";
            for (int p = 0; p < 20; ++p) {
                text += "<Paragraph>\n";
                for (int s = 0; s < 10; ++s) {
                    text += sentenceOpen;
                    for (int w = 0; w < 20; ++w)
                        addWord(text);
                    text += sentenceClose;
                }
                text += "</Paragraph>\n";
            }
            text += "</Section>\n";
        }
        text += "</Text>\n";
        return text;
    }

    quint32 next()
    {
        FState = FState * 1664525u + 1013904223u;
        return FState >> 8;
    }
    quint32 pickWord()
    {
        // Small numbers are picked more often, as frequent words are.
        const quint32 a = next() % quint32(FWords.size());
        const quint32 b = next() % quint32(FWords.size());
        return std::min(a, b);
    }
    // Each word has its usual tag; one time in four it carries a second one.
    const QByteArray &tagOf(quint32 word)
    {
        const quint32 tag = next() % 4 == 0 ? word / 7 : word;
        return FTags[tag % quint32(FTags.size())];
    }

    quint32 FState = 12345;
    std::vector<QByteArray> FWords;
    std::vector<QByteArray> FTags;
};

struct XmlBenchCorpora {
    QTemporaryDir dir;
    QString wordElements;
    QString runningText;

    static XmlBenchCorpora &instance()
    {
        static XmlBenchCorpora corpora;
        return corpora;
    }

    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark corpus %s", qPrintable(path));
        return path;
    }

private:
    XmlBenchCorpora()
    {
        XmlCorpusGenerator generator;
        wordElements = write("words.xml", generator.wordElements(10 << 20));
        runningText = write("text.xml", generator.runningText(10 << 20));
    }
};

void indexRepeatedly(benchmark::State &state, const QString &path)
{
    TIndexedFile file;
    for (auto _ : state) {
        file.SetFileName(path);
        benchmark::DoNotOptimize(file.IndexedItemsCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
    state.counters["items"] = double(file.IndexedItemsCount() + 1);
}

void BM_XmlIndexingWordElements(benchmark::State &state)
{
    appSettings().SetDefaults();
    indexRepeatedly(state, XmlBenchCorpora::instance().wordElements);
}

void BM_XmlIndexingRunningText(benchmark::State &state)
{
    appSettings().SetDefaults();
    appSettings().xmlOwnTagSentence = false;
    appSettings().xmlOwnTagWord = false;
    indexRepeatedly(state, XmlBenchCorpora::instance().runningText);
    appSettings().SetDefaults();
}

// Peak resident memory of a child process that indexes `path`, in megabytes.
double peakMegabytesIndexing(const QString &path)
{
    const pid_t child = fork();
    if (child == 0) {
        TIndexedFile file;
        file.SetFileName(path);
        _exit(file.Parced() ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_XmlIndexingPeakMemoryGrowth(benchmark::State &state)
{
    appSettings().SetDefaults();
    XmlBenchCorpora &corpora = XmlBenchCorpora::instance();
    const QString small = corpora.wordElements;
    // The large corpus is the small one's sections ten times over, written piece by
    // piece so that making it does not raise the peak itself.
    const QString large = corpora.dir.filePath(QStringLiteral("large.xml"));
    {
        QFile in(small);
        QFile out(large);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            qFatal("cannot write the benchmark corpus");
        const QByteArray body = in.readAll();
        const QByteArrayView sections = QByteArrayView(body).sliced(7, body.size() - 7 - 8);
        out.write("<Text>\n");
        for (int i = 0; i < 10; ++i)
            out.write(sections.data(), sections.size());
        out.write("</Text>\n");
    }
    double smallPeak = 0;
    double largePeak = 0;
    for (auto _ : state) {
        smallPeak = peakMegabytesIndexing(small);
        largePeak = peakMegabytesIndexing(large);
    }
    QFile::remove(large);
    state.counters["peak_10MB_MB"] = smallPeak;
    state.counters["peak_100MB_MB"] = largePeak;
    state.counters["peak_growth_MB"] = largePeak - smallPeak;
}

} // namespace

BENCHMARK(BM_XmlIndexingWordElements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlIndexingRunningText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlIndexingPeakMemoryGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);
