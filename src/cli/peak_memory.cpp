/*
 * Reads the peak from getrusage and scales it in 64-bit arithmetic.
 */
#include "peak_memory.h"

#include <sys/resource.h>

qint64 peakMemoryBytes()
{
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return qint64(usage.ru_maxrss) * 1024;   // Linux reports kibibytes
}
