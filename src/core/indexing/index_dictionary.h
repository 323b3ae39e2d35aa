#pragma once
// TIndexDictionary: the program's one word dictionary (indexDictionary()). Each entry
// is a distinct pair of word text and part-of-speech text; its position in the entry
// list is its word number, the IndexID of word items. Entries are never removed or
// reordered while the program runs, so word numbers stay valid until the end.
//
// Texts are compared exactly as given (ordinal on 16-bit code units); callers fold
// the case first when indexing is case-insensitive. Entry order: by sWord, then by
// sPOS. Look-ups go through a hash beside the sorted list; the results are those of
// a binary search over the sorted list.
//
// Single-threaded: only the thread that indexes and searches touches it.

#include "core/indexing/dictionary_key_index.h"

#include <QString>
#include <QStringView>
#include <deque>
#include <vector>

class TDicItem {
public:
    QString sWord;  // word text as indexed
    QString sPOS;   // part of speech as indexed, empty when none
    // Slot for the search: pattern compilation hangs its term list here and takes it
    // away afterwards. The dictionary neither reads nor frees it.
    void *Data = nullptr;
};

class TIndexDictionary {
public:
    TIndexDictionary();
    ~TIndexDictionary() = default;
    TIndexDictionary(const TIndexDictionary &) = delete;
    TIndexDictionary &operator=(const TIndexDictionary &) = delete;

    // Appends a new entry without looking for an existing one; returns its number.
    int AddWord(QStringView AWord, QStringView APOS);
    // The number of the entry (AWord, APOS), added when missing. Allocates nothing
    // when the entry exists. `settled` (when given) is set when that number stays the
    // pair's as long as Revision() does not change: false only for a pair that AddWord
    // stored more than once, which the sorted list decides between.
    int AddWordOnce(QStringView AWord, QStringView APOS, bool *settled = nullptr);
    // The number of the entry (AWord, APOS), or -1.
    int IndexByWord(QStringView AWord, QStringView APOS) const;
    // Empties the dictionary. The program never calls it while files are indexed.
    void ClearItems();
    // Changes whenever the number of a pair may change: when the dictionary is
    // emptied and when AddWord stores a pair a second time. No two dictionaries of the
    // process ever share a revision, so callers that keep word numbers beside their
    // own texts know from it alone when to look them up again.
    quint64 Revision() const { return FRevision; }

    // Entry `Index`; throws std::out_of_range outside 0 .. ItemsCount() - 1. The
    // reference stays valid as entries are added.
    TDicItem &ItemByIndex(int Index);
    const TDicItem &ItemByIndex(int Index) const;
    int ItemsCount() const { return static_cast<int>(FItems.size()); }

    // Every entry in entry order, each as sWord "/" sPOS " ".
    QString SortedToString() const;

private:
    // Ordinal comparison of the probe with entry `entry`: +1, -1 or 0.
    int CompareWith(QStringView word, QStringView pos, int entry) const;
    int BinarySearch(QStringView word, QStringView pos) const;
    void InsertIntoSorted(int Item);
    void MergePending() const;

    std::deque<TDicItem> FItems;
    // Word numbers in entry order. Numbers of new distinct entries wait in FPending
    // and are merged in one go when the order is needed, so a file full of new words
    // costs no quadratic shifting.
    mutable std::vector<int> FSorted;
    mutable std::vector<int> FPending;
    DictionaryKeyIndex FByKey;
    quint64 FRevision;
};

// The program's word dictionary: created at first use, lives until the program ends.
TIndexDictionary &indexDictionary();
