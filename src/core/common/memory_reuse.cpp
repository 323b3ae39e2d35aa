#include "core/common/memory_reuse.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks up to 64 MB (a bin's match list, a results table) come from the heap
    // rather than from a mapping of their own, and the heap's top is given back only
    // when 128 MB of it lie free. Larger blocks (a whole file read at once) still go
    // straight back to the system.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
