#pragma once
// FileWordNumbers: the word numbers of one parse of one corpus file.
//
// A parser numbers the file's distinct (word, part of speech) pairs itself: 0, 1, 2 ...
// in the order it first meets them, after folding them as indexing does (case_fold.h,
// unless the search is case-sensitive). Those numbers turn into the word dictionary's
// numbers once the file has its turn at the dictionary (resolve()): the pairs met so far enter it in the order first met, and every pair met
// after that enters at once. So a file gets the dictionary numbers it would get if the
// files of a corpus were indexed one after another, whenever its turn comes.
//
// Before resolve() the dictionary is not touched, so a file can be parsed on another
// thread while an earlier file holds the dictionary. Folding uses buffers kept from call
// to call, so a known pair costs no allocation.
//
// What outlives a parse: the tables the parse looks its words up in, which do not
// depend on the file - the folded pairs met (each under a key number of its own), the
// key of each scanned text, and the dictionary number of each key while the
// dictionary has not changed its mind about any pair. They go back to a small pool
// when the parse ends (endParse()), so in a corpus of small files a word costs one
// probe of a table that is already warm, however many files it appears in, and a file
// that waits for its turn at the dictionary keeps only its own pairs, not the tables:
// the tables in use are as many as the parses running. What is kept is bounded: past
// kMaxKeptKeys pairs (some 20 MB) it is forgotten at the start of the next parse.

#include "core/indexing/dictionary_key_index.h"
#include "core/indexing/scanned_word_table.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class TIndexDictionary;

class FileWordNumbers;

// Parses borrow their word numbers from a small pool and give them back when they
// end, so that the tables are not built anew for every file of a corpus of small
// files, and no file keeps them once its parse has ended. Borrowed numbers are clear.
std::unique_ptr<FileWordNumbers> borrowFileWordNumbers();
void giveBackFileWordNumbers(std::unique_ptr<FileWordNumbers> numbers) noexcept;
// Frees the tables kept for the next parse: a run of indexing is over, and searches
// have no use for them.
void freeKeptWordTables() noexcept;

class FileWordNumbers {
public:
    static constexpr int kMaxKeptKeys = 1 << 18;

    FileWordNumbers();
    ~FileWordNumbers();
    FileWordNumbers(const FileWordNumbers &) = delete;
    FileWordNumbers &operator=(const FileWordNumbers &) = delete;

    // Forgets the parse's numbers: a new parse begins, not yet resolved.
    void clear();
    // The parse has ended: the pairs it met are copied out of the tables, which go back
    // to the pool. Only resolve(), wordNumber() and wordNumbers() may follow until the
    // next clear(). Keeps the tables when memory for the copy runs out.
    void endParse() noexcept;
    // The file's own number of (word, pos).
    int localNumber(QStringView word, QStringView pos, bool caseSensitive);
    bool resolved() const { return FDictionary != nullptr; }
    // Enters the pairs met so far into `dictionary` in the order first met; from now
    // on new pairs enter at once. The dictionary must outlive this parse.
    void resolve(TIndexDictionary &dictionary);
    // The dictionary number of the file's number `local`; only once resolved.
    int wordNumber(int local) const { return FWordNumbers[size_t(local)]; }
    // Dictionary numbers by the file's numbers; only once resolved.
    const std::vector<int> &wordNumbers() const { return FWordNumbers; }

    // ---- Scanned text: the pair as it stands in a parser's buffer, before decoding
    // and folding. How scanned text turns into a pair depends on the file's encoding
    // (8-bit or UTF-16) and on the case setting; a parse names both first.
    void useScannedForm(bool eightBit, bool caseSensitive);
    // The file's own number of the scanned pair, or -1 when it has not been met in
    // this form; `hash` receives what scannedNumberOf() wants.
    int findScanned(QStringView word, QStringView pos, quint32 &hash)
    {
        const int key = FTables->scanned.find(word, pos, hash);
        return key < 0 ? -1 : localOfKey(key);
    }
    // The file's own number of the scanned pair that findScanned() did not know, given
    // the pair decoded (word, pos); the scanned text is remembered for the next time.
    int scannedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash, QStringView word,
                        QStringView pos);
    // The file's own number of the scanned pair: findScanned(), and for a pair not met
    // in this form, scannedNumberOf() with the pair decoded as the form says
    // (decodeEightBit for 8-bit files). A known pair costs no allocation.
    int scannedNumber(QStringView scannedWord, QStringView scannedPos)
    {
        if (scannedPos.isEmpty() && scannedWord.size() <= ScannedWordTable::kShortUnits) {
            const ScannedWordTable::ShortWord shortForm = ScannedWordTable::shortWord(scannedWord);
            return scannedShortNumber(scannedWord, shortForm, ScannedWordTable::hashOf(shortForm));
        }
        quint32 hash = 0;
        const int number = findScanned(scannedWord, scannedPos, hash);
        return number >= 0 ? number : decodedNumberOf(scannedWord, scannedPos, hash);
    }
    // The same for a pair whose hash is known: scannedHash(), with the pair's first slot
    // asked for early (prefetchScanned) by a scanner that has other work to do before it
    // looks the pair up.
    static quint32 scannedHash(QStringView scannedWord, QStringView scannedPos)
    {
        return ScannedWordTable::hashOf(scannedWord, scannedPos);
    }
    int scannedNumber(QStringView scannedWord, QStringView scannedPos, quint32 hash)
    {
        const int key = FTables->scanned.findHashed(scannedWord, scannedPos, hash);
        return key >= 0 ? localOfKey(key) : decodedNumberOf(scannedWord, scannedPos, hash);
    }
    // The same for a short scanned word without a part of speech (`shortForm` is
    // ScannedWordTable::shortWord(scannedWord), `hash` its hashOf).
    int scannedShortNumber(QStringView scannedWord, const ScannedWordTable::ShortWord &shortForm, quint32 hash)
    {
        const int key = FTables->scanned.findShort(shortForm, hash);
        return key >= 0 ? localOfKey(key) : decodedNumberOf(scannedWord, scannedWord.sliced(scannedWord.size()), hash);
    }
    void prefetchScanned(quint32 hash) const { FTables->scanned.prefetch(hash); }
    // After prefetchScanned(hash), once the slot has had time to arrive: starts loading
    // the file's number of the key the slot most likely holds.
    void prefetchLocal(quint32 hash) const
    {
        const int key = FTables->scanned.firstNumber(hash);
        if (key >= 0)
            __builtin_prefetch(&FTables->localOfKey[size_t(key)]);
    }


private:
    // Dictionary numbers that the commit of an ended parse found for the keys of the
    // tables it used, waiting for those tables' next parse to learn them: the tables
    // may be in use by another parse while the commit runs.
    struct LearnedNumbers {
        std::mutex mutex;
        std::vector<std::pair<int, int>> numbers;  // key, dictionary number
        quint64 revision = 0;    // of the dictionary they came from
        quint32 generation = 0;  // of the keys they belong to
    };

    // What a parse looks its words up in, kept from parse to parse (file_word_numbers.cpp).
    struct Tables {
        DictionaryKeyIndex keys;   // folded pair -> key
        ScannedWordTable scanned;  // scanned pair -> key, in the form below
        bool scannedEightBit = false;
        bool scannedCaseSensitive = false;
        // Each key's number in the parse that last met it, side by side with that
        // parse: a word looked up costs one cache line here, not two.
        struct LocalOfKey {
            quint32 parse = 0;
            int local = -1;
        };
        std::vector<LocalOfKey> localOfKey;
        std::vector<int> dictionaryNumberOfKey;  // -1: not known
        quint64 numbersRevision = 0;  // of the dictionary they came from
        quint32 parse = 1;
        quint32 generation = 0;  // counts the times the keys were forgotten
        std::shared_ptr<LearnedNumbers> learned = std::make_shared<LearnedNumbers>();
    };
    static std::vector<std::unique_ptr<Tables>> &keptTables();
    static std::unique_ptr<Tables> borrowTables();
    static void giveBackTables(std::unique_ptr<Tables> tables) noexcept;
    friend void giveBackFileWordNumbers(std::unique_ptr<FileWordNumbers> numbers) noexcept;
    friend void freeKeptWordTables() noexcept;

    int decodedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash);
    int keyOf(QStringView word, QStringView pos, bool caseSensitive);
    int localOfKey(int key)
    {
        const Tables::LocalOfKey &known = FTables->localOfKey[size_t(key)];
        if (known.parse == FTables->parse)
            return known.local;
        return newLocal(key);
    }
    int newLocal(int key);
    int enter(int local);
    const char16_t *enterEnded(int local, const char16_t *text);
    void copyOutPairs();
    void learn();
    void teach() const;
    void forgetParse();
    void forgetKeys();

    std::unique_ptr<Tables> FTables;  // none once the parse has ended

    // This parse.
    int FCount = 0;
    std::vector<int> FKeyOfLocal;
    std::vector<int> FWordNumbers;
    TIndexDictionary *FDictionary = nullptr;
    QString FWord;
    QString FPos;
    QString FDecodedWord;  // scratch of decodedNumberOf
    QString FDecodedPos;
    // An ended parse not yet resolved: the characters of its pairs in the order first
    // met, with the word's and the part of speech's length of each; the dictionary
    // numbers the tables knew for them (-1: look up) with the revision they came from;
    // and where to teach the tables what the look-ups find.
    std::vector<char16_t> FEndedText;
    std::vector<quint32> FEndedLengths;
    std::vector<int> FEndedNumbers;
    quint64 FEndedRevision = 0;
    std::shared_ptr<LearnedNumbers> FEndedLearned;
    quint32 FEndedGeneration = 0;
    std::vector<std::pair<int, int>> FFound;  // key, number: looked up for an ended parse
};
