#pragma once
// XmlCorpusParser: indexes an XML corpus file (TIndexedFile::DoParceXML). It reads the
// file as a stream of elements and text nodes and gives each the treatment that a
// depth-first walk of the document tree would (RecurseXML):
//
// Templates. Four element templates of the settings say which elements are sections,
// paragraphs, sentences (only with xmlOwnTagSentence) and words (only with
// xmlOwnTagWord) (XmlTemplateMatcher). Templates apply to elements only.
//
// Levels. Every element passes a level to its children: the level it received, or 1
// inside a section, 2 inside a paragraph, 3 inside a sentence, 4 inside a word element,
// the last of these that the element is deciding. The document's level is 0.
//
// Running text. A text node is scanned for words (XmlTextScanner) when neither sentences
// nor words are elements and its level is 2 or more, or when words are not elements and
// its level is 3 or more. When both are elements, the text inside a sentence (level 3)
// is running text only in a sentence that holds no word element: TEI writes sentences
// either as words in elements or as plain text, and in the first kind the other text
// of a sentence is punctuation in elements of its own (XmlHeldWords). Other text is
// not indexed.
//
// Word elements. The word is the value of the attribute xmlWordTagWordAttribName, or,
// when that setting is empty, the text of the element's first child; the part of speech
// is the value of xmlWordTagPOSAttribName. The item spans the whole element, from its
// "<" to the last ">" of its end tag. It is written when the element ends, or, when the
// element holds elements of its own, just before the first of them (its span then ends
// there), so that it still precedes what they add. An element without a word (no such
// attribute, an empty value or one of spaces only, no text) gives no item.
//
// Boundaries. When a section, paragraph or sentence element ends (in that order), a
// boundary item is written, whether or not the element held a word; its locations are
// 0. A section's name, by xmlSectionNameDetectionType (none; the element's name; the
// value of the attribute found by the section template's AttrName pattern; the value of
// the attribute xmlSectionDetectionAttrName), fills the current name slot, a new empty
// slot is added, and the section item carries the new slot's index: the name of the
// section that follows. When the name is the element's, every section of a kind shares
// it, so the section is also labelled with what the text calls it: the text of its first
// "head" element, else its xml:id, id or n attribute, else "#n" for the nth section of
// the file.
//
// Cancelling. StopProcessing ends the reading at the next node and the text scan at the
// next character; the elements still open are closed as if they ended there (their
// boundaries are written), and the items found so far stay.
//
// Errors: FileError and XmlError from reading the file (xml_stream_reader.h), and what
// the target throws. Items written before the error stay in the target; the caller
// discards them.

#include "core/indexing/xml_held_words.h"
#include "core/indexing/xml_stream_reader.h"
#include "core/indexing/xml_template_matcher.h"
#include "core/indexing/xml_text_scanner.h"

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class ProgressSink;
class TAppSettings;
class XmlIndexTarget;

class XmlCorpusParser : private XmlStreamHandler {
public:
    // Takes the settings for this one parse.
    XmlCorpusParser(const TAppSettings &settings, XmlIndexTarget &target);

    // Indexes the file. Returns false when StopProcessing ended the parse early.
    // `progress` (may be null) shows how much of the file has been read.
    bool parse(const QString &path, ProgressSink *progress);

    // Known once parse() has begun reading.
    bool fileIsUnicode() const { return FFileIsUnicode; }
    bool bigEndianMark() const { return FBigEndianMark; }
    // The attributes of the document's root element, in the order written (the text
    // attributes of the file); empty until the root element has been read.
    const QList<QPair<QString, QString>> &rootAttributes() const { return FRootAttributes; }

private:
    // One element that has started and not yet ended.
    struct OpenElement {
        int childLevel = 0;
        bool section = false;
        bool paragraph = false;
        bool sentence = false;
        bool word = false;
        bool hadChild = false;          // a child element or text node has been met
        QString sectionName;
        QString sectionLabel;           // a section's id or number until its heading is read
        QString heading;                // a section's first heading, as it is read
        bool headingRead = false;
        int headingOf = -1;             // a heading or its markup: the index in FOpen of its section
        bool headingStarts = false;     // the "head" element itself
    };
    // The word element whose item waits for the element's end.
    struct PendingWord {
        bool active = false;
        bool waitsForText = false;      // the word is the text of the first child
        qint64 start = 0;               // its "<"
        qint64 tagEnd = 0;              // the ">" of its start tag
        QString word;
        QString pos;
    };

    void startElement(const XmlStartTag &tag) override;
    void endElement(qint64 lastPosition) override;
    int textNode(const XmlTextBuffer &text, bool complete) override;

    bool isRunningText(int level) const;
    void beginSentence();
    void takeWord(const XmlStartTag &tag);
    void writePendingWord(qint64 end);
    void closeElement(OpenElement &element);
    QString sectionName(const XmlStartTag &tag);
    QString sectionIdentity(const XmlStartTag &tag);
    void noteHeading(const XmlStartTag &tag, OpenElement &element);
    int levelOfChildren() const { return FOpen.empty() ? 0 : FOpen.back().childLevel; }

    const TAppSettings &FSettings;
    XmlIndexTarget &FTarget;
    XmlTemplateMatcher FSectionTempl;
    XmlTemplateMatcher FParagraphTempl;
    XmlTemplateMatcher FSentenceTempl;
    XmlTemplateMatcher FWordTempl;
    QByteArray FWordAttribute;          // UTF-8 names of the word element's attributes
    QByteArray FPOSAttribute;
    QByteArray FSectionNameAttribute;
    XmlHeldWords FHeld;                 // the scanner's target
    XmlTextScanner FScanner;
    // Both sentences and words are elements, and the current sentence has held a word
    // element: its other text is not scanned.
    bool FSentenceHeldWord = false;
    std::vector<OpenElement> FOpen;
    PendingWord FPending;
    int prevSecNameIndex = 0;
    int FSectionsOpened = 0;
    bool FFileIsUnicode = false;
    bool FBigEndianMark = false;
    bool FRootRead = false;
    QList<QPair<QString, QString>> FRootAttributes;
};
