/*
 * Queues scanned words and boundaries in arrival order until the parser decides their fate, or
 * passes them straight on.
 */
#include "core/indexing/xml_held_words.h"

#include "core/indexing/word_text.h"

void XmlHeldWords::release()
{
    FHolding = false;
    for (size_t k = 0; k < FCount; ++k) {
        const Item &item = FItems[k];
        if (item.word)
            FTarget.addWord(item.text, item.pos, item.start, item.end, item.beforeLast);
        else
            FTarget.addBoundary(item.type, item.indexId, item.start);
    }
    FCount = 0;
}

void XmlHeldWords::drop()
{
    FHolding = false;
    FCount = 0;
}

XmlHeldWords::Item &XmlHeldWords::nextItem()
{
    // Slots are reused and keep old values, so a caller must set what release() reads for its kind
    // of item.
    if (FCount == FItems.size())
        FItems.emplace_back();
    return FItems[FCount++];
}

void XmlHeldWords::addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast)
{
    if (!FHolding) {
        FTarget.addWord(word, pos, start, end, beforeLast);
        return;
    }
    Item &item = nextItem();
    item.word = true;
    assignKeepingStorage(item.text, word);
    assignKeepingStorage(item.pos, pos);
    item.start = start;
    item.end = end;
    item.beforeLast = beforeLast;
    // Releasing also ends the holding, so later words go straight through. Boundaries count
    // towards the limit without testing it, hence ">=".
    if (FCount >= kMaxHeld)
        release();
}

void XmlHeldWords::addBoundary(TIndexItemType type, int indexId, qint64 start)
{
    if (!FHolding) {
        FTarget.addBoundary(type, indexId, start);
        return;
    }
    Item &item = nextItem();
    item.word = false;
    item.type = type;
    item.indexId = indexId;
    item.start = start;
}

int XmlHeldWords::windowItemsCount() const
{
    // Held items count as written, so the number does not depend on holding.
    return FTarget.windowItemsCount() + int(FCount);
}
