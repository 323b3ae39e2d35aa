/*
 * Keeps one entry per slot: the low bits of the hash pick it, and store() overwrites whatever pair
 * was there. Losing a pair only costs another look-up. find() hands its hash to store(), so a miss
 * is not hashed twice.
 */
#include "core/indexing/recent_word_cache.h"

#include "core/indexing/dictionary_key_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

RecentWordCache::RecentWordCache(qint64 textLength)
{
    // A text of 10,000 characters asks for 2,500 entries and gets 4,096: FMask works as a bit mask
    // only when the size is a power of two.
    const auto wanted = static_cast<size_t>(std::clamp<qint64>(textLength / 4, 256, 16384));
    FEntries.resize(std::bit_ceil(wanted));
    FMask = FEntries.size() - 1;
}

int RecentWordCache::find(QStringView word, QStringView pos, quint32 &hash) const
{
    hash = hashWordPair(word, pos);
    const Entry &entry = FEntries[hash & FMask];
    // Both lengths must match, since 'ab' with 'c' and 'a' with 'bc' lie in the entry as the same
    // characters.
    if (entry.number < 0 || entry.hash != hash || entry.wordLength != word.size()
        || entry.posLength != pos.size())
        return -1;
    if (std::memcmp(entry.text, word.utf16(), size_t(word.size()) * sizeof(char16_t)) != 0
        || std::memcmp(entry.text + word.size(), pos.utf16(), size_t(pos.size()) * sizeof(char16_t)) != 0)
        return -1;
    return entry.number;
}

void RecentWordCache::store(QStringView word, QStringView pos, quint32 hash, int number)
{
    // A longer pair would overrun entry.text.
    if (word.size() + pos.size() > kMaxChars)
        return;
    Entry &entry = FEntries[hash & FMask];
    entry.hash = hash;
    entry.number = number;
    entry.wordLength = quint8(word.size());
    entry.posLength = quint8(pos.size());
    std::memcpy(entry.text, word.utf16(), size_t(word.size()) * sizeof(char16_t));
    std::memcpy(entry.text + word.size(), pos.utf16(), size_t(pos.size()) * sizeof(char16_t));
}
