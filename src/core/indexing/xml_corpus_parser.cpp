/*
 * Turns the events of an XML reader into index items: words, boundaries of sentences, paragraphs
 * and sections, and section names and labels. parse() hands this object to the reader; the element
 * and text methods then work on FOpen, the stack of open elements, whose top decides by its level
 * whether text is scanned for words or passed over. Words from the scanner go through FHeld, which
 * can keep them back, while a word element waits in FPending and goes straight to the target.
 * Boundaries are written as elements close, so a pending word must be written before that.
 */
#include "core/indexing/xml_corpus_parser.h"

#include "core/indexing/word_text.h"
#include "core/indexing/xml_index_target.h"
#include "core/indexing/xml_utf8.h"
#include "core/settings/app_settings.h"

// Attribute names are turned into UTF-8 once here because the tags carry their names and values as
// UTF-8.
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
    if (!FRootRead) {
        FRootRead = true;
        // The array runs name, value, name, value and ends at a null name, hence the step of two.
        for (const char *const *attribute = tag.attributes; attribute && attribute[0]; attribute += 2)
            FRootAttributes.append({QString::fromUtf8(attribute[0]), QString::fromUtf8(attribute[1])});
    }
    if (FPending.active) {
        // The word element holds an element: its item must come before what that adds.
        FPending.waitsForText = false;
        // The name follows the "<", so with the child's name at 20 its tag opens at 19 and the
        // word ends at 18.
        writePendingWord(tag.namePosition - 2);
    }
    OpenElement element;
    // Each later match overrides the level: 1 section, 2 paragraph, 3 sentence, 4 word. An element
    // that is both paragraph and sentence ends with 3.
    element.childLevel = levelOfChildren();
    element.section = FSectionTempl.matches(tag);
    element.paragraph = FParagraphTempl.matches(tag);
    element.sentence = FSettings.xmlOwnTagSentence && FSentenceTempl.matches(tag);
    element.word = FSettings.xmlOwnTagWord && FWordTempl.matches(tag);
    if (element.section) {
        element.childLevel = 1;
        element.sectionName = sectionName(tag);
        element.sectionLabel = sectionIdentity(tag);
    }
    // Must run before the push below, while the top of FOpen is still this element's parent.
    noteHeading(tag, element);
    if (element.paragraph)
        element.childLevel = 2;
    if (element.sentence) {
        element.childLevel = 3;
        beginSentence();
    }
    if (element.word) {
        element.childLevel = 4;
        FSentenceHeldWord = true;
        // The sentence has a word element, so words scanned from its running text so far are
        // discarded; the flag above keeps its later text from being scanned.
        FHeld.drop();
        takeWord(tag);
    }
    FOpen.push_back(std::move(element));
}

void XmlCorpusParser::endElement(qint64 lastPosition)
{
    if (FPending.active)
        writePendingWord(lastPosition);
    // Only the element that started the heading finishes it, not markup nested inside. Even an
    // empty one counts, so a second "head" is not taken in its place.
    if (const int section = FOpen.back().headingOf; section >= 0 && FOpen.back().headingStarts)
        FOpen[size_t(section)].headingRead = true;
    closeElement(FOpen.back());
    FOpen.pop_back();
}

int XmlCorpusParser::textNode(const XmlTextBuffer &text, bool complete)
{
    OpenElement &parent = FOpen.back();
    // Without a word attribute the word is the first text in its element, and only if no child
    // element came before it.
    if (FPending.waitsForText && !parent.hadChild) {
        assignKeepingStorage(FPending.word, text.text());
        FPending.waitsForText = false;
    }
    parent.hadChild = true;
    const int consumed = isRunningText(parent.childLevel) ? FScanner.scan(text, complete) : text.size();
    // Only the consumed part joins the heading, so a tail that is handed in again is not added
    // twice.
    if (parent.headingOf >= 0)
        FOpen[size_t(parent.headingOf)].heading += text.text().first(consumed);
    return consumed;
}

// The first "head" element inside a section, not inside another heading, is its heading.
void XmlCorpusParser::noteHeading(const XmlStartTag &tag, OpenElement &element)
{
    if (FSettings.xmlSectionNameDetectionType != xsndtNodeName)
        return;
    if (!FOpen.empty() && FOpen.back().headingOf >= 0) {
        element.headingOf = FOpen.back().headingOf;   // the heading's own markup: its text is the heading's
        return;
    }
    if (qstrcmp(tag.name, "head") != 0)
        return;
    // The search ends at the innermost section even if that one already has its heading; a further
    // "head" there never becomes the heading of an outer section.
    for (size_t i = FOpen.size(); i-- > 0;) {
        if (FOpen[i].section) {
            if (!FOpen[i].headingRead && FOpen[i].heading.isEmpty()) {
                element.headingOf = int(i);
                element.headingStarts = true;
            }
            return;
        }
    }
}

// What identifies a section known only by its element's name: an id, or its number.
QString XmlCorpusParser::sectionIdentity(const XmlStartTag &tag)
{
    // Counted before the early return and also for sections with an id, so the number is the
    // section's place in opening order: a third section without any of the three attributes gets
    // "#3".
    ++FSectionsOpened;
    if (FSettings.xmlSectionNameDetectionType != xsndtNodeName)
        return QString();
    for (const char *attribute : {"xml:id", "id", "n"}) {
        if (const char *value = xmlAttributeValue(tag, attribute); value && *value)
            return QString::fromUtf8(value);
    }
    return QStringLiteral("#") + QString::number(FSectionsOpened);
}

bool XmlCorpusParser::isRunningText(int level) const
{
    // With neither sentences nor words as elements, text counts from paragraph level (2) down;
    // with only sentences as elements, from level 3. With both, only text directly at sentence
    // level counts, and only until a word element is seen. With only words as elements, none does.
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
    // When an attribute is configured but this element lacks it, the word stays empty and is not
    // indexed; the element's text is not used instead.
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
    // The end given depends on what finished the word: its own end tag, the start of a child
    // element, or, on cancelling, the end of its start tag.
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
        // The slot for this section's name was obtained when the previous section closed. The
        // boundary below carries the index of the new slot, which the next section to close will
        // fill; an inner section therefore fills its slot before the outer one.
        FTarget.setSectionName(prevSecNameIndex, element.sectionName);
        const QString heading = element.heading.simplified();
        FTarget.setSectionLabel(prevSecNameIndex, heading.isEmpty() ? element.sectionLabel : heading);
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
    // A missing attribute gives an empty name; the section still gets its boundary.
    return value ? QString::fromUtf8(value) : QString();
}
