// A concordance window of 100,000 lines over a generated 8-bit corpus file of about
// 30 MB, drawn offscreen: opening it (reading every line's context, filling the list,
// previewing the first line, first paint), scrolling it a page at a time, and sorting
// it by two keys (with the new first line selected and previewed).
//
// Targets (wall time, one core): open < 1 s; one scroll step with its repaint well
// under a frame (16 ms); a sort by two keys < 1 s.

#include "concordance_corpus.h"
#include "core/results/concordance_sort.h"
#include "core/search/file_name_cache.h"
#include "gui/results/frm_concordance.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kLines = 100000;

// The corpus, with its matches naming the file through the file-name cache as a
// search's matches do.
const TBin &corpusBin()
{
    static ConcordanceCorpus corpus(5000000, kLines);
    static const TBin bin = [] {
        TBin named;
        const int file = CacheFileName(corpus.path);
        for (TMatch match : corpus.bin.Matches()) {
            match.FileNameIndex = file;
            named.AddMatch(match);
        }
        return named;
    }();
    return bin;
}

std::unique_ptr<TfrmConcordance> openWindow()
{
    auto window = std::make_unique<TfrmConcordance>(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->GetInfoFromBin(corpusBin());
    window->show();
    // The offscreen platform exposes the window from the event loop; until then a
    // repaint draws nothing.
    QApplication::processEvents();
    window->stgList->viewport()->repaint();
    return window;
}

void BM_OpenConcordanceWindow(benchmark::State &state)
{
    corpusBin();
    for (auto _ : state) {
        std::unique_ptr<TfrmConcordance> window = openWindow();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenConcordanceWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollConcordancePage(benchmark::State &state)
{
    std::unique_ptr<TfrmConcordance> window = openWindow();
    QScrollBar *bar = window->stgList->verticalScrollBar();
    if (!window->windowHandle() || !window->windowHandle()->isExposed())
        state.SkipWithError("the window is not exposed, so nothing would be drawn");
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        window->stgList->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollConcordancePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortConcordanceByTwoKeys(benchmark::State &state)
{
    std::unique_ptr<TfrmConcordance> window = openWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window->Sort(cskOriginal, cskNone);
        state.ResumeTiming();
        window->Sort(csk1stLeft, csk1stRight);
        window->stgList->viewport()->repaint();
    }
}
BENCHMARK(BM_SortConcordanceByTwoKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
