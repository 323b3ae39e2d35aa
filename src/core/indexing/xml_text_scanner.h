#pragma once
// XmlTextScanner: finds words, parts of speech and sentence boundaries in the running
// text of an XML corpus (ProcessXMLString), for corpora whose words are not wrapped in
// elements of their own. It works like the plain-text scan, on one text node at a time:
//
// - a word ends at a character of WordDelims: "<", ">" and xmlWordDelims (less the
//   wildcard characters and psDelimeter), without xmlPOSDelimiter, plus the characters
//   of tsSentencesDelimiters and the white-space breaks of WhiteSpaceWordBreaks (tab,
//   vertical tab, form feed, CR, LF; xmlPOSDelimiter is left out of them only while the
//   part of speech stands inside the word);
// - a part of speech stands inside the word after xmlPOSDelimiter ("dog_NN1"), or
//   outside it between xmlPOSStartTAG and xmlPOSStopTag, before or after its word;
// - sentence boundaries come from markers or from automatic recognition
//   (tsSentencesType), unless sentences are elements of their own (xmlOwnTagSentence).
//
// A word's item spans its characters and, when the part of speech stands outside it,
// its tag. A word completed after the boundary that follows it was written (a tag after
// the word that comes after a full stop) goes before that boundary.
//
// Positions come from the text buffer, so they are exact whatever references the text
// holds. A long node arrives in pieces: the scanner stops 4,096 characters before the
// end of an unfinished piece and gives back all but the last 1,024 characters it has
// passed, so a word longer than that loses its beginning, as in plain text.
//
// The settings are taken when the scanner is made (one parse). Items go to the target;
// its exceptions pass through.

#include "core/indexing/marker_matcher.h"
#include "core/indexing/sentence_boundary_rules.h"
#include "core/indexing/xml_text_buffer.h"
#include "core/settings/text_match.h"

#include <QString>

class TAppSettings;
class XmlIndexTarget;

class XmlTextScanner {
public:
    static constexpr int kLookAhead = 4096;
    static constexpr int kLookBehind = 1024;

    XmlTextScanner(const TAppSettings &settings, XmlIndexTarget &target);

    // Scans a text node, or the next piece of one (`complete` false: the node goes on).
    // Returns how many leading characters of `text` are no longer needed.
    int scan(const XmlTextBuffer &text, bool complete);

private:
    void startNode();
    void step();
    void finishNode();
    void slide(int count);

    bool XMLDetectOutsidePOS();
    void XMLDetectSentence();
    void XMLDetectWord();
    void indexPendingWord();
    void XMLAddIndexWord();

    void prepareWordDelims(const TAppSettings &settings);
    int findStopTag(int from) const;
    QChar charAt(int pos) const { return Buf->at(pos - 1); }
    qint64 firstOf(int pos) const { return Buf->span(pos - 1).first; }
    qint64 lastOf(int pos) const { return Buf->span(pos - 1).last; }

    XmlIndexTarget &FTarget;
    SentenceBoundaryRules FSentenceRules;
    MarkerMatcher FSentenceStart;
    MarkerMatcher FSentenceStop;
    MarkerMatcher FPOSStart;
    QString FPOSStop;
    QChar FPOSDelimiter;
    bool FPOSInsideWord;
    bool FPOSBeforeWord;
    bool FOwnTagSentence;
    bool FOwnTagWord;
    int FSentencesType;
    TCharSet WordDelims;

    // The node being scanned; positions in it are 1-based.
    const XmlTextBuffer *Buf = nullptr;
    QStringView FText;  // its text, which stays put while it is scanned
    bool FInNode = false;
    int CurrChar = 1;
    int NewCurrChar = -1;
    int WordBegin = -1;            // -1: no word in progress
    int SentTagFirstChar = 0;
    int SentTagLastChar = 0;       // 0: no sentence boundary at this step
    bool WordInSentence = false;   // a word began since the last sentence boundary
    QString cWord;
    QString cPOS;
    // File positions of the pending word's span; -1 when unset.
    qint64 BeginOfElement = -1;
    qint64 EndOfElement = -1;
    qint64 xmlCWordEnd = -1;
};
