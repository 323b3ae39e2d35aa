/*
 * Checks that ToXml writes a bin set with a fixed order of elements and attributes, and that
 * FromXml rebuilds it. One sample set, with a single match in its last bin, feeds the tests. The
 * reading tests put a file-name list beside the bin set and load it first, because a match stores
 * its file as an index into that list.
 */
#include "core/common/errors.h"
#include "core/search/bin_set.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order in which the element holds its attributes, so comparing the result with a list
// checks order as well as presence.
QStringList attributeNames(const XmlElement &element)
{
    QStringList names;
    for (const auto &attribute : element.attributes())
        names.append(attribute.first);
    return names;
}

// Nearly every number differs, so two swapped fields would show up. The offsets exceed 32 bits
// (6000000000 > 4294967296), which catches a narrowing on the way through the text form.
TMatch sampleMatch(int fileNameIndex)
{
    TMatch match;
    match.WordsFromBeginning = 1;
    match.WordsFromEnd = 2;
    match.SentecesFromBeginning = 3;
    match.SentecesFromEnd = 4;
    match.Percent = 5;
    match.BeginOffest = 6000000000LL;
    match.EndOffset = 6000000010LL;
    match.FileNameIndex = fileNameIndex;
    match.isUnicode = true;
    match.LineNo = 8;
    match.Tag = 9;
    return match;
}

TBinSet sampleSet(int fileNameIndex)
{
    TBinSet set;
    // Gives three bins, one for each item of the string; index 2 is the last.
    set.PrepareBinsFromString(QStringLiteral("1 Other #"));
    set.GetBin(2).AddMatch(sampleMatch(fileNameIndex));
    set.TotalWords = 10;
    set.TotalSentences = 11;
    set.TotalParagraphs = 12;
    set.TotalSections = 13;
    set.TotalFiles = 14;
    set.TotalMatches = 15;
    set.TotalTexts = 16;
    set.SectionName = QStringLiteral("Chapter \"1\"");
    set.TextName = QStringLiteral("a.txt");
    return set;
}

TEST(BinSetXml, ElementsAndAttributesInFileOrder)
{
    XmlDocument document;
    XmlElement &element = document.appendTop(QStringLiteral("BinSet"));
    // Leftovers from an earlier write: ToXml has to clear the element, or this attribute and child
    // would show up in the lists below.
    element.setAttribute(QStringLiteral("Stale"), QStringLiteral("x"));
    element.appendChild(QStringLiteral("Stale"));
    sampleSet(0).ToXml(element);

    EXPECT_EQ(attributeNames(element),
              QStringList({"TotalWords", "TotalSentences", "TotalParagraphs", "TotalSections", "TotalFiles",
                           "TotalMatches", "TotalTexts", "SectionName", "TextName"}));
    ASSERT_EQ(element.childCount(), 3);
    const XmlElement &bin = element.child(2);
    EXPECT_EQ(bin.name(), QStringLiteral("Bin"));
    EXPECT_EQ(attributeNames(bin), QStringList({"BinType", "ValFrom", "ValTo"}));
    EXPECT_EQ(bin.readText(QStringLiteral("BinType")), QStringLiteral("2"));
    ASSERT_EQ(bin.childCount(), 1);
    const XmlElement &m = bin.child(0);
    EXPECT_EQ(m.name(), QStringLiteral("M"));
    // Tag is set in the sample but is not among the written attributes.
    EXPECT_EQ(attributeNames(m),
              QStringList({"WordsFromBeginning", "WordsFromEnd", "SentecesFromBeginning", "SentecesFromEnd",
                           "Percent", "BeginOffest", "EndOffset", "FileNameIndex", "Uni", "LineNo"}));
    EXPECT_EQ(m.readText(QStringLiteral("BeginOffest")), QStringLiteral("6000000000"));
    EXPECT_EQ(m.readText(QStringLiteral("Uni")), QStringLiteral("1"));
}

TEST(BinSetXml, ReadBackThroughTheFileNameListOfTheDocument)
{
    // The document was written by another run: its file-name list maps stored index 1 to
    // a name that this run's cache holds at some other index.
    const int here = CacheFileName(QStringLiteral("/Corpus/Read-Back.TXT"));
    XmlDocument document;
    XmlElement &names = document.appendTop(QStringLiteral("FNCache"));
    names.appendChild(QStringLiteral("CI")).setAttribute(QStringLiteral("FileName"), QStringLiteral("/other.txt"));
    names.appendChild(QStringLiteral("CI"))
        .setAttribute(QStringLiteral("FileName"), QStringLiteral("/Corpus/Read-Back.TXT"));
    XmlElement &element = document.appendTop(QStringLiteral("BinSet"));
    // Stored index 1 means the second CI entry, the name cached above as `here`.
    sampleSet(1).ToXml(element);

    // Has to come before FromXml, which is given only the BinSet element and still must turn
    // stored index 1 into `here`.
    LoadFileNamesCacheFromXml(names);
    TBinSet read;
    read.FromXml(element);
    read.FromXml(element);  // reading twice appends

    // Three bins read twice make six, while the totals below are replaced and not summed:
    // TotalWords stays 10.
    ASSERT_EQ(read.Count(), 6);
    EXPECT_EQ(read.TotalTexts, 16);
    EXPECT_EQ(read.TotalWords, 10);
    // Both names were written, but reading does not bring them back.
    EXPECT_TRUE(read.SectionName.isEmpty());
    EXPECT_TRUE(read.TextName.isEmpty());
    const TMatch &match = read.GetBin(2).GetMatch(0);
    const TMatch expected = sampleMatch(here);
    EXPECT_EQ(match.FileNameIndex, here);
    EXPECT_EQ(match.BeginOffest, expected.BeginOffest);
    EXPECT_EQ(match.EndOffset, expected.EndOffset);
    EXPECT_EQ(match.WordsFromEnd, 2);
    EXPECT_EQ(match.SentecesFromEnd, 4);
    EXPECT_EQ(match.Percent, 5);
    EXPECT_TRUE(match.isUnicode);
    EXPECT_EQ(match.LineNo, 8);
    EXPECT_EQ(match.Tag, 0);
    // Index 3 is the first bin of the second reading, so appended bins keep their order.
    EXPECT_EQ(read.GetBin(3).BinType, btPosFromBegin);
}

// The list holds one name, so 0 is the only valid index and the stored 1 must raise XmlError.
TEST(BinSetXml, FileNameIndexOutsideTheDocumentListIsAnError)
{
    XmlDocument document;
    XmlElement &names = document.appendTop(QStringLiteral("FNCache"));
    names.appendChild(QStringLiteral("CI")).setAttribute(QStringLiteral("FileName"), QStringLiteral("/a.txt"));
    XmlElement &element = document.appendTop(QStringLiteral("BinSet"));
    sampleSet(1).ToXml(element);
    LoadFileNamesCacheFromXml(names);
    TBinSet read;
    EXPECT_THROW(read.FromXml(element), XmlError);
}

} // namespace
