#include "core/common/core_threads.h"

#include <QThread>
#include <algorithm>

int CoreThreadCount()
{
    // Honours the process's CPU affinity, unlike std::thread::hardware_concurrency().
    return std::max(1, QThread::idealThreadCount());
}
