#pragma once
// CPU seconds, user and system: of this process, every thread (RUSAGE_SELF), or of
// the child processes that have ended (RUSAGE_CHILDREN).

#include <sys/resource.h>

inline double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
