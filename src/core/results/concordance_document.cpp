/*
 * Turns the matches of a bin into concordance lines and serves them as display text, export lines
 * or preview HTML. GetInfoFromBin replaces the lines and calls LoadMatchesText, which fills their
 * texts and sort keys and records the files that failed. Sorting and exporting then work on the
 * loaded texts, whereas PreviewHtml reads the corpus file again. Row numbers refer to the current
 * order, so after a sort the same row may be another match.
 */
#include "core/results/concordance_document.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/results/corpus_context_reader.h"
#include "core/results/match_context.h"
#include "core/search/file_name_cache.h"

#include <algorithm>

TConcordanceDocument::TConcordanceDocument(FileNameLookup fileNameOf)
    : FFileNameOf(fileNameOf ? std::move(fileNameOf) : FileNameLookup(cachedFileName))
{
}

void TConcordanceDocument::GetInfoFromBin(const TBin &bin)
{
    FLines.clear();
    FLines.reserve(size_t(bin.Count()));
    for (const TMatch &match : bin.Matches())
        FLines.push_back({match.CreateCopy(), {}, {}, {}, {}, {}});
    LoadMatchesText();
}

namespace {

void clearTexts(TConcordanceLine &line)
{
    // The match itself stays, so the line keeps its place and its file name. A break flag left set
    // would show a space beside the empty brackets.
    line.TextBefore.clear();
    line.TextMatch.clear();
    line.TextAfter.clear();
    line.BreakBeforeMatch = false;
    line.BreakAfterMatch = false;
    for (QString &word : line.SortWords)
        word.clear();
    line.SortMatch.clear();
}

}  // namespace

void TConcordanceDocument::LoadMatchesText()
{
    const TCharSet delimiters = ConcordanceWordDelimiters();
    TCorpusContextReader reader(FFileNameOf);
    FUnreadableFiles.clear();
    FUnreadableReasons.clear();
    int order = 0;
    for (TConcordanceLine &line : FLines) {
        // Numbered before the skip below, so that lines of unreadable files have a place in the
        // original order too. Loading again after a sort makes the sorted order the original one.
        line.Match.OriOrder = order++;
        if (FUnreadableReasons.contains(line.Match.FileNameIndex))
            continue;
        try {
            FillContextTexts(line, reader.Read(line.Match, kConcordanceContext));
            FillSortKeys(line, delimiters);
        } catch (const Error &error) {
            // The other files are still read.
            FUnreadableReasons.emplace(line.Match.FileNameIndex, error.message());
            FUnreadableFiles.append(error.message());
        }
    }
    if (FUnreadableReasons.empty())
        return;
    for (TConcordanceLine &line : FLines) {
        if (FUnreadableReasons.contains(line.Match.FileNameIndex))
            clearTexts(line);
    }
}

QString TConcordanceDocument::LineText(int row) const
{
    const TConcordanceLine &line = Line(row);
    return line.TextBefore + MatchJoint(line.BreakBeforeMatch) + u'[' + line.TextMatch + u']'
           + MatchJoint(line.BreakAfterMatch) + line.TextAfter;
}

QString TConcordanceDocument::LinesText(std::vector<int> rows) const
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList lines;
    for (const int row : rows) {
        if (row >= 0 && row < LineCount())
            lines.append(LineText(row));
    }
    return lines.join(u'\n');
}

QString TConcordanceDocument::FileName(const TMatch &match) const
{
    return FFileNameOf(match.FileNameIndex);
}

void TConcordanceDocument::Sort()
{
    SortMatches(FLines, Sort1, Sort2);
}

void TConcordanceDocument::Sort(int sort1, int sort2)
{
    Sort1 = sort1;
    Sort2 = sort2;
    Sort();
}

QStringList TConcordanceDocument::MakeText(const TExportOptions &options) const
{
    return MakeExportLines(FLines, options, FFileNameOf);
}

void TConcordanceDocument::SaveToFile(const QString &path, const TExportOptions &options) const
{
    writeTextLinesFile(path, MakeText(options));
}

QString TConcordanceDocument::PreviewHtml(int row) const
{
    const TMatch &match = Line(row).Match;
    // An empty line is not previewed with text that its file may hold by now.
    if (const auto reason = FUnreadableReasons.find(match.FileNameIndex); reason != FUnreadableReasons.end())
        throw FileError(reason->second);
    TCorpusContextReader reader(FFileNameOf);
    // A line of its own, so the preview's context does not replace the texts of the listed line.
    TConcordanceLine shown;
    FillContextTexts(shown, reader.Read(match, kPreviewContext));
    return shown.TextBefore.toHtmlEscaped() + MatchJoint(shown.BreakBeforeMatch)
           + QStringLiteral("<font color=\"blue\"><b>") + shown.TextMatch.toHtmlEscaped()
           + QStringLiteral("</b></font>") + MatchJoint(shown.BreakAfterMatch)
           + shown.TextAfter.toHtmlEscaped();
}
