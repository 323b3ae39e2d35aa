// The desktop windows' benchmarks draw offscreen, with the allocator tuned as in the
// programs. The platform must be chosen before the QApplication exists.
#include "core/common/memory_reuse.h"
#include "run_benchmarks.h"

#include <QApplication>

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
