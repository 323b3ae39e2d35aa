/*
 * Walks the bins of a distribution and builds a loaded concordance for each one that has matches.
 * ForEachBinConcordance hands these one at a time to a callback and gathers the messages of
 * unreadable files; ConcordanceRecords uses it to flatten every line into a record.
 */
#include "core/results/concordance_records.h"

#include "core/common/native_file_name.h"
#include "core/results/concordance_document.h"
#include "core/results/match_context.h"
#include "core/results/results_document.h"

void ForEachBinConcordance(const TResultsDocument &document,
                           const std::function<void(int row, const TConcordanceDocument &concordance)> &visit,
                           QStringList *unreadable)
{
    const TBinSet &bins = document.SavedBinSet();
    for (int row = 0; row < document.RowCount(); ++row) {
        if (bins.GetBin(row).Count() == 0)
            continue;
        // Lives for this one pass of the loop, so the visitor has to copy whatever it wants to
        // keep.
        TConcordanceDocument concordance;
        concordance.GetInfoFromBin(bins.GetBin(row));
        if (unreadable) {
            // A file with matches in several bins fails once in each of them, hence the check for
            // a message already listed.
            for (const QString &message : concordance.UnreadableFiles())
                if (!unreadable->contains(message))
                    unreadable->append(message);
        }
        visit(row, concordance);
    }
}

std::vector<TConcordanceRecord> ConcordanceRecords(const TResultsDocument &document, QStringList *unreadable)
{
    std::vector<TConcordanceRecord> records;
    ForEachBinConcordance(document, [&](int row, const TConcordanceDocument &concordance) {
        for (const TConcordanceLine &line : concordance.Lines()) {
            records.push_back({document.RowLabel(row), DisplayFileName(concordance.FileName(line.Match)),
                               line.Match.BeginOffest,
                               line.Match.EndOffset, line.TextBefore + MatchJoint(line.BreakBeforeMatch),
                               line.TextMatch, MatchJoint(line.BreakAfterMatch) + line.TextAfter});
        }
    }, unreadable);
    return records;
}
