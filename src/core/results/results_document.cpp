/*
 * Turns a set of bins into a table of row labels and frequencies, with summary lines for the mean,
 * the median and the totals. CreateFromBinSet sets the titles and scope and then calls
 * GetInfoFromBinSet, which fills the saved bin set, the labels and the summary lines. The row
 * methods read that saved state, and the clipboard, data file and string list outputs are built
 * from the row methods.
 */
#include "core/results/results_document.h"

#include "core/common/csv_text.h"
#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/results/bin_frequencies.h"
#include "core/results/bin_label.h"
#include "core/results/general_number_format.h"
#include "core/results/results_titles.h"

namespace {
constexpr int kMainWindowMargin = 30;
}

// There is no default case, so a compiler can warn about a kind that is not handled; a value
// outside the four gives the empty text.
QString DistributionUnitName(TBinSetKind kind)
{
    switch (kind) {
    case bskSentence: return QStringLiteral("sentence");
    case bskPargraph: return QStringLiteral("paragraph");
    case bskSection: return QStringLiteral("section");
    case bskText: return QStringLiteral("text");
    }
    return QString();
}

// An empty set gives no document but null, so callers must test the result before using it.
std::unique_ptr<TResultsDocument> TResultsDocument::CreateFromBinSet(
    const TBinSet &binSet, const QString &decimalSeparator)
{
    if (binSet.Count() == 0)
        return nullptr;
    auto document = std::make_unique<TResultsDocument>();
    document->XAxisTitle = ResultsAxisTitle(binSet);
    document->Title = ResultsTitle(binSet);
    document->FromSearch = true;
    document->Scope = {binSet.Kind, binSet.TextName,
                       binSet.SectionLabel.isEmpty() ? binSet.SectionName : binSet.SectionLabel};
    document->GetInfoFromBinSet(binSet, decimalSeparator);
    return document;
}

// The saved set has to be filled first, because the labels and the summary lines are taken from
// it. Clearing the labels lets the same document be filled again without keeping old rows.
void TResultsDocument::GetInfoFromBinSet(const TBinSet &binSet, const QString &decimalSeparator)
{
    binSet.CopyTo(FSavedBinSet);
    FRowLabels.clear();
    for (const TBin &bin : FSavedBinSet.BinList())
        FRowLabels.append(BinLabel(bin));
    fillInformationLines(decimalSeparator);
}

void TResultsDocument::fillInformationLines(const QString &decimalSeparator)
{
    // Without bins there is no mean; the lines keep what they showed.
    if (FSavedBinSet.Count() == 0)
        return;
    const TBinSet &set = FSavedBinSet;
    // A mean of 10/3 and a median of 3 give "Mean: 3.33 Median: 3". FormatGeneral3 throws
    // ConversionError for infinity or NaN, and then none of the three lines is changed.
    FMeanMedianLine = QStringLiteral("Mean: ") + FormatGeneral3(CalcMean(set), decimalSeparator)
                      + QStringLiteral(" Median: ") + FormatGeneral3(CalcMedian(), decimalSeparator);
    FTotalsLine1 = QStringLiteral("Total Corpus/Results: Matches: %1; Words: %2;")
                       .arg(set.TotalMatches)
                       .arg(set.TotalWords);
    FTotalsLine2 = QStringLiteral("Sentences: %1; Paragraphs: %2; Sections: %3; Texts: %4")
                       .arg(set.TotalSentences)
                       .arg(set.TotalParagraphs)
                       .arg(set.TotalSections)
                       .arg(set.TotalTexts);
}

QString TResultsDocument::RowLabel(int row) const
{
    return FRowLabels.at(row);
}

int TResultsDocument::RowFrequency(int row) const
{
    return FSavedBinSet.GetBin(row).Count();
}

double TResultsDocument::CalcMedian() const
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no argument.
    return ::CalcMedian(FSavedBinSet);
}

QString TResultsDocument::ConcordanceCaption(int row) const
{
    return Title + QStringLiteral(", position: ") + RowLabel(row);
}

// The line break stands before each row, so the text does not end with one: a row "1" with
// frequency 4 gives the header, CR LF, then "1", a tab and "4".
QString TResultsDocument::CopyText() const
{
    QString text = QStringLiteral("Position\tFrequency");
    for (int row = 0; row < RowCount(); ++row)
        text += QStringLiteral("\r\n") + RowLabel(row) + u'\t' + QString::number(RowFrequency(row));
    return text;
}

QStringList TResultsDocument::DataFileLines() const
{
    QStringList lines{CsvRecord({QStringLiteral("Position"), QStringLiteral("Frequency")})};
    for (int row = 0; row < RowCount(); ++row)
        lines.append(CsvRecord({RowLabel(row), QString::number(RowFrequency(row))}));
    return lines;
}

void TResultsDocument::SaveDataFile(const QString &path) const
{
    writeTextLinesFile(path, DataFileLines());
}

// Appends without clearing, so what `strings` already holds stays in front of the title.
void TResultsDocument::DataToSrings(QStringList &strings) const
{
    strings.append(Title);
    for (int row = 0; row < RowCount(); ++row)
        strings.append(RowLabel(row) + u',' + QString::number(RowFrequency(row)));
}

// Only shrinks the window: with a client width of 800 the limit is 770, so a width of 900 becomes
// 770 and one of 600 stays. The height follows the same rule on its own.
void TResultsDocument::CheckPosition(int mainClientWidth, int mainClientHeight)
{
    if (mainClientWidth - kMainWindowMargin < Geometry.Width)
        Geometry.Width = mainClientWidth - kMainWindowMargin;
    if (mainClientHeight - kMainWindowMargin < Geometry.Height)
        Geometry.Height = mainClientHeight - kMainWindowMargin;
}
