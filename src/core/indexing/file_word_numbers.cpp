#include "core/indexing/file_word_numbers.h"

#include "core/indexing/index_dictionary.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/case_fold.h"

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

// Kept apart from the pool of numbers: a file waiting for its turn holds its numbers,
// not the tables. As many are in use as parses run.
std::mutex tablesMutex;
constexpr size_t kPooledTables = 8;

// A pool of `T` behind its own mutex; what does not fit is freed.
template <typename T>
void keep(std::vector<std::unique_ptr<T>> &kept, std::mutex &mutex, size_t most, std::unique_ptr<T> item) noexcept
{
    const std::lock_guard lock(mutex);
    if (kept.size() < most) {
        try {
            kept.push_back(std::move(item));
        } catch (...) {
            // Out of memory: it is simply freed.
        }
    }
}

template <typename T>
std::unique_ptr<T> takeKept(std::vector<std::unique_ptr<T>> &kept, std::mutex &mutex)
{
    {
        const std::lock_guard lock(mutex);
        if (!kept.empty()) {
            std::unique_ptr<T> item = std::move(kept.back());
            kept.pop_back();
            return item;
        }
    }
    return std::make_unique<T>();
}

} // namespace

FileWordNumbers::FileWordNumbers() : FTables(borrowTables()) {}

FileWordNumbers::~FileWordNumbers()
{
    giveBackTables(std::move(FTables));
}

std::unique_ptr<FileWordNumbers::Tables> FileWordNumbers::borrowTables()
{
    return takeKept(keptTables(), tablesMutex);
}

void FileWordNumbers::giveBackTables(std::unique_ptr<Tables> tables) noexcept
{
    if (tables)
        keep(keptTables(), tablesMutex, kPooledTables, std::move(tables));
}

std::vector<std::unique_ptr<FileWordNumbers::Tables>> &FileWordNumbers::keptTables()
{
    static std::vector<std::unique_ptr<Tables>> kept;
    return kept;
}

void FileWordNumbers::forgetParse()
{
    FCount = 0;
    FKeyOfLocal.clear();
    FWordNumbers.clear();
    FDictionary = nullptr;
    FEndedText.clear();
    FEndedLengths.clear();
    FEndedNumbers.clear();
    FEndedLearned.reset();
    FFound.clear();
}

void FileWordNumbers::clear()
{
    forgetParse();
    if (!FTables)
        FTables = borrowTables();
    // A new parse number makes every key's local number stale at once.
    if (++FTables->parse == 0 || FTables->localOfKey.size() > size_t(kMaxKeptKeys))
        forgetKeys();
    else
        learn();
}

// The numbers the commits of ended parses found for these tables' keys.
void FileWordNumbers::learn()
{
    Tables &t = *FTables;
    LearnedNumbers &learned = *t.learned;
    const std::lock_guard lock(learned.mutex);
    if (learned.numbers.empty())
        return;
    if (learned.revision != t.numbersRevision) {
        std::fill(t.dictionaryNumberOfKey.begin(), t.dictionaryNumberOfKey.end(), -1);
        t.numbersRevision = learned.revision;
    }
    for (const auto &[key, number] : learned.numbers)
        t.dictionaryNumberOfKey[size_t(key)] = number;
    learned.numbers.clear();
}

// Hands what the look-ups of an ended parse found to the tables it used.
void FileWordNumbers::teach() const
{
    if (!FEndedLearned || FFound.empty())
        return;
    LearnedNumbers &learned = *FEndedLearned;
    const std::lock_guard lock(learned.mutex);
    if (learned.generation != FEndedGeneration)
        return;  // the keys were forgotten since
    if (learned.revision != FDictionary->Revision()) {
        learned.numbers.clear();
        learned.revision = FDictionary->Revision();
    }
    learned.numbers.insert(learned.numbers.end(), FFound.begin(), FFound.end());
}

void FileWordNumbers::forgetKeys()
{
    Tables &t = *FTables;
    t.keys.clear();
    t.scanned.clear();
    t.localOfKey.clear();
    t.dictionaryNumberOfKey.clear();
    t.parse = 1;
    ++t.generation;
    const std::lock_guard lock(t.learned->mutex);
    t.learned->numbers.clear();
    t.learned->generation = t.generation;
}

void FileWordNumbers::endParse() noexcept
{
    if (!FTables)
        return;
    if (!resolved()) {
        try {
            copyOutPairs();
        } catch (...) {
            // Out of memory: the tables stay with this parse until it is committed.
            FEndedText.clear();
            FEndedLengths.clear();
            FEndedNumbers.clear();
            return;
        }
    }
    giveBackTables(std::move(FTables));
}

void FileWordNumbers::copyOutPairs()
{
    const Tables &t = *FTables;
    FEndedNumbers.resize(size_t(FCount));
    FEndedLengths.reserve(2 * size_t(FCount));
    FEndedRevision = t.numbersRevision;
    for (int local = 0; local < FCount; ++local) {
        const int key = FKeyOfLocal[size_t(local)];
        const auto [word, pos] = t.keys.key(key);
        FEndedLengths.push_back(quint32(word.size()));
        FEndedLengths.push_back(quint32(pos.size()));
        FEndedText.insert(FEndedText.end(), word.utf16(), word.utf16() + word.size());
        FEndedText.insert(FEndedText.end(), pos.utf16(), pos.utf16() + pos.size());
        FEndedNumbers[size_t(local)] = t.dictionaryNumberOfKey[size_t(key)];
    }
    FEndedLearned = t.learned;
    FEndedGeneration = t.generation;
}

int FileWordNumbers::keyOf(QStringView word, QStringView pos, bool caseSensitive)
{
    if (!caseSensitive) {
        word = foldedText(word, FWord);
        pos = foldedText(pos, FPos);
    }
    Tables &t = *FTables;
    const int next = int(t.localOfKey.size());
    const int known = t.keys.findOrInsert(word, pos, next);
    if (known >= 0)
        return known;
    t.localOfKey.emplace_back();
    t.dictionaryNumberOfKey.push_back(-1);
    return next;
}

int FileWordNumbers::localNumber(QStringView word, QStringView pos, bool caseSensitive)
{
    return localOfKey(keyOf(word, pos, caseSensitive));
}

void FileWordNumbers::useScannedForm(bool eightBit, bool caseSensitive)
{
    Tables &t = *FTables;
    if (eightBit == t.scannedEightBit && caseSensitive == t.scannedCaseSensitive)
        return;
    t.scanned.clear();
    t.scannedEightBit = eightBit;
    t.scannedCaseSensitive = caseSensitive;
}

int FileWordNumbers::scannedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash,
                                     QStringView word, QStringView pos)
{
    const int key = keyOf(word, pos, FTables->scannedCaseSensitive);
    FTables->scanned.store(scannedWord, scannedPos, hash, key);
    return localOfKey(key);
}

int FileWordNumbers::decodedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash)
{
    if (!FTables->scannedEightBit)
        return scannedNumberOf(scannedWord, scannedPos, hash, scannedWord, scannedPos);
    return scannedNumberOf(scannedWord, scannedPos, hash, decodeEightBit(scannedWord, FDecodedWord),
                           decodeEightBit(scannedPos, FDecodedPos));
}

int FileWordNumbers::newLocal(int key)
{
    const int local = FCount++;
    FTables->localOfKey[size_t(key)] = {FTables->parse, local};
    FKeyOfLocal.push_back(key);
    if (resolved())
        enter(local);
    return local;
}

void FileWordNumbers::resolve(TIndexDictionary &dictionary)
{
    FDictionary = &dictionary;
    if (!FTables) {
        // An ended parse was resolved whole before it ended, or not at all; its pairs'
        // text is read in order.
        const char16_t *text = FEndedText.data();
        for (int local = int(FWordNumbers.size()); local < FCount; ++local)
            text = enterEnded(local, text);
        teach();
        return;
    }
    // Numbers kept from earlier parses hold while the dictionary is the same one and
    // has not changed its mind about any pair since.
    Tables &t = *FTables;
    if (t.numbersRevision != dictionary.Revision()) {
        std::fill(t.dictionaryNumberOfKey.begin(), t.dictionaryNumberOfKey.end(), -1);
        t.numbersRevision = dictionary.Revision();
    }
    for (int local = int(FWordNumbers.size()); local < FCount; ++local)
        enter(local);
}

int FileWordNumbers::enter(int local)
{
    Tables &t = *FTables;
    const int key = FKeyOfLocal[size_t(local)];
    int number = t.dictionaryNumberOfKey[size_t(key)];
    if (number < 0) {
        const auto [word, pos] = t.keys.key(key);
        bool settled = false;
        number = FDictionary->AddWordOnce(word, pos, &settled);
        if (settled)
            t.dictionaryNumberOfKey[size_t(key)] = number;
    }
    FWordNumbers.push_back(number);
    return number;
}

// The same for a parse that has ended, whose pair `local` begins at `text`; returns
// where the next pair begins.
const char16_t *FileWordNumbers::enterEnded(int local, const char16_t *text)
{
    const size_t wordLength = FEndedLengths[2 * size_t(local)];
    const size_t posLength = FEndedLengths[2 * size_t(local) + 1];
    int number = FEndedRevision == FDictionary->Revision() ? FEndedNumbers[size_t(local)] : -1;
    if (number < 0) {
        bool settled = false;
        number = FDictionary->AddWordOnce(QStringView(text, qsizetype(wordLength)),
                                          QStringView(text + wordLength, qsizetype(posLength)), &settled);
        if (settled)
            FFound.emplace_back(FKeyOfLocal[size_t(local)], number);
    }
    FWordNumbers.push_back(number);
    return text + wordLength + posLength;
}

std::unique_ptr<FileWordNumbers> borrowFileWordNumbers()
{
    std::unique_ptr<FileWordNumbers> numbers = takeKept(pool(), poolMutex);
    numbers->clear();
    return numbers;
}

void giveBackFileWordNumbers(std::unique_ptr<FileWordNumbers> numbers) noexcept
{
    if (!numbers)
        return;
    // Pooled without tables: those go to their own pool, for whichever parse comes next.
    FileWordNumbers::giveBackTables(std::move(numbers->FTables));
    numbers->forgetParse();
    keep(pool(), poolMutex, kPooled, std::move(numbers));
}

void freeKeptWordTables() noexcept
{
    std::vector<std::unique_ptr<FileWordNumbers::Tables>> freed;
    const std::lock_guard lock(tablesMutex);
    freed.swap(FileWordNumbers::keptTables());
}
