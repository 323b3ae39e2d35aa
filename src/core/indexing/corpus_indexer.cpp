#include "core/indexing/corpus_indexer.h"

#include "core/common/core_threads.h"
#include "core/common/progress.h"
#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/indexing_turn.h"

#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A worker's parse cannot take its turn any more: the run ended before it.
struct ParseAbandoned {};

// The bar of one file's parse, kept for the calling thread to show.
class RelayedProgress : public ProgressSink {
public:
    void setTextRange(double, double max) override { FMax.store(max, std::memory_order_relaxed); }
    void setTextValue(double value) override { FValue.store(value, std::memory_order_relaxed); }
    double textMax() const override { return FMax.load(std::memory_order_relaxed); }
    double value() const { return FValue.load(std::memory_order_relaxed); }

private:
    std::atomic<double> FMax{0};
    std::atomic<double> FValue{0};
};

class SideBySideRun {
public:
    SideBySideRun(const std::vector<TIndexedFile *> &files, const TCorpusIndexingOptions &options)
        : FFiles(files), FOptions(options), FSlots(files.size()), FStops(files.size()), FProgress(files.size())
    {
        FResult.Errors.resize(files.size());
    }

    TCorpusIndexing run()
    {
        const int threads = std::min<int>(FOptions.Threads, int(FFiles.size()));
        std::vector<std::thread> workers;
        for (int i = 0; i < threads; ++i)
            workers.emplace_back([this] { work(); });
        try {
            superviseUntilDone();
        } catch (...) {
            // The workers must end before the run (and the files) go.
            {
                const std::lock_guard lock(FMutex);
                halt();
                FChanged.notify_all();
            }
            finish(workers);
            throw;
        }
        finish(workers);
        return std::move(FResult);
    }

private:
    void finish(std::vector<std::thread> &workers)
    {
        for (std::thread &worker : workers)
            worker.join();
        for (size_t k = size_t(FResult.Handled); k < FFiles.size(); ++k)
            if (FSlots[k].started)
                FFiles[k]->dropParse();
    }

    struct Slot {
        bool started = false;
        bool parsed = false;
        std::exception_ptr error;
    };
    static constexpr size_t kNone = size_t(-1);

    class Turn : public IndexingTurn {
    public:
        Turn(SideBySideRun &run, size_t file) : FRun(run), FFile(file) {}
        void waitForTurn() override { FRun.waitForTurnOf(FFile); }
        bool turnHasCome() override { return FRun.turnHasComeFor(FFile); }

    private:
        SideBySideRun &FRun;
        size_t FFile;
    };

    void work()
    {
        for (;;) {
            size_t file = 0;
            {
                std::unique_lock lock(FMutex);
                // Parsed files wait in memory for their commit: only a few may run ahead.
                FChanged.wait(lock, [&] { return !mayStartMore() || mayStartAnother(); });
                if (!mayStartMore())
                    return;
                file = FOptions.ReverseStartForTests ? FFiles.size() - 1 - FStarted : FStarted;
                ++FStarted;
                FSlots[file].started = true;
                FChanged.notify_all();  // the calling thread announces it
            }
            parse(file);
        }
    }

    // A file's share of the budget, or a whole window where the share is smaller: the
    // window is there anyway. A budget below a window is a test's.
    int heldItemsPerFile() const
    {
        const int budget = FOptions.HeldItemsBudget;
        const int share = std::max(budget / int(filesAhead()), std::min(kIndexWindowItems, budget));
        return std::min(share, IndexStore::kMaxHeldItems);
    }
    size_t filesAhead() const { return 2 * size_t(FOptions.Threads); }

    bool mayStartMore() const { return !FHalted && FCancelledAt == kNone && FStarted < FFiles.size(); }
    bool mayStartAnother() const
    {
        return FOptions.ReverseStartForTests || FStarted - FNextToCommit < filesAhead();
    }

    void parse(size_t file)
    {
        // Each file has its own stop flag: Cancel stops the file it cuts and those after
        // it, while the files before it run to their end.
        const IndexingStopFlagScope stopFlag(FStops[file]);
        Turn turn(*this, file);
        std::exception_ptr error;
        try {
            FFiles[file]->parseSideBySide(turn, &FProgress[file], heldItemsPerFile());
        } catch (const ParseAbandoned &) {
            // Dropped with the others after the end.
        } catch (...) {
            error = std::current_exception();
        }
        std::unique_lock lock(FMutex);
        Slot &slot = FSlots[file];
        slot.parsed = true;
        slot.error = error;
        commitInOrder(lock);
    }

    // Commits every parsed file from the first uncommitted one on, one at a time, as
    // far as the files have been announced. Whoever finds the next file ready does it;
    // a second caller leaves it to the first.
    void commitInOrder(std::unique_lock<std::mutex> &lock)
    {
        if (FCommitting)
            return;
        FCommitting = true;
        while (!FHalted && FNextToCommit < FAnnounced && FSlots[FNextToCommit].parsed) {
            const size_t file = FNextToCommit;
            const bool cancelled = file == FCancelledAt;
            lock.unlock();
            const bool endsRun = commit(file, cancelled);
            lock.lock();
            ++FNextToCommit;
            FResult.Handled = int(FNextToCommit);
            if (endsRun)
                halt();
            FChanged.notify_all();
        }
        FCommitting = false;
        FChanged.notify_all();
    }

    // Returns whether the run ends with this file.
    bool commit(size_t file, bool cancelled)
    {
        Slot &slot = FSlots[file];
        if (slot.error) {
            FFiles[file]->failParse();
            FResult.Errors[file] = slot.error;
            return FOptions.StopAtFirstError || cancelled;
        }
        try {
            FFiles[file]->commitParse();
        } catch (...) {
            FResult.Errors[file] = std::current_exception();
            return FOptions.StopAtFirstError || cancelled;
        }
        FResult.Cancelled = cancelled;
        return cancelled;
    }

    // Called with the lock held: the files after the last one committed go no further.
    void halt()
    {
        FHalted = true;
        stopFrom(FNextToCommit);
    }

    void stopFrom(size_t file)
    {
        for (size_t k = file; k < FFiles.size(); ++k)
            FStops[k].store(true);
    }

    // Cancel seen while `shown` was announced: that file is cut (or the first one not
    // yet committed, when it is already done) and no file after it is committed. When
    // that file has not started, Cancel came between files and nothing is cut.
    void cancelAt(size_t shown)
    {
        const size_t cut = std::max(shown, FNextToCommit);
        if (cut >= FFiles.size() || !FSlots[cut].started) {
            halt();
            return;
        }
        FCancelledAt = cut;
        FAnnounced = std::max(FAnnounced, cut + 1);
        stopFrom(cut);
    }

    void waitForTurnOf(size_t file)
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return FHalted || FNextToCommit == file; });
        if (FHalted)
            throw ParseAbandoned{};
    }

    bool turnHasComeFor(size_t file)
    {
        const std::lock_guard lock(FMutex);
        return !FHalted && FNextToCommit == file;
    }

    bool done() const { return (FHalted || FNextToCommit == FFiles.size()) && !FCommitting; }

    // Files are announced as they start, and committed only once announced and events
    // have run since, so that Cancel pressed while a file is announced cuts that file.
    void superviseUntilDone()
    {
        std::unique_lock lock(FMutex);
        while (!done()) {
            const bool announce = FAnnounced < FStarted && FCancelledAt == kNone;
            const size_t shown = announce ? FAnnounced : (FAnnounced == 0 ? 0 : FAnnounced - 1);
            const size_t committed = FNextToCommit;
            lock.unlock();
            show(shown, announce, committed);
            if (FOptions.Progress)
                FOptions.Progress->processEvents();
            const bool stop = StopProcessing;
            lock.lock();
            if (announce)
                FAnnounced = shown + 1;
            if (stop && FCancelledAt == kNone && !FHalted)
                cancelAt(shown);
            commitInOrder(lock);
            if (!done() && !(FAnnounced < FStarted && FCancelledAt == kNone))
                FChanged.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    void show(size_t shown, bool announce, size_t committed)
    {
        ProgressSink *progress = FOptions.Progress;
        if (!progress || shown >= FFiles.size())
            return;
        if (announce)
            progress->setText(QStringLiteral("Building index for file ") + fileNameOnly(FFiles[shown]->FileName()));
        progress->setTextRange(0, FProgress[shown].textMax());
        progress->setTextValue(FProgress[shown].value());
        if (FOptions.ShowAll)
            progress->setAllValue(FOptions.AllBase + double(committed));
    }

    const std::vector<TIndexedFile *> &FFiles;
    const TCorpusIndexingOptions &FOptions;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<Slot> FSlots;
    std::vector<std::atomic<bool>> FStops;
    std::vector<RelayedProgress> FProgress;
    size_t FStarted = 0;
    size_t FNextToCommit = 0;
    size_t FAnnounced = 0;          // files 0 .. FAnnounced - 1 have been announced
    size_t FCancelledAt = kNone;    // the file cut by Cancel
    bool FCommitting = false;
    bool FHalted = false;
    TCorpusIndexing FResult;
};

// One file after another on the calling thread, as the desktop always did.
TCorpusIndexing indexOneByOne(const std::vector<TIndexedFile *> &files, const TCorpusIndexingOptions &options)
{
    TCorpusIndexing result;
    result.Errors.resize(files.size());
    for (size_t k = 0; k < files.size() && !StopProcessing; ++k) {
        TIndexedFile &file = *files[k];
        file.ProgressForm = options.Progress;
        try {
            file.ParceIt();
        } catch (...) {
            result.Errors[k] = std::current_exception();
        }
        file.ProgressForm = nullptr;
        result.Handled = int(k + 1);
        result.Cancelled = StopProcessing && !result.Errors[k];
        if (options.Progress && options.ShowAll) {
            options.Progress->setAllValue(options.AllBase + double(k + 1));
            options.Progress->processEvents();
        }
        if (result.Errors[k] && options.StopAtFirstError)
            break;
    }
    return result;
}

} // namespace

int IndexingThreadCount()
{
    // Files are committed one at a time in corpus order, so past a few threads the
    // commits set the pace, while each thread adds its tables and windows.
    constexpr int kMostUseful = 4;
    return std::min(CoreThreadCount(), kMostUseful);
}

TCorpusIndexing IndexCorpusFiles(const std::vector<TIndexedFile *> &files, const TCorpusIndexingOptions &options)
{
    TCorpusIndexingOptions chosen = options;
    if (chosen.Threads <= 0)
        chosen.Threads = IndexingThreadCount();
    if (StopProcessing)
        return TCorpusIndexing{0, false, std::vector<std::exception_ptr>(files.size())};
    const auto tablesGo = qScopeGuard(freeKeptWordTables);
    if (chosen.Threads == 1 || files.size() < 2)
        return indexOneByOne(files, chosen);
    return SideBySideRun(files, chosen).run();
}
