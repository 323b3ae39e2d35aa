#include "core/indexing/xml_text_scanner.h"

#include "core/common/progress.h"
#include "core/indexing/indexing_turn.h"
#include "core/indexing/word_text.h"
#include "core/indexing/xml_index_target.h"
#include "core/settings/app_settings.h"

namespace {

MarkerMatcher sentenceMarker(const QString &setting)
{
    // The marker is kept lower-cased and tested against the upper-cased text.
    return MarkerMatcher(setting.toLower().toUpper(), MarkerMatcher::Folding::FoldToUpper);
}

} // namespace

XmlTextScanner::XmlTextScanner(const TAppSettings &settings, XmlIndexTarget &target)
    : FTarget(target),
      FSentenceRules(settings, false),
      FSentenceStart(sentenceMarker(settings.tsSentencesStart)),
      FSentenceStop(sentenceMarker(settings.tsSentencesStop)),
      FPOSStart(settings.xmlPOSStartTAG, MarkerMatcher::Folding::Exact),
      FPOSStop(settings.xmlPOSStopTag),
      FPOSDelimiter(settings.xmlPOSDelimiter),
      FPOSInsideWord(settings.xmlPOSInsideWord),
      FPOSBeforeWord(settings.xmlPOSBeforeWord),
      FOwnTagSentence(settings.xmlOwnTagSentence),
      FOwnTagWord(settings.xmlOwnTagWord),
      FSentencesType(settings.tsSentencesType)
{
    prepareWordDelims(settings);
}

void XmlTextScanner::prepareWordDelims(const TAppSettings &settings)
{
    WordDelims.clear();
    for (char32_t c : {U'>', U'<'})
        WordDelims.add(c);
    WordDelims |= ExcludeWildcards(StringToCharSet(settings.xmlWordDelims));
    WordDelims.remove(FPOSDelimiter.unicode());
    WordDelims |= WhiteSpaceWordBreaks(FPOSInsideWord ? QString(FPOSDelimiter) : QString());
    WordDelims |= StringToCharSet(settings.tsSentencesDelimiters);
}


int XmlTextScanner::scan(const XmlTextBuffer &text, bool complete)
{
    Buf = &text;
    FText = text.text();
    if (!FInNode)
        startNode();
    const int n = text.size();
    const int last = complete ? n : n - kLookAhead;
    while (CurrChar <= last && !IndexingStopped())
        step();
    if (complete || IndexingStopped()) {
        // A cancelled scan still takes out the word in progress.
        finishNode();
        return n;
    }
    const int passed = std::max(0, CurrChar - 1 - kLookBehind);
    slide(passed);
    return passed;
}

void XmlTextScanner::startNode()
{
    FInNode = true;
    BeginOfElement = EndOfElement = -1;
    CurrChar = 1;
    cPOS.resize(0);
    cWord.resize(0);
    WordBegin = -1;
}

void XmlTextScanner::slide(int count)
{
    CurrChar -= count;
    if (WordBegin > 0)
        WordBegin = std::max(1, WordBegin - count);
}

// One character of ProcessXMLString.
void XmlTextScanner::step()
{
    NewCurrChar = -1;
    SentTagLastChar = SentTagFirstChar = 0;
    bool boundary = XMLDetectOutsidePOS();
    if (!boundary) {
        XMLDetectSentence();
        boundary = WordDelims.lengthAt(FText, CurrChar - 1, TextForm::Utf16) > 0;
    }
    if (boundary) {
        XMLDetectWord();
        if (!cWord.isEmpty() && (FPOSBeforeWord || !cPOS.isEmpty() || FPOSInsideWord))
            indexPendingWord();
        WordBegin = -1;
    } else if (WordBegin <= 0) {
        // A word starts; one still waiting for a tag that did not come is complete.
        if (!cWord.isEmpty())
            indexPendingWord();
        WordBegin = CurrChar;
        WordInSentence = true;
    }
    if (NewCurrChar != -1)
        CurrChar = NewCurrChar;
    else if (boundary && charAt(CurrChar).isHighSurrogate())
        CurrChar += textCharAt(FText, CurrChar - 1, TextForm::Utf16).units - 1;  // a delimiter of two units
    if (SentTagLastChar > 0) {
        if (WordInSentence)
            FTarget.addBoundary(iitSentDelimiter, 0, firstOf(SentTagFirstChar));
        CurrChar = SentTagLastChar;
        WordInSentence = false;
    }
    ++CurrChar;
}

void XmlTextScanner::finishNode()
{
    FInNode = false;
    CurrChar = Buf->size() + 1;
    XMLDetectWord();
    WordBegin = -1;
    if (!cWord.isEmpty())
        indexPendingWord();
}

int XmlTextScanner::findStopTag(int from) const
{
    if (FPOSStop.isEmpty() || from > Buf->size())
        return 0;
    const qsizetype at = FText.indexOf(FPOSStop, from - 1);
    return at < 0 ? 0 : int(at) + 1;
}

// A part-of-speech tag outside the word starts at CurrChar: it is read into cPOS and
// the scan goes on after it.
bool XmlTextScanner::XMLDetectOutsidePOS()
{
    if (FPOSInsideWord || !FPOSStart.matchAt(FText, CurrChar))
        return false;
    const int stop = findStopTag(CurrChar + 1);
    if (stop == 0)
        return false;
    if (FPOSBeforeWord && WordBegin > 0) {
        // The tag belongs to the next word: the one in progress is complete, with the
        // tag that came before it or with none.
        XMLDetectWord();
        EndOfElement = xmlCWordEnd;
        if (!cWord.isEmpty())
            XMLAddIndexWord();
        WordBegin = -1;
    }
    const int contentStart = CurrChar + FPOSStart.length();
    assignKeepingStorage(cPOS, FText.sliced(contentStart - 1, std::max(0, stop - contentStart)));
    NewCurrChar = stop + int(FPOSStop.size()) - 1;
    if (FPOSBeforeWord)
        BeginOfElement = firstOf(CurrChar);
    else
        EndOfElement = lastOf(NewCurrChar);
    return true;
}

// Marks a sentence boundary at CurrChar in SentTagFirstChar / SentTagLastChar; the
// character itself is then judged by the delimiter test.
void XmlTextScanner::XMLDetectSentence()
{
    if (FOwnTagSentence)
        return;
    if (FSentencesType == 0) {
        const MarkerMatcher *marker = FSentenceStart.matchAt(FText, CurrChar) ? &FSentenceStart
            : FSentenceStop.matchAt(FText, CurrChar)                        ? &FSentenceStop
                                                                                  : nullptr;
        if (marker) {
            SentTagFirstChar = CurrChar;
            SentTagLastChar = CurrChar + marker->length() - 1;
        }
    } else if (FSentencesType == 1) {
        const int units = FSentenceRules.delimiterAt(FText, CurrChar);
        if (units == 0)
            return;
        SentTagFirstChar = CurrChar;
        SentTagLastChar = CurrChar + units - 1;
        if (!FSentenceRules.boundaryStands(FText, CurrChar, units, WordDelims))
            SentTagLastChar = 0;
    }
}

// Takes the word in progress (WordBegin .. CurrChar - 1) into cWord.
void XmlTextScanner::XMLDetectWord()
{
    if (WordBegin <= 0)
        return;
    assignKeepingStorage(cWord, FText.sliced(WordBegin - 1, CurrChar - WordBegin));
    if (!FPOSInsideWord) {
        if (!FPOSBeforeWord || cPOS.isEmpty())
            BeginOfElement = firstOf(WordBegin);
        xmlCWordEnd = lastOf(CurrChar - 1);
        return;
    }
    BeginOfElement = firstOf(WordBegin);
    EndOfElement = lastOf(CurrChar - 1);
    const qsizetype delimiter = cWord.indexOf(FPOSDelimiter);
    if (delimiter < 0) {
        cPOS.resize(0);
        return;
    }
    assignKeepingStorage(cPOS, QStringView(cWord).sliced(delimiter + 1));
    cWord.truncate(delimiter);
}

void XmlTextScanner::indexPendingWord()
{
    if (EndOfElement < 0)
        EndOfElement = xmlCWordEnd;
    XMLAddIndexWord();
}

void XmlTextScanner::XMLAddIndexWord()
{
    const QStringView word = trimmedWordText(cWord);
    // A "word" of nothing but control characters is no word.
    if (!word.isEmpty()) {
        // A word completed after the sentence boundary that follows it goes before that
        // boundary, also when the boundary is the first item of the index.
        const bool append = WordInSentence || FTarget.windowItemsCount() < 1 || FOwnTagSentence || FOwnTagWord;
        FTarget.addWord(word, trimmedWordText(cPOS), BeginOfElement, EndOfElement, !append);
    }
    cWord.resize(0);
    cPOS.resize(0);
    BeginOfElement = EndOfElement = -1;
}
