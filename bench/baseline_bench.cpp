// The all-words baseline alone, fed as a search feeds it: a text of 1.2 million words in
// sentences of 5 to 20 words, paragraphs of 2 to 6 sentences and sections of 50
// paragraphs, counted into the four distributions. The search benchmarks with and
// without the baseline show the same cost inside the walk.
//
// Target on one core: at most a quarter of the frequent-word search's walk.

#include "core/search/bin_placement.h"
#include "core/search/bin_set.h"
#include "core/statistics/baseline_counter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int TextWords = 1200000;

struct Distribution {
    std::unique_ptr<TBinSet> set;
    std::unique_ptr<BinPlacement> placement;
    BaselineCounter::Target target() const { return {set.get(), placement.get()}; }
};

Distribution makeDistribution(TBinSetKind kind, bool percentage)
{
    Distribution distribution{std::make_unique<TBinSet>(), nullptr};
    distribution.set->Kind = kind;
    if (percentage)
        distribution.set->PreparePercentageBins(3);
    else
        distribution.set->PrepareBinsFromString(QStringLiteral("1 2 Other 1# #"));
    distribution.placement = std::make_unique<BinPlacement>(*distribution.set, true);
    return distribution;
}

// Sentence lengths, paragraph by paragraph.
const std::vector<std::vector<int>> &textParagraphs()
{
    static const std::vector<std::vector<int>> paragraphs = [] {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> sentenceLength(5, 20);
        std::uniform_int_distribution<int> paragraphLength(2, 6);
        std::vector<std::vector<int>> result;
        for (int words = 0; words < TextWords;) {
            std::vector<int> &paragraph = result.emplace_back(size_t(paragraphLength(random)));
            for (int &length : paragraph) {
                length = sentenceLength(random);
                words += length;
            }
        }
        return result;
    }();
    return paragraphs;
}

void countText(benchmark::State &state, bool percentage)
{
    const std::vector<std::vector<int>> &paragraphs = textParagraphs();
    for (auto _ : state) {
        state.PauseTiming();
        BaselineCounter counter;
        counter.startSearch(true);
        Distribution units[] = {makeDistribution(bskSentence, percentage), makeDistribution(bskPargraph, percentage),
                                makeDistribution(bskSection, percentage), makeDistribution(bskText, percentage)};
        for (const Distribution &unit : units)
            counter.prepare(*unit.set);
        counter.startFile();
        state.ResumeTiming();

        for (size_t paragraph = 0; paragraph < paragraphs.size(); ++paragraph) {
            for (const int length : paragraphs[paragraph])
                counter.sentenceClosed(length, true, units[0].target());
            counter.paragraphClosed(units[1].target());
            if (paragraph % 50 == 49)
                counter.sectionClosed(units[2].target());
        }
        counter.sectionClosed(units[2].target());
        counter.textClosed(units[3].target());
        benchmark::DoNotOptimize(units[3].set->Baseline.binWords.data());
    }
    state.counters["words"] = TextWords;
}

void BM_BaselinePercentageBins(benchmark::State &state)
{
    countText(state, true);
}

void BM_BaselinePositionBins(benchmark::State &state)
{
    countText(state, false);
}

} // namespace

BENCHMARK(BM_BaselinePercentageBins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePositionBins)->Unit(benchmark::kMillisecond);
