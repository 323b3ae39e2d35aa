/*
 * Copies a match field by field and carries it to and from XML attributes. The attribute names,
 * odd spellings included, are the link between ToXml and FromXml, so a name must change in both or
 * in neither. File names travel as an index that has meaning only next to the list stored with it,
 * so loading translates it.
 */
#include "core/search/match.h"

#include "core/search/clear_element.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"

void TMatch::CopyTo(TMatch &match) const
{
    match.WordsFromBeginning = WordsFromBeginning;
    match.SentecesFromBeginning = SentecesFromBeginning;
    match.WordsFromEnd = WordsFromEnd;
    match.SentecesFromEnd = SentecesFromEnd;
    match.Percent = Percent;
    match.BeginOffest = BeginOffest;
    match.EndOffset = EndOffset;
    match.FileNameIndex = FileNameIndex;
    match.isUnicode = isUnicode;
    match.LineNo = LineNo;
    match.Tag = Tag;
}

TMatch TMatch::CreateCopy() const
{
    // The copy's OriOrder is the default 0, because CopyTo does not touch it.
    TMatch copy;
    CopyTo(copy);
    return copy;
}

void TMatch::ToXml(XmlElement &element) const
{
    clearElement(element);
    element.setInt(QStringLiteral("WordsFromBeginning"), WordsFromBeginning);
    element.setInt(QStringLiteral("WordsFromEnd"), WordsFromEnd);
    element.setInt(QStringLiteral("SentecesFromBeginning"), SentecesFromBeginning);
    element.setInt(QStringLiteral("SentecesFromEnd"), SentecesFromEnd);
    element.setInt(QStringLiteral("Percent"), Percent);
    element.setInt(QStringLiteral("BeginOffest"), BeginOffest);
    element.setInt(QStringLiteral("EndOffset"), EndOffset);
    element.setInt(QStringLiteral("FileNameIndex"), FileNameIndex);
    element.setBool(QStringLiteral("Uni"), isUnicode);
    // Tag and OriOrder are not written, so FromXml leaves both as they were in the object it
    // fills.
    element.setInt(QStringLiteral("LineNo"), LineNo);
}

void TMatch::FromXml(const XmlElement &element)
{
    WordsFromBeginning = element.readInt32(QStringLiteral("WordsFromBeginning"));
    WordsFromEnd = element.readInt32(QStringLiteral("WordsFromEnd"));
    SentecesFromBeginning = element.readInt32(QStringLiteral("SentecesFromBeginning"));
    SentecesFromEnd = element.readInt32(QStringLiteral("SentecesFromEnd"));
    Percent = element.readInt32(QStringLiteral("Percent"));
    BeginOffest = element.readInt(QStringLiteral("BeginOffest"));
    EndOffset = element.readInt(QStringLiteral("EndOffset"));
    // Kept in a local because it counts in the loaded list, not in this run's cache. The member is
    // assigned last: if the lookup throws, FileNameIndex still has its old value, though the
    // fields above are already overwritten.
    const int storedIndex = element.readInt32(QStringLiteral("FileNameIndex"));
    isUnicode = element.readBool(QStringLiteral("Uni"));
    LineNo = element.readInt32(QStringLiteral("LineNo"));
    FileNameIndex = CacheFileName(loadedFileName(storedIndex));
}
