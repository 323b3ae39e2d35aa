// The indexer tests the section pattern at every character of its 10,240-character
// buffer; this measures that walk per character.
#include "core/settings/app_settings.h"
#include "core/settings/wildcard_matcher.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int BufferLength = 10240;

// Running prose with a section heading and some markup now and then.
QString corpusBuffer()
{
    const QString paragraph = QStringLiteral(
        "<Sec> Chapter 7\r\n  The <i>river</i> ran slowly past the mill, and nobody in the village "
        "said a word about it. Sections, sentences and secrets were all the same to them.\r\n");
    QString buffer;
    while (buffer.size() < BufferLength)
        buffer += paragraph;
    buffer.truncate(BufferLength);
    return buffer;
}

void matchEveryPosition(benchmark::State &state, const QString &pattern)
{
    appSettings().SetDefaults();
    const QString buffer = corpusBuffer();
    const WildcardMatcher matcher(pattern);
    for (auto _ : state) {
        int found = 0;
        for (int position = 1; position <= buffer.size(); ++position)
            found += matcher.matchAt(buffer, position) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["per_char"] = benchmark::Counter(double(buffer.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WildcardSectionMarker(benchmark::State &state)
{
    matchEveryPosition(state, QStringLiteral("<Sec>"));
}
BENCHMARK(BM_WildcardSectionMarker);

void BM_WildcardSectionHeading(benchmark::State &state)
{
    matchEveryPosition(state, QStringLiteral("chapter ?*\r"));
}
BENCHMARK(BM_WildcardSectionHeading);

} // namespace
