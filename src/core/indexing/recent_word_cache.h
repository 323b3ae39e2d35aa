#pragma once
// RecentWordCache: remembers, for one parse, the word numbers of recently indexed
// words by their text as it stands in the scanned buffer (before decoding and case
// folding). Word frequencies are skewed, so most words of a text are found here in
// one cache line, without decoding, folding or a dictionary look-up.
//
// The mapping from scanned text to word number holds for the whole parse: the
// encoding and the case setting do not change during it, and dictionary entries are
// never changed or removed. Short pairs only (at most kMaxChars characters).

#include <QStringView>
#include <QtGlobal>
#include <vector>

class RecentWordCache {
public:
    static constexpr int kMaxChars = 26;

    // Sized for a text of `textLength` characters: from 256 entries up to 16,384
    // (one megabyte), so that a small file costs little to set up.
    explicit RecentWordCache(qint64 textLength);

    // The word number cached for (word, pos), or -1. `hash` receives the pair's
    // hash for a following store().
    int find(QStringView word, QStringView pos, quint32 &hash) const;
    void store(QStringView word, QStringView pos, quint32 hash, int number);

private:
    struct Entry {
        quint32 hash = 0;
        qint32 number = -1;
        quint8 wordLength = 0;
        quint8 posLength = 0;
        char16_t text[kMaxChars] = {};
    };
    static_assert(sizeof(Entry) == 64, "one cache line per entry");

    std::vector<Entry> FEntries;
    size_t FMask = 0;
};
