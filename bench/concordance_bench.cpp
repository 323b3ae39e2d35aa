// A concordance of 20,000 matches spread over a generated 8-bit corpus file of about
// 6 MB: loading the context of every match from the file (one open stream, one read
// per match) and sorting the lines by two keys.
//
// Targets on one core (CPU time): loading <= 100 ms; sorting by two keys and back to
// the original order <= 40 ms.

#include "concordance_corpus.h"
#include "core/results/concordance_document.h"

#include <benchmark/benchmark.h>

namespace {

ConcordanceCorpus &corpus()
{
    static ConcordanceCorpus instance(1000000, 20000);
    return instance;
}

void BM_LoadMatchesText(benchmark::State &state)
{
    ConcordanceCorpus &c = corpus();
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
    ConcordanceCorpus &c = corpus();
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
