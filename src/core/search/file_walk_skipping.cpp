// FileWalk: blocks of an index in which no candidate can begin, handled from their
// summaries instead of item by item.

#include "core/search/file_walk.h"

#include "core/indexing/index_record_codec.h"
#include "core/indexing/indexed_file.h"

#include <stdexcept>

namespace {

// A walk that has looked at this many blocks' filters without skipping one reads no
// more summaries: its pattern's first words are everywhere.
constexpr qint64 BlocksTriedBeforeGivingUp = 256;

} // namespace

qint64 FileWalk::prepareSkipping(TIndexedFile &file)
{
    FSummaries.blocks = 0;
    if (!FContext.skipBlocks || file.SummarisedBlocks() == 0)
        return 0;
    if (FBlocksTried >= BlocksTriedBeforeGivingUp && FBlocksSkipped == 0)
        return 0;
    FFirstWords.clear();
    if (!FContext.skipEveryBlock) {
        for (const int word : file.StoredWordNumbers(FContext.firstEntries))
            FFirstWords.push_back(filterBitsOf(word));
    }
    file.ReadBlockSummaries(FSummaries, FContext.skipEveryBlock ? nullptr : &FFirstWords);
    return FSummaries.blocks;
}

bool FileWalk::blockSkippable(qint64 block)
{
    if (FContext.skipEveryBlock || FSummaries.noneHeld)
        return true;
    ++FBlocksTried;
    const std::uint8_t *const filter = FSummaries.filters.data() + block * kBlockFilterBytes;
    for (const FilterBits bits : FFirstWords) {
        if (filterMayHold(filter, bits))
            return false;
    }
    return true;
}

// The units close as the block's boundary items would close them; no word in it can
// begin a candidate, so its words are only counted.
bool FileWalk::skipBlock(qint64 block, qint64 items, WalkProgress &progress)
{
    ++FBlocksSkipped;
    const qint64 from = FSummaries.unitStarts[size_t(block)];
    const qint64 to = FSummaries.unitStarts[size_t(block) + 1];
    const std::span<const std::uint8_t> units(FSummaries.units.data() + from, size_t(to - from));
    const bool sound = forEachBlockUnit(units, [this](const BlockUnit &unit) {
        countWords(unit.words);
        closeUnit(unit.type, unit.nameIndex);
    });
    // The store checked every block's units when it read them.
    if (!sound)
        throw std::logic_error("a block summary does not read");
    const qint64 last = block * kIndexBlockItems + kIndexBlockItems - 1;
    return last < items && progress.reached(last);
}
