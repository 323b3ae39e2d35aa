// The distribution document: creation rules, table, information lines and export text.
#include "core/results/results_document.h"

#include "core/results/bin_set_builder.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks what a distribution document makes of a set of bins: title, row labels, information
// lines, and the text it copies, saves or appends to a list. The tests build a bin set, hand it to
// CreateFromBinSet and read the results back from the document. Others cover an empty set, the
// document's independence from the set it came from, and the limits on its window size.
const QString kDot = QStringLiteral(".");

// The bins hold 12, 3, 0, 5 and 9 matches, which add up to the 29 of TotalMatches. Change a count
// and the total, mean and median expected below have to follow.
TBinSet fiveBinSentenceSet()
{
    TBinSet set = makeBinSet({{btPosFromBegin, 1, -1, 12},
                              {btPosFromBegin, 2, -1, 3},
                              {btOther, -1, -1, 0},
                              {btPosFromEnd, 2, -1, 5},
                              {btPosFromEnd, 1, -1, 9}});
    set.Kind = bskSentence;
    set.Pattern = QStringLiteral("the");
    set.TextName = QStringLiteral("b.txt");
    set.TotalMatches = 29;
    set.TotalWords = 400;
    set.TotalSentences = 31;
    set.TotalParagraphs = 7;
    set.TotalSections = 2;
    set.TotalTexts = 1;
    return set;
}

TEST(ResultsDocument, NoDocumentWithoutBins)
{
    // Callers have to check the pointer: a set without bins gives no document at all, not an empty
    // one.
    EXPECT_EQ(TResultsDocument::CreateFromBinSet(TBinSet(), kDot), nullptr);
}

TEST(ResultsDocument, CreatedFromABinSet)
{
    const auto document = TResultsDocument::CreateFromBinSet(fiveBinSentenceSet(), kDot);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Title, QStringLiteral("\"the\" distribution in sentences of \"b.txt\" text"));
    EXPECT_EQ(document->XAxisTitle, QStringLiteral("position of word in sentence"));
    ASSERT_EQ(document->RowCount(), 5);
    // Positions from the end count back from the last word: 1 is shown as "#" and 2 as "1#". The
    // btOther bin between the two groups is shown as "P".
    const QStringList labels = {"1", "2", "P", "1#", "#"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(document->RowLabel(row), labels[row]) << row;
    EXPECT_EQ(document->RowFrequency(0), 12);
    // 29 matches over 5 bins give 5.8, with the empty bin counted. In order the counts are 0, 3,
    // 5, 9, 12, so the median is 5.
    EXPECT_EQ(document->MeanMedianLine(), QStringLiteral("Mean: 5.8 Median: 5"));
    EXPECT_EQ(document->TotalsLine1(), QStringLiteral("Total Corpus/Results: Matches: 29; Words: 400;"));
    EXPECT_EQ(document->TotalsLine2(),
              QStringLiteral("Sentences: 31; Paragraphs: 7; Sections: 2; Texts: 1"));
    EXPECT_EQ(document->ConcordanceCaption(3), document->Title + QStringLiteral(", position: 1#"));
    EXPECT_EQ(document->SavedBinSet().GetBin(4).Count(), 9);
    EXPECT_TRUE(document->FromSearch);
    EXPECT_FALSE(TResultsDocument().FromSearch);
}

TEST(ResultsDocument, KeepsItsOwnCopyOfTheBinSet)
{
    TBinSet set = fiveBinSentenceSet();
    const auto document = TResultsDocument::CreateFromBinSet(set, kDot);
    // Both the matches of one bin and the list of bins are emptied, so a document that shared
    // either with the caller would lose its 12 matches or its five rows.
    set.GetBin(0).ClearMatches();
    set.Clear();
    EXPECT_EQ(document->SavedBinSet().Count(), 5);
    EXPECT_EQ(document->RowFrequency(0), 12);
}

TEST(ResultsDocument, InformationLinesKeepTheirTextWhenThereAreNoBins)
{
    const auto document = TResultsDocument::CreateFromBinSet(binSetWithCounts({1, 2}), kDot);
    // Reloading with an empty set removes the rows and sets the totals to 0, but the mean and
    // median stay as they were for the counts 1 and 2: 3 / 2 = 1.5.
    document->GetInfoFromBinSet(TBinSet(), kDot);
    EXPECT_EQ(document->RowCount(), 0);
    EXPECT_EQ(document->MeanMedianLine(), QStringLiteral("Mean: 1.5 Median: 1.5"));
    EXPECT_EQ(document->TotalsLine1(), QStringLiteral("Total Corpus/Results: Matches: 0; Words: 0;"));
}

TEST(ResultsDocument, CopyTextHasNoBreakAfterTheLastRow)
{
    const auto document = TResultsDocument::CreateFromBinSet(binSetWithCounts({5, 3}), kDot);
    // Copied text uses tabs and CR LF, unlike the saved file, which uses commas and LF.
    EXPECT_EQ(document->CopyText(), QStringLiteral("Position\tFrequency\r\n1\t5\r\n2\t3"));
}

TEST(ResultsDocument, DataFileIsCommaSeparatedWithAMarkAndABreakAfterEveryLine)
{
    const auto document = TResultsDocument::CreateFromBinSet(
        makeBinSet({{btPrecentage, 0, 33, 4}, {btPrecentage, 34, 100, 0}}), kDot);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.csv"));
    document->SaveDataFile(path);
    QFile file(path);
    // Opened without QIODevice::Text, so line ends reach the comparison exactly as they were
    // written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBFPosition,Frequency\n0% - 33%,4\n34% - 100%,0\n"));
}

TEST(ResultsDocument, DataToSringsWritesTheCaptionUnchangedThenCommaLines)
{
    const auto document = TResultsDocument::CreateFromBinSet(fiveBinSentenceSet(), kDot);
    // The entry already in the list has to survive: the caption and the rows are appended after
    // it, without a header line.
    QStringList lines = {QStringLiteral("before")};
    document->DataToSrings(lines);
    EXPECT_EQ(lines, (QStringList{"before", "\"the\" distribution in sentences of \"b.txt\" text",
                                  "1,12", "2,3", "P,0", "1#,5", "#,9"}));
}

TEST(ResultsDocument, CheckPositionNarrowsToTheMainWindowLessThirty)
{
    TResultsDocument document;
    document.Geometry.Width = 700;
    document.Geometry.Height = 300;
    document.CheckPosition(600, 800);
    EXPECT_EQ(document.Geometry.Width, 570);
    EXPECT_EQ(document.Geometry.Height, 300);
    // Sizes are reduced but never enlarged: a main window of 2000 leaves the width at 570, while
    // 320 less 30 brings the height down from 300 to 290.
    document.CheckPosition(2000, 320);
    EXPECT_EQ(document.Geometry.Width, 570);
    EXPECT_EQ(document.Geometry.Height, 290);
}

}  // namespace
