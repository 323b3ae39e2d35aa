#include "core/results/concordance_document.h"

#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/results/corpus_context_reader.h"
#include "core/results/match_context.h"
#include "core/search/file_name_cache.h"

TConcordanceDocument::TConcordanceDocument(FileNameLookup fileNameOf)
    : FFileNameOf(fileNameOf ? std::move(fileNameOf) : FileNameLookup(cachedFileName))
{
}

void TConcordanceDocument::GetInfoFromBin(const TBin &bin)
{
    bin.CopyTo(FBin);
    LoadMatchesText();
}

void TConcordanceDocument::LoadMatchesText()
{
    const TCharSet delimiters = ConcordanceWordDelimiters();
    TCorpusContextReader reader(FFileNameOf);
    int order = 0;
    for (TMatch &match : FBin.Matches()) {
        match.OriOrder = order++;
        try {
            const TContextPieces pieces = reader.Read(match, kConcordanceContext);
            match.TextBefore = RemoveReturns(pieces.Before);
            match.TextMatch = RemoveReturns(pieces.Match);
            match.TextAfter = RemoveReturns(pieces.After);
            FillSortKeys(match, delimiters);
        } catch (const Error &) {
            // A missing or unreadable file leaves its lines empty ("[]"); the other
            // matches are still read.
        }
    }
}

QString TConcordanceDocument::LineText(int row) const
{
    const TMatch &match = FBin.GetMatch(row);
    return match.TextBefore + u'[' + match.TextMatch + u']' + match.TextAfter;
}

QString TConcordanceDocument::FileName(const TMatch &match) const
{
    return FFileNameOf(match.FileNameIndex);
}

void TConcordanceDocument::Sort()
{
    SortMatches(FBin.Matches(), Sort1, Sort2);
}

void TConcordanceDocument::Sort(int sort1, int sort2)
{
    Sort1 = sort1;
    Sort2 = sort2;
    Sort();
}

QStringList TConcordanceDocument::MakeText(const TExportOptions &options) const
{
    return MakeExportLines(FBin.Matches(), options, FFileNameOf);
}

void TConcordanceDocument::SaveToFile(const QString &path, const TExportOptions &options) const
{
    writeTextLinesFile(path, MakeText(options));
}

QString TConcordanceDocument::PreviewHtml(int row) const
{
    TCorpusContextReader reader(FFileNameOf);
    const TContextPieces pieces = reader.Read(FBin.GetMatch(row), kPreviewContext);
    return pieces.Before.toHtmlEscaped() + QStringLiteral("<font color=\"blue\"><b>")
           + pieces.Match.toHtmlEscaped() + QStringLiteral("</b></font>") + pieces.After.toHtmlEscaped();
}
