// TSearchEngine: files walked on several threads at once. Each thread walks the next
// file not yet taken, with a FileWalk and a table of its own; the calling thread merges
// the results in corpus order as they come, shows the progress of the first file not
// merged yet, lets events run and watches for Cancel.
//
// Threads take files at most a few ahead of the merge, so results waiting to be merged
// stay few. After Cancel no file is begun; the files are merged in order up to and
// including the first whose walk was cut short, and the results after it are dropped:
// as in a walk through the files one after another, the files before are complete, that
// one is finished where it stood, and none after it is counted.

#include "core/search/search_engine.h"

#include "core/indexing/indexed_file.h"
#include "core/search/file_name_cache.h"
#include "core/search/search_quietly.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// How often the calling thread lets events run while it waits for a result.
constexpr auto EventsEvery = std::chrono::milliseconds(20);

// What the threads share; everything but the atomics under `lock`.
struct SharedWalks {
    explicit SharedWalks(size_t files) : results(files), walker(files, -1), fileNameIndex(files, 0) {}

    std::mutex lock;
    std::condition_variable fileAvailable;  // for the walking threads
    std::condition_variable resultReady;    // for the merging thread
    size_t nextFile = 0;                    // the next file to be taken
    size_t takeBelow = 0;                   // files below this may be taken
    std::vector<std::optional<FileResult>> results;
    std::vector<int> walker;                // which thread walked each file
    std::vector<int> fileNameIndex;         // cached by the merging thread before a file may be taken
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
};

void walkFiles(SharedWalks &shared, Walker &walker, int index, const std::vector<TIndexedFile *> &files)
{
    std::unique_lock lock(shared.lock);
    for (;;) {
        shared.fileAvailable.wait(lock, [&] {
            return shared.stop.load() || shared.nextFile >= files.size() || shared.nextFile < shared.takeBelow;
        });
        if (shared.stop.load() || shared.nextFile >= files.size())
            break;
        const size_t file = shared.nextFile++;
        const int nameIndex = shared.fileNameIndex[file];
        lock.unlock();
        walker.File.store(int(file));
        FileResult result = walker.Walk.walk(*files[file], nameIndex, walker.Progress);
        walker.File.store(-1);
        lock.lock();
        shared.results[file] = std::move(result);
        shared.walker[file] = index;
        shared.resultReady.notify_one();
    }
    --shared.walkersLeft;
    shared.resultReady.notify_one();
}

} // namespace

void TSearchEngine::searchInParallel(const WalkContext &context, int threads)
{
    SharedWalks shared(Files.size());
    const size_t ahead = size_t(2 * threads);
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < threads; ++i)
        walkers.push_back(std::make_unique<Walker>(context, shared.stop));

    // Lets files up to `below` be taken; their names go into the file-name cache first,
    // on this thread, in corpus order.
    auto letTake = [&](size_t below) {
        below = std::min(below, Files.size());
        std::lock_guard guard(shared.lock);
        for (size_t file = shared.takeBelow; file < below; ++file)
            shared.fileNameIndex[file] = CacheIndexedFile(*Files[file]);
        shared.takeBelow = std::max(shared.takeBelow, below);
        shared.fileAvailable.notify_all();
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
                shared.fileAvailable.notify_all();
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
    for (size_t merged = 0; merged < Files.size();) {
        std::optional<FileResult> result;
        int walker = -1;
        bool noMore = false;
        {
            std::unique_lock lock(shared.lock);
            shared.resultReady.wait_for(lock, EventsEvery, [&] {
                return shared.results[merged].has_value() || shared.walkersLeft == 0;
            });
            if (shared.results[merged].has_value()) {
                result = std::move(shared.results[merged]);
                shared.results[merged].reset();
                walker = shared.walker[merged];
            } else {
                noMore = shared.walkersLeft == 0;
            }
        }
        if (result) {
            const bool cutShort = result->stopped;
            mergeFile(*result, walkers[size_t(walker)]->Table);
            ++merged;
            quietly(ProgressForm, [&](ProgressSink &sink) { sink.setAllValue(double(merged)); });
            if (cutShort)
                break;
            letTake(merged + ahead);
            announce(merged);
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
        quietly(ProgressForm, [&](ProgressSink &sink) { sink.processEvents(); });
        if (StopProcessing && !shared.stop.load()) {
            std::lock_guard guard(shared.lock);
            shared.stop.store(true);
            shared.fileAvailable.notify_all();
        }
    }
}
