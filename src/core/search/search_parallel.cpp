// TSearchEngine: files walked on several threads at once. The files are cut into runs
// of consecutive files of about 64K index items (a large file is a run of its own);
// each thread walks the next run not yet taken, with a FileWalk and a table of its own,
// and hands the run's results over at once, so a corpus of small files costs one
// hand-off per run, not per file. The calling thread merges the results in corpus
// order as they come, shows the progress of the first file not merged yet, lets
// events run and watches for Cancel.
//
// Threads take runs at most a few ahead of the merge, so results waiting to be merged
// stay few. After Cancel no file is begun and nothing more is merged: as in a walk
// through the files one after another stopped between two files, the files merged are
// complete and none after them is counted. A walk cut short by Cancel ends its run;
// a file that failed ends its run too, and the merge stops there with its error.

#include "core/search/search_engine.h"

#include "core/indexing/indexed_file.h"
#include "core/search/file_name_cache.h"
#include "core/search/search_quietly.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// How often the calling thread lets events run and names the file it waits for.
constexpr auto EventsEvery = std::chrono::milliseconds(20);
// A run holds files up to about this many index items, and at most so many files.
constexpr qint64 RunItems = 1 << 16;
constexpr size_t RunFiles = 256;

// Where each run begins, and the end of the last.
std::vector<size_t> runStarts(const std::vector<TIndexedFile *> &files)
{
    std::vector<size_t> starts{0};
    qint64 items = 0;
    for (size_t file = 0; file < files.size(); ++file) {
        items += files[file]->IndexedItemsCount() + 1;
        if (items >= RunItems || file + 1 - starts.back() >= RunFiles || file + 1 == files.size()) {
            starts.push_back(file + 1);
            items = 0;
        }
    }
    return starts;
}

// What the threads share; everything but the atomics under `lock`.
struct SharedWalks {
    SharedWalks(size_t files, std::vector<size_t> starts)
        : results(files), walker(files, -1), fileNameIndex(files, 0), runStarts(std::move(starts))
    {
    }

    size_t runs() const { return runStarts.size() - 1; }

    std::mutex lock;
    std::condition_variable runAvailable;   // for the walking threads
    std::condition_variable resultReady;    // for the merging thread
    size_t nextRun = 0;                     // the next run to be taken
    size_t takeBelow = 0;                   // runs below this may be taken
    std::vector<std::optional<FileResult>> results;
    std::vector<int> walker;                // which thread walked each file
    std::vector<int> fileNameIndex;         // cached by the merging thread before a file may be taken
    const std::vector<size_t> runStarts;
    int walkersLeft = 0;
    std::atomic<bool> stop{false};
};

// Tells the merging thread where a walking thread stands.
class ThreadProgress final : public WalkProgress {
public:
    explicit ThreadProgress(const std::atomic<bool> &stop) : FStop(stop) {}

    void fileBegins(qint64 lastItem) override
    {
        LastItem.store(lastItem);
        Position.store(0);
    }
    bool stopped() override { return FStop.load(); }
    bool reached(qint64 position) override
    {
        Position.store(position);
        return FStop.load();
    }

    std::atomic<qint64> LastItem{0};
    std::atomic<qint64> Position{0};

private:
    const std::atomic<bool> &FStop;
};

struct Walker {
    Walker(const WalkContext &context, const std::atomic<bool> &stop)
        : Table(std::make_shared<MatchTable>(MatchTable::Layout::Units)), Walk(context, Table), Progress(stop)
    {
    }
    std::shared_ptr<MatchTable> Table;
    FileWalk Walk;
    ThreadProgress Progress;
    std::atomic<int> File{-1};  // the file being walked, or -1
    // Stand-in groups merged, for Walk to count into again (under the shared lock).
    std::vector<WalkGroup> Merged;
};

// Walks the files of one run; stops after a file that failed or was cut short.
std::deque<FileResult> walkRun(SharedWalks &shared, Walker &walker, size_t run, const std::vector<int> &nameIndex,
                                const std::vector<TIndexedFile *> &files)
{
    std::deque<FileResult> results;  // a result cannot be moved without the chance of a throw
    const size_t first = shared.runStarts[run];
    for (size_t file = first; file < shared.runStarts[run + 1] && !shared.stop.load(); ++file) {
        walker.File.store(int(file));
        results.push_back(walker.Walk.walk(*files[file], nameIndex[file - first], walker.Progress));
        walker.File.store(-1);
        if (results.back().error || results.back().stopped)
            break;
    }
    return results;
}

void walkFiles(SharedWalks &shared, Walker &walker, int index, const std::vector<TIndexedFile *> &files)
{
    std::unique_lock lock(shared.lock);
    std::vector<WalkGroup> merged;
    std::vector<int> nameIndex;
    for (;;) {
        shared.runAvailable.wait(lock, [&] {
            return shared.stop.load() || shared.nextRun >= shared.runs() || shared.nextRun < shared.takeBelow;
        });
        if (shared.stop.load() || shared.nextRun >= shared.runs())
            break;
        const size_t run = shared.nextRun++;
        const size_t first = shared.runStarts[run];
        nameIndex.assign(shared.fileNameIndex.begin() + qsizetype(first),
                         shared.fileNameIndex.begin() + qsizetype(shared.runStarts[run + 1]));
        merged.swap(walker.Merged);
        lock.unlock();
        for (WalkGroup &group : merged)
            walker.Walk.reuseStandIn(std::move(group));
        merged.clear();
        std::deque<FileResult> results = walkRun(shared, walker, run, nameIndex, files);
        lock.lock();
        for (size_t k = 0; k < results.size(); ++k) {
            shared.results[first + k] = std::move(results[k]);
            shared.walker[first + k] = index;
        }
        shared.resultReady.notify_one();
    }
    --shared.walkersLeft;
    shared.resultReady.notify_one();
}

} // namespace

void TSearchEngine::searchInParallel(const WalkContext &context, int threads)
{
    SharedWalks shared(Files.size(), runStarts(Files));
    const size_t ahead = size_t(2 * threads);
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < threads; ++i)
        walkers.push_back(std::make_unique<Walker>(context, shared.stop));

    // Lets runs up to `below` be taken; their files' names go into the file-name cache
    // first, on this thread, in corpus order (only this thread writes the entries of
    // runs not yet let go).
    size_t cachedBelow = 0;
    auto letTake = [&](size_t below) {
        below = std::min(below, shared.runs());
        if (below <= cachedBelow)
            return;
        for (size_t file = shared.runStarts[cachedBelow]; file < shared.runStarts[below]; ++file)
            shared.fileNameIndex[file] = CacheIndexedFile(*Files[file]);
        cachedBelow = below;
        std::lock_guard guard(shared.lock);
        shared.takeBelow = below;
        shared.runAvailable.notify_all();
    };
    letTake(ahead);

    std::vector<std::jthread> running;
    shared.walkersLeft = threads;
    for (int i = 0; i < threads; ++i)
        running.emplace_back(walkFiles, std::ref(shared), std::ref(*walkers[size_t(i)]), i, std::cref(Files));
    // However the merge ends, the threads stop and are joined before the walkers go.
    struct StopWalks {
        SharedWalks &shared;
        std::vector<std::jthread> &running;
        ~StopWalks()
        {
            {
                std::lock_guard guard(shared.lock);
                shared.stop.store(true);
                shared.runAvailable.notify_all();
            }
            running.clear();
        }
    } stopWalks{shared, running};

    auto announce = [&](size_t file) {
        if (file < Files.size())
            quietly(ProgressForm, [&](ProgressSink &sink) {
                sink.setText(QStringLiteral("Searching in file ") + fileNameOnly(Files[file]->FileName()));
            });
    };
    announce(0);
    auto lastEvents = std::chrono::steady_clock::now();
    size_t run = 0;  // the run of the first file not merged
    // Results taken from the shared list, in corpus order, and who walked them.
    std::deque<std::pair<FileResult, int>> ready;
    // Stand-in groups merged, by walker, on their way back.
    std::vector<std::vector<WalkGroup>> spare(walkers.size());
    for (size_t merged = 0; merged < Files.size();) {
        bool noMore = false;
        {
            std::unique_lock lock(shared.lock);
            for (size_t w = 0; w < spare.size(); ++w)
                for (WalkGroup &group : spare[w])
                    walkers[w]->Merged.push_back(std::move(group));
            for (std::vector<WalkGroup> &groups : spare)
                groups.clear();
            shared.resultReady.wait_for(lock, EventsEvery, [&] {
                return shared.results[merged].has_value() || shared.walkersLeft == 0;
            });
            for (size_t file = merged; file < Files.size() && shared.results[file].has_value(); ++file) {
                ready.emplace_back(std::move(*shared.results[file]), shared.walker[file]);
                shared.results[file].reset();
            }
            noMore = ready.empty() && shared.walkersLeft == 0;
        }
        // Cancel is looked for after every file merged, as between two files walked one
        // after another.
        bool stopNow = false;
        for (auto &[result, walker] : ready) {
            const bool cutShort = result.stopped;
            mergeFile(result, walkers[size_t(walker)]->Table);
            if (!result.groups.empty())
                spare[size_t(walker)].push_back(std::move(result.groups.front()));
            ++merged;
            quietly(ProgressForm, [&](ProgressSink &sink) { sink.setAllValue(double(merged)); });
            stopNow = cutShort || StopProcessing;
            if (stopNow)
                break;
        }
        const bool mergedSome = !ready.empty();
        ready.clear();
        if (stopNow) {
            break;
        } else if (mergedSome) {
            while (run + 1 < shared.runStarts.size() && shared.runStarts[run + 1] <= merged)
                ++run;
            letTake(run + ahead);
        } else if (noMore) {
            break;  // stopped before this file was begun
        } else {
            for (const auto &w : walkers) {
                if (w->File.load() == int(merged)) {
                    quietly(ProgressForm, [&](ProgressSink &sink) {
                        sink.setTextRange(0, double(w->Progress.LastItem.load()));
                        sink.setTextValue(double(w->Progress.Position.load()));
                    });
                }
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (!mergedSome || now - lastEvents >= EventsEvery) {
            lastEvents = now;
            if (mergedSome)
                announce(merged);
            quietly(ProgressForm, [&](ProgressSink &sink) { sink.processEvents(); });
        }
        if (StopProcessing)
            break;
    }
}
