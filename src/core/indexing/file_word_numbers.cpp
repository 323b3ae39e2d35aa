/*
 * Numbers pairs in three steps: keyOf() folds a pair and finds its lasting key, localOfKey() turns
 * the key into the parse's own number, and enter() adds the dictionary number. FKeyOfLocal and
 * FWordNumbers are indexed by local number and start empty in each parse; the arrays indexed by
 * key outlive it. A parse borrows an object, numbers pairs, calls resolve() before reading
 * dictionary numbers, and gives the object back to a pool guarded by a mutex.
 */
#include "core/indexing/file_word_numbers.h"

#include "core/indexing/index_dictionary.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex poolMutex;
std::vector<std::unique_ptr<FileWordNumbers>> &pool()
{
    static std::vector<std::unique_ptr<FileWordNumbers>> kept;
    return kept;
}
constexpr size_t kPooled = 8;

// 0: only ASCII without lower-case letters (nothing to do); 1: ASCII with some;
// 2: other characters present.
int foldingNeeded(QStringView text)
{
    int needed = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return 2;
        if (u >= 'a' && u <= 'z')
            needed = 1;
    }
    return needed;
}

} // namespace

QStringView FileWordNumbers::upperCased(QStringView text, QString &scratch)
{
    const int needed = foldingNeeded(text);
    if (needed == 0)
        return text;
    if (scratch.size() != text.size())
        scratch.resize(text.size());
    QChar *target = scratch.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        target[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - ('a' - 'A')) : u);
    }
    // Full upper-casing can lengthen a text: "straße" leaves the loop as "STRAßE" and toUpper()
    // makes it "STRASSE", 7 units instead of 6. So the length of the result must be taken from the
    // returned view.
    if (needed == 2) {
        // Converted in place while the buffer is not shared and the length holds.
        scratch = std::move(scratch).toUpper();
    }
    return scratch;
}

void FileWordNumbers::clear()
{
    FCount = 0;
    FKeyOfLocal.clear();
    FWordNumbers.clear();
    FDictionary = nullptr;
    // A new parse number makes every key's local number stale at once.
    if (++FParse == 0 || FParseOfKey.size() > size_t(kMaxKeptKeys))
        forgetKeys();
}

void FileWordNumbers::forgetKeys()
{
    FKeys.clear();
    FScanned.clear();
    FParseOfKey.clear();
    FLocalOfKey.clear();
    FDictionaryNumberOfKey.clear();
    // keyOf() stamps new keys with 0, meaning not yet numbered, so no parse may have number 0.
    // clear() therefore also comes here when the 32-bit count wraps.
    FParse = 1;
}

int FileWordNumbers::keyOf(QStringView word, QStringView pos, bool caseSensitive)
{
    if (!caseSensitive) {
        word = upperCased(word, FWord);
        pos = upperCased(pos, FPos);
    }
    const int next = int(FParseOfKey.size());
    const int known = FKeys.findOrInsert(word, pos, next);
    if (known >= 0)
        return known;
    FParseOfKey.push_back(0);
    FLocalOfKey.push_back(-1);
    FDictionaryNumberOfKey.push_back(-1);
    return next;
}

int FileWordNumbers::localNumber(QStringView word, QStringView pos, bool caseSensitive)
{
    return localOfKey(keyOf(word, pos, caseSensitive));
}

void FileWordNumbers::useScannedForm(bool eightBit, bool caseSensitive)
{
    if (eightBit == FScannedEightBit && caseSensitive == FScannedCaseSensitive)
        return;
    // The same scanned text can mean another pair in the new form: "ab" leads to the key of "AB"
    // when folded, but to that of "ab" when case-sensitive. FKeys holds decoded pairs and stays
    // valid.
    FScanned.clear();
    FScannedEightBit = eightBit;
    FScannedCaseSensitive = caseSensitive;
}

int FileWordNumbers::scannedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash,
                                     QStringView word, QStringView pos)
{
    const int key = keyOf(word, pos, FScannedCaseSensitive);
    // Several scanned texts can share one key: "Cat" and "CAT" both lead to "CAT" when case is
    // folded.
    FScanned.store(scannedWord, scannedPos, hash, key);
    return localOfKey(key);
}

int FileWordNumbers::newLocal(int key)
{
    const int local = FCount++;
    FParseOfKey[size_t(key)] = FParse;
    FLocalOfKey[size_t(key)] = local;
    FKeyOfLocal.push_back(key);
    if (resolved())
        enter(local);
    return local;
}

void FileWordNumbers::resolve(TIndexDictionary &dictionary)
{
    FDictionary = &dictionary;
    // Numbers kept from earlier parses hold while the dictionary is the same one and
    // has not changed its mind about any pair since.
    if (FNumbersRevision != dictionary.Revision()) {
        std::fill(FDictionaryNumberOfKey.begin(), FDictionaryNumberOfKey.end(), -1);
        FNumbersRevision = dictionary.Revision();
    }
    // Keys 5, 2, 5 met in that order have local numbers 0, 1, 0, so key 5 enters before key 2.
    // Starting at the size of FWordNumbers skips pairs already entered.
    for (int local = int(FWordNumbers.size()); local < FCount; ++local)
        enter(local);
}

int FileWordNumbers::enter(int local)
{
    const int key = FKeyOfLocal[size_t(local)];
    int number = FDictionaryNumberOfKey[size_t(key)];
    if (number < 0) {
        const auto [word, pos] = FKeys.key(key);
        bool settled = false;
        // A number not reported as settled serves this parse only; the next parse that meets the
        // pair asks the dictionary again.
        number = FDictionary->AddWordOnce(word, pos, &settled);
        if (settled)
            FDictionaryNumberOfKey[size_t(key)] = number;
    }
    // Appending puts the number at index local only because local numbers are entered in ascending
    // order without gaps.
    FWordNumbers.push_back(number);
    return number;
}

std::unique_ptr<FileWordNumbers> borrowFileWordNumbers()
{
    {
        const std::lock_guard lock(poolMutex);
        if (!pool().empty()) {
            std::unique_ptr<FileWordNumbers> numbers = std::move(pool().back());
            pool().pop_back();
            return numbers;
        }
    }
    return std::make_unique<FileWordNumbers>();
}

void giveBackFileWordNumbers(std::unique_ptr<FileWordNumbers> numbers) noexcept
{
    if (!numbers)
        return;
    // Clearing before taking the lock keeps other threads from waiting for it, and the next
    // borrower gets a clear object.
    numbers->clear();
    const std::lock_guard lock(poolMutex);
    if (pool().size() < kPooled) {
        try {
            pool().push_back(std::move(numbers));
        } catch (...) {
            // Out of memory: the numbers are simply freed.
        }
    }
}
