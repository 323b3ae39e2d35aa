// The state of a distribution in a workspace element, written and read back.
#include "core/results/results_document.h"

#include "core/common/errors.h"
#include "core/results/bin_set_builder.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

const QString kDot = QStringLiteral(".");

// Two bins with counts 0 and 1, the single match having most fields filled, so that a field lost
// on the way through XML can be noticed.
std::unique_ptr<TResultsDocument> documentWithOneMatch()
{
    TBinSet set = makeBinSet({{btPrecentage, 0, 50, 0}, {btPrecentage, 51, 100, 0}});
    TMatch match;
    match.WordsFromBeginning = 3;
    match.Percent = 60;
    // Above 4294967295, so an offset squeezed into 32 bits anywhere between writing and reading
    // would come back changed.
    match.BeginOffest = 5000000000LL;
    match.EndOffset = 5000000004LL;
    // A match holds only an index into the file name cache. The name itself has to be saved and
    // loaded separately, as the round trip test does.
    match.FileNameIndex = CacheFileName(QStringLiteral("/corpus/results-xml-test.txt"));
    match.isUnicode = true;
    match.LineNo = 17;
    // Added straight to the second bin, without the placement rules; 60 percent does lie in its
    // range of 51 to 100.
    set.GetBin(1).AddMatch(match);
    set.Kind = bskText;
    set.Pattern = QStringLiteral("say");
    set.TotalMatches = 1;
    set.TotalWords = 77;
    auto document = TResultsDocument::CreateFromBinSet(set, kDot);
    // The order is left, top, width, height, window state, as the attributes written below show.
    document->Geometry = {10, 20, 300, 200, 0};
    return document;
}

// Names in the order the element stores them, so a comparison checks the order as well as the set
// of attributes.
QStringList attributeNames(const XmlElement &element)
{
    QStringList names;
    for (const auto &attribute : element.attributes())
        names.append(attribute.first);
    return names;
}

TEST(ResultsDocumentXml, WritesTheAttributesInOrderThenTheBinSet)
{
    XmlDocument xml;
    XmlElement &element = xml.appendTop(QStringLiteral("ResultsForm"));
    // Leftovers from an earlier save: the document has to clear the element before writing, or
    // this attribute and the child below would show up in the exact comparisons.
    element.setAttribute(QStringLiteral("Stale"), QStringLiteral("1"));
    element.appendChild(QStringLiteral("Old"));

    documentWithOneMatch()->SaveSettingsToXML(element);

    EXPECT_EQ(attributeNames(element),
              (QStringList{"Position.X", "Position.Y", "Width", "Height", "WindowState", "Title",
                           "XAxisTitle"}));
    // ASSERT because child(0) is read next; "Old" must be gone, with "BinSet" as the only child.
    ASSERT_EQ(element.childCount(), 1);
    EXPECT_EQ(element.child(0).name(), QStringLiteral("BinSet"));
    EXPECT_EQ(element.child(0).childCount(), 2);
    // The bytes are UTF-16 behind a two-byte mark: skip the mark, then halve the remaining size to
    // get code units. fromUtf16 copies the text before the byte arrays go away at the end of the
    // statement.
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(xml.toBytes().constData() + 2), (xml.toBytes().size() - 2) / 2);
    // One unbroken search string, so it proves the order in the file itself and that quotes inside
    // the title are escaped.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Position.X=\"10\" Position.Y=\"20\" Width=\"300\" Height=\"200\" WindowState=\"0\" "
        "Title=\"&quot;say&quot; distribution in text(s)\" XAxisTitle=\"% of text\"")))
        << text.toStdString();
}

TEST(ResultsDocumentXml, ReadsBackWhatItWrote)
{
    const auto original = documentWithOneMatch();
    XmlDocument xml;
    // The cache goes into its own top element, since the form's element holds only indexes of file
    // names.
    SaveFileNamesCacheToXml(xml.appendTop(QStringLiteral("FNCache")));
    original->SaveSettingsToXML(xml.appendTop(QStringLiteral("ResultsForm")));
    // Going through bytes tests the real file format, not just the tree in memory.
    XmlDocument reread = XmlDocument::fromBytes(xml.toBytes(), QStringLiteral("workspace"));

    // Loaded ahead of the distribution, so that the names behind the match's index are in place
    // when it is looked up.
    LoadFileNamesCacheFromXml(reread.needTop(QStringLiteral("FNCache")));
    TResultsDocument restored;
    restored.LoadSettingsFromXML(reread.needTop(QStringLiteral("ResultsForm")), kDot);

    EXPECT_EQ(restored.Title, original->Title);
    EXPECT_EQ(restored.XAxisTitle, original->XAxisTitle);
    EXPECT_EQ(restored.Geometry.Left, 10);
    EXPECT_EQ(restored.Geometry.Height, 200);
    EXPECT_EQ(restored.CopyText(), original->CopyText());
    // None of the form's seven attributes holds this line, so it has to be worked out again from
    // the restored counts: (0 + 1) / 2 = 0.5 for both figures.
    EXPECT_EQ(restored.MeanMedianLine(), QStringLiteral("Mean: 0.5 Median: 0.5"));
    EXPECT_EQ(restored.TotalsLine1(), original->TotalsLine1());
    const TMatch &match = restored.SavedBinSet().GetBin(1).GetMatch(0);
    EXPECT_EQ(match.BeginOffest, 5000000000LL);
    EXPECT_TRUE(match.isUnicode);
    EXPECT_EQ(match.LineNo, 17);
    EXPECT_EQ(cachedFileName(match.FileNameIndex), QStringLiteral("/corpus/results-xml-test.txt"));
}

TEST(ResultsDocumentXml, MaximisedStateKeepsTheGeometryTheDocumentHolds)
{
    XmlDocument xml;
    XmlElement &element = xml.appendTop(QStringLiteral("ResultsForm"));
    element.setInt(QStringLiteral("Position.X"), 5);
    element.setInt(QStringLiteral("Width"), 999);
    // State 2 is the maximised one: it is taken over, but the stored 5 and 999 are ignored in
    // favour of the 1 and 3 already held.
    element.setInt(QStringLiteral("WindowState"), 2);
    TResultsDocument document;
    document.Geometry = {1, 2, 3, 4, 0};
    document.LoadSettingsFromXML(element, kDot);
    EXPECT_EQ(document.Geometry.WindowState, 2);
    EXPECT_EQ(document.Geometry.Left, 1);
    EXPECT_EQ(document.Geometry.Width, 3);
}

// An element without a "BinSet" child is accepted, not refused: the title is read, there are no
// rows, and with no bins there is nothing to build a mean line from.
TEST(ResultsDocumentXml, MissingBinSetGivesAnEmptyDistribution)
{
    XmlDocument xml;
    XmlElement &element = xml.appendTop(QStringLiteral("ResultsForm"));
    element.setAttribute(QStringLiteral("Title"), QStringLiteral("T"));
    TResultsDocument document;
    document.LoadSettingsFromXML(element, kDot);
    EXPECT_EQ(document.Title, QStringLiteral("T"));
    EXPECT_EQ(document.RowCount(), 0);
    EXPECT_EQ(document.MeanMedianLine(), QString());
    EXPECT_EQ(document.Geometry.Width, 0);
}

TEST(ResultsDocumentXml, BadValueLeavesTheDocumentUnchanged)
{
    const auto document = documentWithOneMatch();
    // Copied first, because the comparison after the failed load needs the old value.
    const QString title = document->Title;
    XmlDocument xml;
    XmlElement &element = xml.appendTop(QStringLiteral("ResultsForm"));
    element.setAttribute(QStringLiteral("Title"), QStringLiteral("new"));
    // The title is valid and only this total is not a number. Everything must therefore be
    // converted before the first member is assigned, or the title would already read "new" when
    // the error is thrown.
    element.ensureChild(QStringLiteral("BinSet")).setAttribute(QStringLiteral("TotalWords"),
                                                               QStringLiteral("many"));
    EXPECT_THROW(document->LoadSettingsFromXML(element, kDot), ConversionError);
    EXPECT_EQ(document->Title, title);
    EXPECT_EQ(document->Geometry.Width, 300);
    // The old bins survive too: an element without bins would otherwise have left no rows.
    EXPECT_EQ(document->RowCount(), 2);
}

}  // namespace
