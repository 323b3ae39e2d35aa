// Packing and unpacking index blocks (index_record_codec.h), per item.
//
//   IndexRecordCodec/Pack     a window of items in text order packed block by block, as
//                             indexing writes them
//   IndexRecordCodec/Unpack   the same blocks unpacked into a window, as a walk loads it
//
// The items are words of one to twelve characters with a sentence end every fifteen
// words and a new line every ten, word numbers drawn from a Zipf-like vocabulary.

#include "core/indexing/index_record_codec.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <cmath>
#include <vector>

namespace {

std::vector<TIndexItem> textOrderItems(int count)
{
    QRandomGenerator random(7);
    std::vector<TIndexItem> items;
    items.reserve(size_t(count));
    std::int64_t position = 1;
    std::int32_t line = 1;
    for (int n = 0; items.size() < size_t(count); ++n) {
        const auto word = std::int32_t(std::exp(random.generateDouble() * std::log(40000.0)));
        const std::int64_t length = 1 + random.bounded(12);
        items.push_back(TIndexItem{iitWord, {0, 0, 0}, word, position, position + length - 1, line});
        position += length + 1;
        if (n % 15 == 14 && items.size() < size_t(count))
            items.push_back(TIndexItem{iitSentDelimiter, {0, 0, 0}, 0, position - 2, 0, line});
        if (n % 10 == 9)
            ++line;
    }
    return items;
}

struct PackedWindow {
    std::vector<TIndexItem> items = textOrderItems(kIndexWindowItems);
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(size_t(kIndexWindowItems) * kMaxPackedItemBytes);
    std::vector<size_t> blockStarts;

    size_t packAll()
    {
        blockStarts.clear();
        size_t used = 0;
        for (size_t first = 0; first < items.size(); first += kIndexBlockItems) {
            blockStarts.push_back(used);
            used += packIndexBlock({items.data() + first, size_t(kIndexBlockItems)}, bytes.data() + used);
        }
        blockStarts.push_back(used);
        return used;
    }
};

void BM_Pack(benchmark::State &state)
{
    PackedWindow window;
    size_t used = 0;
    for (auto _ : state) {
        used = window.packAll();
        benchmark::DoNotOptimize(window.bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * kIndexWindowItems);
    state.counters["bytes_per_item"] = double(used) / kIndexWindowItems;
}

void BM_Unpack(benchmark::State &state)
{
    PackedWindow window;
    window.packAll();
    std::vector<TIndexItem> into(static_cast<size_t>(kIndexWindowItems));
    for (auto _ : state) {
        for (size_t block = 0; block + 1 < window.blockStarts.size(); ++block) {
            const std::span<const std::uint8_t> bytes(window.bytes.data() + window.blockStarts[block],
                                                      window.blockStarts[block + 1] - window.blockStarts[block]);
            if (!unpackIndexBlock(bytes, {into.data() + block * kIndexBlockItems, size_t(kIndexBlockItems)}))
                state.SkipWithError("a block did not unpack");
        }
        benchmark::DoNotOptimize(into.data());
    }
    state.SetItemsProcessed(state.iterations() * kIndexWindowItems);
}

} // namespace

BENCHMARK(BM_Pack)->Name("IndexRecordCodec/Pack");
BENCHMARK(BM_Unpack)->Name("IndexRecordCodec/Unpack");
