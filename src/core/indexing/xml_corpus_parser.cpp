#include "core/indexing/xml_corpus_parser.h"

#include "core/indexing/word_text.h"
#include "core/indexing/xml_index_target.h"
#include "core/indexing/xml_utf8.h"
#include "core/settings/app_settings.h"

XmlCorpusParser::XmlCorpusParser(const TAppSettings &settings, XmlIndexTarget &target)
    : FSettings(settings),
      FTarget(target),
      FSectionTempl(settings.xmlSectionTempl),
      FParagraphTempl(settings.xmlParagraphTempl),
      FSentenceTempl(settings.xmlSentenceTempl),
      FWordTempl(settings.xmlWordTempl),
      FWordAttribute(settings.xmlWordTagWordAttribName.toUtf8()),
      FPOSAttribute(settings.xmlWordTagPOSAttribName.toUtf8()),
      FSectionNameAttribute(settings.xmlSectionDetectionAttrName.toUtf8()),
      FHeld(target),
      FScanner(settings, FHeld)
{
}

bool XmlCorpusParser::parse(const QString &path, ProgressSink *progress)
{
    XmlStreamReader reader(*this, progress);
    const bool complete = reader.read(path);
    FFileIsUnicode = reader.fileIsUnicode();
    FBigEndianMark = reader.bigEndianMark();
    if (!complete) {
        // Cancelled: the open elements end here, innermost first.
        if (FPending.active)
            writePendingWord(FPending.tagEnd);
        while (!FOpen.empty()) {
            closeElement(FOpen.back());
            FOpen.pop_back();
        }
    }
    return complete;
}

void XmlCorpusParser::startElement(const XmlStartTag &tag)
{
    if (!FOpen.empty())
        FOpen.back().hadChild = true;
    if (FPending.active) {
        // The word element holds an element: its item must come before what that adds.
        FPending.waitsForText = false;
        writePendingWord(tag.namePosition - 2);
    }
    OpenElement element;
    element.childLevel = levelOfChildren();
    element.section = FSectionTempl.matches(tag);
    element.paragraph = FParagraphTempl.matches(tag);
    element.sentence = FSettings.xmlOwnTagSentence && FSentenceTempl.matches(tag);
    element.word = FSettings.xmlOwnTagWord && FWordTempl.matches(tag);
    if (element.section) {
        element.childLevel = 1;
        element.sectionName = sectionName(tag);
    }
    if (element.paragraph)
        element.childLevel = 2;
    if (element.sentence) {
        element.childLevel = 3;
        beginSentence();
    }
    if (element.word) {
        element.childLevel = 4;
        FSentenceHeldWord = true;
        FHeld.drop();
        takeWord(tag);
    }
    FOpen.push_back(std::move(element));
}

void XmlCorpusParser::endElement(qint64 lastPosition)
{
    if (FPending.active)
        writePendingWord(lastPosition);
    closeElement(FOpen.back());
    FOpen.pop_back();
}

int XmlCorpusParser::textNode(const XmlTextBuffer &text, bool complete)
{
    OpenElement &parent = FOpen.back();
    if (FPending.waitsForText && !parent.hadChild) {
        assignKeepingStorage(FPending.word, text.text());
        FPending.waitsForText = false;
    }
    parent.hadChild = true;
    if (isRunningText(parent.childLevel))
        return FScanner.scan(text, complete);
    return text.size();
}

bool XmlCorpusParser::isRunningText(int level) const
{
    const bool ownSentence = FSettings.xmlOwnTagSentence;
    const bool ownWord = FSettings.xmlOwnTagWord;
    return (!ownSentence && !ownWord && level >= 2) || (!ownWord && level >= 3)
           || (ownSentence && ownWord && level == 3 && !FSentenceHeldWord);
}

// With words as elements, the words of a sentence's running text wait until it is
// known whether the sentence holds word elements.
void XmlCorpusParser::beginSentence()
{
    if (!FSettings.xmlOwnTagWord)
        return;
    // A sentence inside another ends what the outer one held as running text.
    FHeld.release();
    FSentenceHeldWord = false;
    FHeld.hold();
}

void XmlCorpusParser::takeWord(const XmlStartTag &tag)
{
    FPending.active = true;
    FPending.start = tag.namePosition - 1;
    FPending.tagEnd = tag.tagLastPosition;
    FPending.word.resize(0);
    FPending.pos.resize(0);
    FPending.waitsForText = FWordAttribute.isEmpty();
    if (!FPending.waitsForText) {
        if (const char *value = xmlAttributeValue(tag, FWordAttribute.constData()))
            assignUtf8(FPending.word, value);
    }
    if (!FPOSAttribute.isEmpty()) {
        if (const char *value = xmlAttributeValue(tag, FPOSAttribute.constData()))
            assignUtf8(FPending.pos, value);
    }
}

// XMLAddIndexWord for a word element.
void XmlCorpusParser::writePendingWord(qint64 end)
{
    FPending.active = false;
    FPending.waitsForText = false;
    const QStringView word = trimmedWordText(FPending.word);
    if (!word.isEmpty())
        FTarget.addWord(word, trimmedWordText(FPending.pos), FPending.start, end, false);
}

void XmlCorpusParser::closeElement(OpenElement &element)
{
    if (element.sentence) {
        // Its running text, if it held no word element, goes before its boundaries.
        FHeld.release();
        FSentenceHeldWord = false;
    }
    if (element.section) {
        FTarget.setSectionName(prevSecNameIndex, element.sectionName);
        prevSecNameIndex = FTarget.addSectionName();
        FTarget.addBoundary(iitSectionDelimiter, prevSecNameIndex, 0);
    }
    if (element.paragraph)
        FTarget.addBoundary(iitParagraphDelimiter, 0, 0);
    if (element.sentence)
        FTarget.addBoundary(iitSentDelimiter, 0, 0);
}

QString XmlCorpusParser::sectionName(const XmlStartTag &tag)
{
    const char *value = nullptr;
    switch (FSettings.xmlSectionNameDetectionType) {
    case xsndtNoDetection:
        return QString();
    case xsndtNodeName:
        return QString::fromUtf8(tag.name);
    case xsndtDetAttrName:
        value = FSectionTempl.attributeByPattern(tag);
        break;
    case xsndtCusAttrName:
        value = xmlAttributeValue(tag, FSectionNameAttribute.constData());
        break;
    }
    return value ? QString::fromUtf8(value) : QString();
}
