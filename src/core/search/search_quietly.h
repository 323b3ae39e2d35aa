#pragma once
// Progress reports of a search: a failing progress display must never end a search.

#include "core/common/progress.h"

template <typename Report>
void quietly(ProgressSink *sink, Report report)
{
    if (!sink)
        return;
    try {
        report(*sink);
    } catch (...) {
    }
}
