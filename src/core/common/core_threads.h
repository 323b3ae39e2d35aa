#pragma once
// How many threads long work (indexing, searching) spreads over when none are named:
// one per core this process may run on. The machine's core count would oversubscribe
// a process confined to a few cores (taskset, a container's cpuset), and every thread
// beyond the cores only adds memory and contention.

int CoreThreadCount();
