// A distribution window over 1,000 explicit position bins (up to 60 matches each, with
// the words of the searched units as a search counts them): opening it and drawing it
// for the first time, as after a search, also with the expected counts shown; and
// saving its histogram as the 1200 x 900 bitmap.
//
// Target: opening and drawing in under a second (wall time, one core).

#include "core/results/results_document.h"
#include "core/shell/session.h"
#include "gui/results/frm_results.h"
#include "gui/results/result_windows.h"
#include "gui/results/results_output.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kBins = 1000;

const TBinSet &thousandBins()
{
    static const TBinSet binSet = [] {
        TBinSet set;
        QStringList positions;
        for (int i = 1; i <= kBins; ++i)
            positions.append(QString::number(i));
        set.PrepareBinsFromString(positions.join(u' '));
        set.Pattern = QStringLiteral("the");
        std::mt19937 random(11);
        std::uniform_int_distribution<int> count(0, 60);
        std::uniform_int_distribution<int> words(100, 2000);
        for (int i = 0; i < kBins; ++i) {
            for (int m = count(random); m > 0; --m)
                set.GetBin(i).AddMatch(TMatch());
            set.Baseline.binWords.push_back(words(random));
        }
        return set;
    }();
    return binSet;
}

void openAndDraw(benchmark::State &state, bool expectedCounts)
{
    TSession session;
    for (auto _ : state) {
        auto document = TResultsDocument::CreateFromBinSet(thousandBins());
        document->ShowExpectedCounts = expectedCounts;
        QWidget *window = OpenResultsWindow(nullptr, std::move(document));
        window->resize(900, 600);
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenAndDrawDistributionWindow(benchmark::State &state)
{
    openAndDraw(state, false);
}
BENCHMARK(BM_OpenAndDrawDistributionWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndDrawDistributionWindowWithExpectedCounts(benchmark::State &state)
{
    openAndDraw(state, true);
}
BENCHMARK(BM_OpenAndDrawDistributionWindowWithExpectedCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveHistogramBitmap(benchmark::State &state)
{
    const auto document = TResultsDocument::CreateFromBinSet(thousandBins());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("histogram.bmp"));
    for (auto _ : state)
        SaveHistogramImage(*document, path);
}
BENCHMARK(BM_SaveHistogramBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
