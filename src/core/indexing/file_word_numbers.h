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

#include "core/indexing/dictionary_key_index.h"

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
    // Forgets every pair: a new parse begins, not yet resolved.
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

    // `text` upper-cased; views `scratch` or `text` itself.
    static QStringView upperCased(QStringView text, QString &scratch);

private:
    int enter(int local);

    DictionaryKeyIndex FLocal;
    int FCount = 0;
    std::vector<int> FWordNumbers;
    TIndexDictionary *FDictionary = nullptr;
    QString FWord;
    QString FPos;
};
