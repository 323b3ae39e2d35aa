#pragma once
// The most memory this process has held at once (its peak resident set), in bytes;
// 0 when the system does not tell.

#include <QtGlobal>

qint64 peakMemoryBytes();
