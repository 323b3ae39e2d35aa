// TxtParser: words and their parts of speech.
#include "core/indexing/txt_parser.h"

#include "core/indexing/indexed_file.h"
#include "core/indexing/text_decoding.h"

namespace {

// Leading and trailing spaces and control characters go.
QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= ' ')
        text.chop(1);
    return text;
}

} // namespace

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
    assignText(cPOS, trimmed(FReader.text().sliced(contentStart - 1, contentLength)));
    CurrChar = stop + static_cast<int>(FPosTagStop.size()) - 1;
    if (!FBeforeWord)
        EndOfElement = CurrChar;
    return true;
}

// Takes the word that ends before WordEnd out of the buffer and indexes it, or keeps
// it for the tag that follows it.
void TxtParser::ProcessLastWord()
{
    assignText(cWord, FReader.text().sliced(WordBegin - 1, WordEnd - WordBegin));
    if (FEmbedded) {
        BeginOfElement = WordBegin;
        EndOfElement = WordEnd - 1;
        const qsizetype at = FPosDelimiter.isEmpty()   ? -1
            : FPosDelimiter.size() == 1                 ? cWord.indexOf(FPosDelimiter[0])
                                                        : cWord.indexOf(FPosDelimiter);
        if (at >= 0) {
            assignText(cPOS, QStringView(cWord).sliced(at + FPosDelimiter.size()));
            cWord.truncate(at);
        } else {
            cPOS.resize(0);
        }
        AddIndexWord(FInMainPass);
    } else if (FOutside) {
        // The word waits in cWord for its tag.
    } else {
        cPOS.resize(0);
        BeginOfElement = WordBegin;
        EndOfElement = WordEnd - 1;
        AddIndexWord(FInMainPass);
    }
}

// Indexes cWord / cPOS with the span BeginOfElement .. EndOfElement: inserted at
// SavedIndexPosition during the main pass, so that a word completed in a step goes
// before the boundaries found in that step; appended after it.
void TxtParser::AddIndexWord(bool atSavedPosition)
{
    quint32 hash = 0;
    int number = FRecentWords.find(cWord, cPOS, hash);
    if (number < 0) {
        QStringView word = cWord;
        QStringView pos = cPOS;
        if (FEightBit) {
            word = decodeEightBit(word, FWordScratch);
            pos = decodeEightBit(pos, FPosScratch);
        }
        number = FFile.AddWordToDictionary(word, pos);
        FRecentWords.store(cWord, cPOS, hash, number);
    }
    FFile.AddIndexItem(iitWord, number, atSavedPosition ? SavedIndexPosition : -1,
                       FReader.filePosition(BeginOfElement), FReader.filePosition(EndOfElement),
                       CurrentLineNo);
    cWord.resize(0);
    if (FOutside && FBeforeWord && cPosS1 == cPOS)
        cPosS1.resize(0);
    cPOS.resize(0);
}

void TxtParser::AddIndexWordAtSavedPosition()
{
    AddIndexWord(true);
    BeginOfElement = -2;
    EndOfElement = -1;
}
