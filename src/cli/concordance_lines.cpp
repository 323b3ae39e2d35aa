#include "concordance_lines.h"

#include "core/results/concordance_document.h"
#include "core/results/concordance_records.h"
#include "core/results/results_document.h"

void AppendConcordanceLines(TResultsDocument &document, QStringList &lines, QStringList &unreadable)
{
    // What the concordance window of each bar would show, in its original order.
    ForEachBinConcordance(document, [&](int row, const TConcordanceDocument &concordance) {
        lines.append(document.ConcordanceCaption(row));
        lines += concordance.MakeText(TExportOptions());
    }, &unreadable);
}
