// The benchmarks of the core.
#include "run_benchmarks.h"

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
