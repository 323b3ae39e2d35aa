#include "core/common/ending_signals.h"

#include "core/common/private_folder.h"

#include <csignal>
#include <future>
#include <thread>

#include <pthread.h>

namespace {

sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&set, signal);
    return set;
}

} // namespace

void EndOnSignals()
{
    const sigset_t ending = endingSignals();
    // A write to a closed pipe then fails with EPIPE in the writing thread, which ends
    // the process through EndForClosedPipe(); a SIGPIPE sent to the process comes here.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    // Returns once the thread runs: a process that ends at once (a usage error) ended
    // while the thread was still being set up, and the sanitizer build's leak check
    // took what the set-up held for lost.
    std::promise<void> running;
    std::future<void> started = running.get_future();
    std::thread([ending, running = std::move(running)]() mutable {
        running.set_value();
        int signal = 0;
        while (sigwait(&ending, &signal) != 0) {
        }
        EndProcess(StatusForSignal(signal));
    }).detach();
    started.wait();
}

void EndForClosedPipe() noexcept
{
    EndProcess(StatusForSignal(SIGPIPE));
}
