#pragma once
// Searches build and free tens of megabytes of match records at a time. By default
// the C library hands blocks that large straight back to the system, so every search
// pays again for fresh, zeroed pages (thousands of page faults for a frequent word).
// Keeping freed memory in the process lets the next search reuse it.

// Call once at start-up, before the first large allocation. Does nothing where the C
// library offers no such tuning.
void keepFreedMemoryForReuse();
