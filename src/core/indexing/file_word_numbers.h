#pragma once
// FileWordNumbers: the word numbers of one parse of one corpus file.
//
// A parser numbers the file's distinct (word, part of speech) pairs itself: 0, 1, 2 ...
// in the order it first meets them, after folding them as indexing does (upper-cased,
// full Unicode upper-casing, unless the search is case-sensitive). Those numbers turn
// into the word dictionary's numbers once the file has its turn at the dictionary
// (resolve()): the pairs met so far enter it in the order first met, and every pair met
// after that enters at once. So a file gets the dictionary numbers it would get if the
// files of a corpus were indexed one after another, whenever its turn comes.
//
// Before resolve() the dictionary is not touched, so a file can be parsed on another
// thread while an earlier file holds the dictionary. Folding uses buffers kept from call
// to call, so a known pair costs no allocation.
//
// What outlives a parse: the object is borrowed from a pool, parse after parse, and
// keeps what does not depend on the file - the folded pairs it has met (each under a
// key number of its own), the key of each scanned text, and the dictionary number of
// each key while the dictionary has not changed its mind about any pair. So in a
// corpus of small files a word costs one probe of a table that is already warm,
// however many files it appears in. What is kept is bounded, since the pool may hold
// several of these: past kMaxKeptKeys pairs (some 20 MB) it is forgotten at the start
// of the next parse.

#include "core/indexing/dictionary_key_index.h"
#include "core/indexing/scanned_word_table.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

class TIndexDictionary;

class FileWordNumbers;

// Parses borrow their word numbers from a small pool and give them back when they
// end, so that the tables are not built anew for every file of a corpus of small
// files, and no file keeps them once its parse has ended. Borrowed numbers are clear.
std::unique_ptr<FileWordNumbers> borrowFileWordNumbers();
void giveBackFileWordNumbers(std::unique_ptr<FileWordNumbers> numbers) noexcept;

class FileWordNumbers {
public:
    static constexpr int kMaxKeptKeys = 1 << 18;

    // Forgets the parse's numbers: a new parse begins, not yet resolved.
    void clear();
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
        const int key = FScanned.find(word, pos, hash);
        return key < 0 ? -1 : localOfKey(key);
    }
    // The file's own number of the scanned pair that findScanned() did not know, given
    // the pair decoded (word, pos); the scanned text is remembered for the next time.
    int scannedNumberOf(QStringView scannedWord, QStringView scannedPos, quint32 hash, QStringView word,
                        QStringView pos);

    // `text` upper-cased; views `scratch` or `text` itself.
    static QStringView upperCased(QStringView text, QString &scratch);

private:
    int keyOf(QStringView word, QStringView pos, bool caseSensitive);
    int localOfKey(int key)
    {
        if (FParseOfKey[size_t(key)] == FParse)
            return FLocalOfKey[size_t(key)];
        return newLocal(key);
    }
    int newLocal(int key);
    int enter(int local);
    void forgetKeys();

    // Kept from parse to parse.
    DictionaryKeyIndex FKeys;   // folded pair -> key
    ScannedWordTable FScanned;  // scanned pair -> key, in the form below
    bool FScannedEightBit = false;
    bool FScannedCaseSensitive = false;
    std::vector<quint32> FParseOfKey;  // the parse in which the key got FLocalOfKey
    std::vector<int> FLocalOfKey;
    std::vector<int> FDictionaryNumberOfKey;  // -1: not known
    quint64 FNumbersRevision = 0;  // of the dictionary they came from
    quint32 FParse = 1;

    // This parse.
    int FCount = 0;
    std::vector<int> FKeyOfLocal;
    std::vector<int> FWordNumbers;
    TIndexDictionary *FDictionary = nullptr;
    QString FWord;
    QString FPos;
};
