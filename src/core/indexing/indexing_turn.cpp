/*
 * Each thread has its own stop flag pointer, null until a scope sets it; nested scopes restore the
 * previous one in reverse order.
 */
#include "core/indexing/indexing_turn.h"

namespace indexing_detail {
thread_local const std::atomic<bool> *stopFlag = nullptr;
}

using indexing_detail::stopFlag;

IndexingStopFlagScope::IndexingStopFlagScope(const std::atomic<bool> &flag) : FPrevious(stopFlag)
{
    stopFlag = &flag;
}

IndexingStopFlagScope::~IndexingStopFlagScope()
{
    stopFlag = FPrevious;
}
