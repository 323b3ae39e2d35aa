// A concordance of 20,000 matches spread over a generated 8-bit corpus file of about
// 6 MB: loading the context of every match from the file (one open stream, one read
// per match) and sorting the lines by two keys.
//
// Targets on one core (CPU time): loading <= 100 ms; sorting by two keys and back to
// the original order <= 40 ms.

#include "core/results/concordance_document.h"
#include "core/settings/app_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kMatches = 20000;
constexpr int kWords = 1000000;

struct Corpus {
    QTemporaryDir dir;
    QString path;
    TBin bin;
};

Corpus &corpus()
{
    static Corpus instance = [] {
        appSettings().SetDefaults();
        Corpus c;
        c.path = c.dir.filePath(QStringLiteral("corpus.txt"));
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::uniform_int_distribution<int> length(2, 9);
        std::uniform_int_distribution<int> pick(0, kWords / kMatches - 1);
        QByteArray text;
        std::vector<std::pair<qint64, qint64>> words;
        for (int w = 0; w < kWords; ++w) {
            const qint64 begin = text.size() + 1;
            for (int n = length(random); n > 0; --n)
                text += char(letter(random));
            words.emplace_back(begin, text.size());
            text += (w % 12 == 11) ? ".\n" : " ";
        }
        QFile file(c.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        for (int m = 0; m < kMatches; ++m) {
            TMatch match;
            const auto &[begin, end] = words[size_t(m * (kWords / kMatches) + pick(random))];
            match.BeginOffest = begin;
            match.EndOffset = end;
            c.bin.AddMatch(match);
        }
        return c;
    }();
    return instance;
}

void BM_LoadMatchesText(benchmark::State &state)
{
    Corpus &c = corpus();
    const QString path = c.path;
    for (auto _ : state) {
        TConcordanceDocument document([path](int) { return path; });
        document.GetInfoFromBin(c.bin);
        benchmark::DoNotOptimize(document.LineText(0));
    }
}
BENCHMARK(BM_LoadMatchesText)->Unit(benchmark::kMillisecond);

void BM_SortTwoKeys(benchmark::State &state)
{
    Corpus &c = corpus();
    const QString path = c.path;
    TConcordanceDocument document([path](int) { return path; });
    document.GetInfoFromBin(c.bin);
    for (auto _ : state) {
        document.Sort(csk1stLeft, csk1stRight);
        document.Sort(cskOriginal, cskNone);
    }
}
BENCHMARK(BM_SortTwoKeys)->Unit(benchmark::kMillisecond);

}  // namespace
