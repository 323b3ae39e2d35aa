#pragma once
// How the programs end when they are told to stop: SIGINT (Ctrl-C), SIGTERM, SIGHUP
// (the terminal went away) and SIGPIPE (the reader of a pipe went away) remove the
// process's private folders with every temporary file in them (private_folder.h) and
// end it with status 128 + the signal's number, as a shell reports a process ended by
// that signal. A write that fails with EPIPE ends the same way as SIGPIPE.
//
// The signals are blocked in every thread and taken by one thread of their own with
// sigwait(), so the removal runs as ordinary code, not inside a signal handler.

// Blocks the signals and starts the thread that takes them; returns once it runs.
// Call first thing in main(), before any thread is started: threads inherit the
// blocked signals.
void EndOnSignals();

// 128 + signal: the status of a process ended by `signal`.
constexpr int StatusForSignal(int signal)
{
    return 128 + signal;
}

// Ends the process as SIGPIPE does, quietly: for a write that failed with EPIPE.
[[noreturn]] void EndForClosedPipe() noexcept;
