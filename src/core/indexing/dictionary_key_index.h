#pragma once
// DictionaryKeyIndex: the word dictionary's hash look-up from a (word, part of
// speech) pair to its entry number. Keys are kept in one character arena beside an
// open-addressing table, so a look-up touches one slot and one run of characters.
// Allocates only when a key is added.

#include <QStringView>
#include <QtGlobal>
#include <cstring>
#include <utility>
#include <vector>

// The hash of a (word, part of speech) pair.
quint32 hashWordPair(QStringView word, QStringView pos);

// Mixes `text` and its length into `hash`, four code units (one 64-bit load) at a
// time; inline, since hash tables that look up every word of a text call it per word.
inline quint64 mixWordText(quint64 hash, QStringView text)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;
    const char16_t *chars = text.utf16();
    qsizetype left = text.size();
    for (; left >= 4; left -= 4, chars += 4) {
        quint64 block;
        std::memcpy(&block, chars, sizeof block);
        hash = (hash ^ block) * kMultiplier;
        hash ^= hash >> 29;
    }
    // Most words end in a tail of one to three units: a loop beats a call to memcpy.
    quint64 tail = 0;
    for (qsizetype i = 0; i < left; ++i)
        tail |= quint64(chars[i]) << (16 * i);
    hash = (hash ^ tail ^ (quint64(text.size()) << 56)) * kMultiplier;
    return hash ^ (hash >> 29);
}

class DictionaryKeyIndex {
public:
    static constexpr int kNone = -1;
    static constexpr int kSeveral = -2;  // the pair was stored for more than one number

    // The number stored for (word, pos), kNone, or kSeveral.
    int find(QStringView word, QStringView pos) const;
    // Stores (word, pos) for entry `number` (numbers come in ascending order, from 0);
    // true when the pair was stored before.
    bool insert(QStringView word, QStringView pos, int number);
    // For tables that never store a pair twice: the number stored for (word, pos), or
    // kNone after storing it for `number`.
    int findOrInsert(QStringView word, QStringView pos, int number);
    void clear();
    // The pair stored for `number` (which insert() was given), as word and part of
    // speech; the views stay valid until the next insert() or clear().
    std::pair<QStringView, QStringView> key(int number) const;

private:
    struct Slot {
        quint32 hash = 0;
        qint32 number = -1;  // -1: free
        quint64 offset = 0;  // of the key in FKeys
    };

    int find(QStringView word, QStringView pos, quint32 hash) const;
    bool keyEquals(quint64 offset, QStringView word, QStringView pos) const;
    std::pair<QStringView, QStringView> keyAt(quint64 offset) const;
    void place(const Slot &slot);
    void store(QStringView word, QStringView pos, quint32 hash, int number);

    std::vector<Slot> FSlots;
    // Per key: word length and part-of-speech length (two 32-bit numbers, as four
    // code units), then the characters of both.
    std::vector<char16_t> FKeys;
    std::vector<bool> FSeveral;  // by entry number
    std::vector<quint64> FOffsets;  // of each number's key in FKeys
    size_t FCount = 0;
};
