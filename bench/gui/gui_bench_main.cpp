// Benchmarks of the desktop windows: real widgets, drawn offscreen. The platform must
// be chosen before the QApplication exists.
#include "../run_benchmarks.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
