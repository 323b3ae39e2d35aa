// TxtParser: words and their parts of speech.
#include "core/indexing/txt_parser.h"

#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/word_text.h"

int TxtParser::findText(const QString &text, int from) const
{
    if (text.isEmpty() || from > FReader.length())
        return 0;
    const qsizetype at = FReader.text().indexOf(text, from - 1);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

// A part-of-speech tag outside the word (psTagsStart ... psTagStop) starts here.
bool TxtParser::DetectOutsidePOS()
{
    const MarkerMatcher *start = nullptr;
    for (const MarkerMatcher &candidate : FPosTagStarts) {
        if (candidate.matchAt(FReader.text(), CurrChar)) {
            start = &candidate;
            break;
        }
    }
    if (!start)
        return false;
    const int stop = findText(FPosTagStop, CurrChar + 1);
    if (stop == 0)
        return false;  // no stop text: not a tag

    if (FBeforeWord) {
        BeginOfElement = CurrChar;
        EndOfElement = CurrChar - 1;
    } else if (BeginOfElement == -2) {
        BeginOfElement = CurrChar - 1;
    }
    const int contentStart = CurrChar + start->length();
    const int contentLength = std::max(0, stop - contentStart);
    assignKeepingStorage(cPOS, trimmedWordText(FReader.text().sliced(contentStart - 1, contentLength)));
    CurrChar = stop + static_cast<int>(FPosTagStop.size()) - 1;
    if (!FBeforeWord)
        EndOfElement = CurrChar;
    return true;
}

// Takes the word that ends before WordEnd out of the buffer and indexes it, or keeps
// it for the tag that follows it. A word indexed at once is read straight from the
// buffer, which stays put until the step ends.
void TxtParser::ProcessLastWord()
{
    const QStringView scanned = FReader.text().sliced(WordBegin - 1, WordEnd - WordBegin);
    if (FOutside) {
        assignKeepingStorage(cWord, scanned);
        if (!FEmbedded)
            return;  // the word waits in cWord for its tag
    }
    BeginOfElement = WordBegin;
    EndOfElement = WordEnd - 1;
    QStringView word = scanned;
    QStringView pos = scanned.sliced(scanned.size());  // empty, but never a null pointer
    if (FEmbedded) {
        const qsizetype at = FPosDelimiter.isEmpty()   ? -1
            : FPosDelimiter.size() == 1                 ? word.indexOf(FPosDelimiter[0])
                                                        : word.indexOf(FPosDelimiter);
        if (at >= 0) {
            pos = word.sliced(at + FPosDelimiter.size());
            word.truncate(at);
        }
    }
    if (FOutside) {
        // Tags inside and outside the word: the outside tag's bookkeeping needs cPOS.
        assignKeepingStorage(cPOS, pos);
        cWord.truncate(word.size());
        AddIndexWord(FInMainPass);
        return;
    }
    indexWord(word, pos, FInMainPass);
}

// Indexes cWord / cPOS with the span BeginOfElement .. EndOfElement (see indexWord).
void TxtParser::AddIndexWord(bool atSavedPosition)
{
    indexWord(cWord, cPOS, atSavedPosition);
    emptyKeepingStorage(cWord);
    if (FOutside && FBeforeWord && cPosS1 == cPOS)
        emptyKeepingStorage(cPosS1);
    emptyKeepingStorage(cPOS);
}

// Indexes (word, pos) with the span BeginOfElement .. EndOfElement: inserted at
// SavedIndexPosition during the main pass, so that a word completed in a step goes
// before the boundaries found in that step; appended after it.
void TxtParser::indexWord(QStringView word, QStringView pos, bool atSavedPosition)
{
    const int number = FNumbers.scannedNumber(word, pos);
    FFile.AddIndexItem(iitWord, number, atSavedPosition ? SavedIndexPosition : -1,
                       FReader.filePosition(BeginOfElement), FReader.filePosition(EndOfElement),
                       CurrentLineNo);
}

void TxtParser::AddIndexWordAtSavedPosition()
{
    AddIndexWord(true);
    BeginOfElement = -2;
    EndOfElement = -1;
}
