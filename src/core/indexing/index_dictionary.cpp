#include "core/indexing/index_dictionary.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

quint64 newRevision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

TIndexDictionary::TIndexDictionary() : FRevision(newRevision()) {}

int TIndexDictionary::AddWord(QStringView AWord, QStringView APOS)
{
    const int number = ItemsCount();
    TDicItem &item = FItems.emplace_back();
    item.sWord = AWord.toString();
    item.sPOS = APOS.toString();
    if (FByKey.insert(AWord, APOS, number))
        FRevision = newRevision();
    InsertIntoSorted(number);
    return number;
}

int TIndexDictionary::AddWordOnce(QStringView AWord, QStringView APOS, bool *settled)
{
    int found = FByKey.find(AWord, APOS);
    if (settled)
        *settled = found != DictionaryKeyIndex::kSeveral;
    if (found == DictionaryKeyIndex::kSeveral)
        found = BinarySearch(AWord, APOS);
    return found >= 0 ? found : AddWord(AWord, APOS);
}

int TIndexDictionary::IndexByWord(QStringView AWord, QStringView APOS) const
{
    // A pair that AddWord stored more than once is found as the sorted list decides.
    const int found = FByKey.find(AWord, APOS);
    return found == DictionaryKeyIndex::kSeveral ? BinarySearch(AWord, APOS) : found;
}

void TIndexDictionary::ClearItems()
{
    FItems.clear();
    FSorted.clear();
    FPending.clear();
    FByKey.clear();
    FRevision = newRevision();
}

TDicItem &TIndexDictionary::ItemByIndex(int Index)
{
    return FItems.at(static_cast<size_t>(Index));
}

const TDicItem &TIndexDictionary::ItemByIndex(int Index) const
{
    return FItems.at(static_cast<size_t>(Index));
}

QString TIndexDictionary::SortedToString() const
{
    MergePending();
    QString text;
    for (int number : FSorted) {
        const TDicItem &item = FItems[static_cast<size_t>(number)];
        text += item.sWord + QLatin1Char('/') + item.sPOS + QLatin1Char(' ');
    }
    return text;
}

int TIndexDictionary::CompareWith(QStringView word, QStringView pos, int entry) const
{
    const TDicItem &item = FItems[static_cast<size_t>(entry)];
    const int byWord = sign(word.compare(item.sWord));
    return byWord != 0 ? byWord : sign(pos.compare(item.sPOS));
}

// Binary search of the sorted list; with several equal entries the one it meets first.
int TIndexDictionary::BinarySearch(QStringView word, QStringView pos) const
{
    MergePending();
    int hi = static_cast<int>(FSorted.size()) - 1;
    if (hi < 0)
        return -1;
    int lo = 0;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        const int order = CompareWith(word, pos, FSorted[mid]);
        if (order == 0)
            return FSorted[mid];
        if (order > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    if (CompareWith(word, pos, FSorted[lo]) == 0)
        return FSorted[lo];
    if (CompareWith(word, pos, FSorted[hi]) == 0)
        return FSorted[hi];
    return -1;
}

// A pair met for the first time has exactly one place in the order, so it can wait
// and be merged later. A repeated pair (AddWord of an existing entry) is placed at
// once by the binary search, because its place among its equals depends on the
// search path over the list as it stands.
void TIndexDictionary::InsertIntoSorted(int Item)
{
    const TDicItem &item = FItems[static_cast<size_t>(Item)];
    if (FByKey.find(item.sWord, item.sPOS) != DictionaryKeyIndex::kSeveral) {
        FPending.push_back(Item);
        return;
    }
    MergePending();
    // The entry itself is not in FSorted yet, so comparisons are with the others.
    int hi = static_cast<int>(FSorted.size()) - 1;
    int lo = 0;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        const int order = CompareWith(item.sWord, item.sPOS, FSorted[mid]);
        if (order == 0) {
            FSorted.insert(FSorted.begin() + mid, Item);
            return;
        }
        if (order > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    int at = hi + 1;
    if (CompareWith(item.sWord, item.sPOS, FSorted[lo]) <= 0)
        at = lo;
    else if (CompareWith(item.sWord, item.sPOS, FSorted[hi]) < 0)
        at = hi;
    FSorted.insert(FSorted.begin() + at, Item);
}

void TIndexDictionary::MergePending() const
{
    if (FPending.empty())
        return;
    auto before = [this](int a, int b) {
        const TDicItem &item = FItems[static_cast<size_t>(a)];
        return CompareWith(item.sWord, item.sPOS, b) < 0;
    };
    std::sort(FPending.begin(), FPending.end(), before);
    const auto middle = static_cast<std::ptrdiff_t>(FSorted.size());
    FSorted.insert(FSorted.end(), FPending.begin(), FPending.end());
    std::inplace_merge(FSorted.begin(), FSorted.begin() + middle, FSorted.end(), before);
    FPending.clear();
}

TIndexDictionary &indexDictionary()
{
    static TIndexDictionary dictionary;
    return dictionary;
}
