#include "concordance_lines.h"

#include "core/results/concordance_document.h"
#include "core/results/results_document.h"

void AppendConcordanceLines(TResultsDocument &document, QStringList &lines)
{
    const TBinSet &bins = document.SavedBinSet();
    for (int row = 0; row < document.RowCount(); ++row) {
        if (bins.GetBin(row).Count() == 0)
            continue;
        // What the concordance window of that bar would show, in its original order.
        TConcordanceDocument concordance;
        concordance.GetInfoFromBin(bins.GetBin(row));
        lines.append(document.ConcordanceCaption(row));
        lines += concordance.MakeText(TExportOptions());
    }
}
