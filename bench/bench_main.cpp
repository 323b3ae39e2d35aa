// The benchmarks run with the allocator tuned as in the programs.
#include "core/common/memory_reuse.h"
#include "run_benchmarks.h"

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse();
    return runBenchmarks(argc, argv);
}
