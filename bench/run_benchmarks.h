#pragma once
// The body of every benchmark program's main(): runs the benchmarks the command line
// selects, with the allocator tuned as in the programs.
#include "core/common/memory_reuse.h"

#include <benchmark/benchmark.h>

inline int runBenchmarks(int &argc, char **argv)
{
    keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
