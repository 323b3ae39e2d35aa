// Parses borrow their word tables from a pool and keep, from file to file, the key of
// each scanned text and the dictionary number of each key. What a file is indexed with
// must still be exactly what a fresh table would give: the same bytes read in another
// encoding or with another case setting are other words, and numbers taken from a
// dictionary that has since been emptied are never used again.
#include "indexing_test_support.h"
#include "core/indexing/file_word_numbers.h"
#include "support/qt_print.h"

namespace {

struct FileInTurn {
    const char *name;
    QByteArray bytes;
    bool caseSensitive;
    bool emptyDictionaryFirst;
    QString expected;
};

QByteArray utf16le(const char16_t *text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char16_t *c = text; *c; ++c) {
        bytes += char(*c & 0xFF);
        bytes += char(*c >> 8);
    }
    return bytes;
}

class WordNumbersAcrossFiles : public IndexingTest {};

} // namespace

// The files are indexed one after another in this order, each with the tables the one
// before it left.
TEST_F(WordNumbersAcrossFiles, EachFileGetsTheWordsAFreshTableWouldGive)
{
    const FileInTurn files[] = {
        {"utf8.txt", "caf\xC3\xA9 dog", false, false, QString::fromUtf16(u"CAF\u00c9@1-5 DOG@7-9")},
        // The same two bytes as two UTF-16 units are two characters.
        {"utf16.txt", utf16le(u"caf\u00c3\u00a9 dog"), false, false, QString::fromUtf16(u"CAF\u00c3\u00a9@1-5 DOG@7-9")},
        {"sensitive.txt", "Dog dog caf\xC3\xA9", true, false, QString::fromUtf16(u"Dog@1-3 dog@5-7 caf\u00e9@9-13")},
        {"insensitive.txt", "dog Dog", false, false, "DOG@1-3 DOG@5-7"},
        // After the dictionary was emptied, DOG has another number.
        {"emptied.txt", "cat dog", false, true, "CAT@1-3 DOG@5-7"},
        {"again.txt", "dog caf\xC3\xA9 cat", false, false, QString::fromUtf16(u"DOG@1-3 CAF\u00c9@5-9 CAT@11-13")},
    };
    for (const FileInTurn &row : files) {
        appSettings().soCaseSensitive = row.caseSensitive;
        if (row.emptyDictionaryFirst)
            indexDictionary().ClearItems();
        TIndexedFile file;
        file.SetFileName(writeFile(QString::fromLatin1(row.name), row.bytes));
        EXPECT_EQ(describeIndex(file), row.expected) << row.name;
    }
}

// Past its bound the table forgets what it kept: a scanned text met before is not
// known any more, and the pairs met next are numbered from nothing.
TEST(FileWordNumbers, AVocabularyPastTheBoundIsForgottenAtTheNextParse)
{
    FileWordNumbers numbers;
    numbers.useScannedForm(true, false);
    const auto number = [&numbers](const QString &word) {
        quint32 hash = 0;
        const int known = numbers.findScanned(word, QStringView(), hash);
        return known >= 0 ? known : numbers.scannedNumberOf(word, QStringView(), hash, word, QStringView());
    };
    for (int i = 0; i <= FileWordNumbers::kMaxKeptKeys; ++i)
        ASSERT_EQ(number(QStringLiteral("w%1").arg(i)), i);
    numbers.clear();
    quint32 hash = 0;
    EXPECT_EQ(numbers.findScanned(u"w0", QStringView(), hash), -1);
    EXPECT_EQ(number(QStringLiteral("cat")), 0);
    EXPECT_EQ(number(QStringLiteral("w0")), 1);
    TIndexDictionary dictionary;
    numbers.resolve(dictionary);
    EXPECT_EQ(dictionary.ItemByIndex(numbers.wordNumber(0)).sWord, QStringLiteral("CAT"));
    EXPECT_EQ(dictionary.ItemByIndex(numbers.wordNumber(1)).sWord, QStringLiteral("W0"));
}

namespace {

// A parse of `words` on borrowed numbers, ended before its turn at the dictionary.
std::unique_ptr<FileWordNumbers> endedParse(std::initializer_list<const char16_t *> words)
{
    std::unique_ptr<FileWordNumbers> numbers = borrowFileWordNumbers();
    for (const char16_t *word : words)
        numbers->localNumber(word, QStringView(), false);
    numbers->endParse();
    return numbers;
}

QString wordsOf(const FileWordNumbers &numbers, const TIndexDictionary &dictionary)
{
    QStringList words;
    for (const int number : numbers.wordNumbers())
        words << dictionary.ItemByIndex(number).sWord + QString::number(number);
    return words.join(QLatin1Char(' '));
}

} // namespace

// Files that wait for their turn give their tables back and keep their own words; their
// commits find dictionary numbers that the tables learn at their next parse, and those
// hold only for the dictionary they came from.
TEST(FileWordNumbers, EndedParsesResolveAsTheyWouldHaveAndTheirTablesLearnTheNumbers)
{
    TIndexDictionary dictionary;
    std::unique_ptr<FileWordNumbers> first = endedParse({u"cat", u"dog"});
    std::unique_ptr<FileWordNumbers> second = endedParse({u"dog", u"bird", u"Cat"});
    first->resolve(dictionary);
    second->resolve(dictionary);
    EXPECT_EQ(wordsOf(*first, dictionary), QStringLiteral("CAT0 DOG1"));
    EXPECT_EQ(wordsOf(*second, dictionary), QStringLiteral("DOG1 BIRD2 CAT0"));
    giveBackFileWordNumbers(std::move(first));
    giveBackFileWordNumbers(std::move(second));

    TIndexDictionary fresh;
    for (TIndexDictionary *target : {&dictionary, &fresh}) {
        SCOPED_TRACE(target == &fresh ? "another dictionary" : "the same dictionary");
        std::unique_ptr<FileWordNumbers> next = borrowFileWordNumbers();
        next->resolve(*target);
        next->localNumber(u"bird", QStringView(), false);
        next->localNumber(u"fish", QStringView(), false);
        next->localNumber(u"cat", QStringView(), false);
        EXPECT_EQ(wordsOf(*next, *target),
                  target == &fresh ? QStringLiteral("BIRD0 FISH1 CAT2") : QStringLiteral("BIRD2 FISH3 CAT0"));
        giveBackFileWordNumbers(std::move(next));
    }
}
