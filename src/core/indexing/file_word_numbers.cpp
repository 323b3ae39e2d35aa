#include "core/indexing/file_word_numbers.h"

#include "core/indexing/index_dictionary.h"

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
    if (needed == 2) {
        // Converted in place while the buffer is not shared and the length holds.
        scratch = std::move(scratch).toUpper();
    }
    return scratch;
}

void FileWordNumbers::clear()
{
    FLocal.clear();
    FCount = 0;
    FWordNumbers.clear();
    FDictionary = nullptr;
}

int FileWordNumbers::localNumber(QStringView word, QStringView pos, bool caseSensitive)
{
    if (!caseSensitive) {
        word = upperCased(word, FWord);
        pos = upperCased(pos, FPos);
    }
    const int known = FLocal.findOrInsert(word, pos, FCount);
    if (known >= 0)
        return known;
    const int local = FCount++;
    if (resolved())
        enter(local);
    return local;
}

void FileWordNumbers::resolve(TIndexDictionary &dictionary)
{
    FDictionary = &dictionary;
    for (int local = int(FWordNumbers.size()); local < FCount; ++local)
        enter(local);
}

int FileWordNumbers::enter(int local)
{
    const auto [word, pos] = FLocal.key(local);
    const int number = FDictionary->AddWordOnce(word, pos);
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
