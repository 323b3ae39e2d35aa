/*
 * Joins the tables of the open results documents into one list of lines, in registry order, with a
 * separator line above each table.
 */
#include "core/jobs/distribution_tables.h"

#include "core/results/results_document.h"
#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"

namespace {

const int SeparatorLength = 80;

} // namespace

QString DistributionSeparatorLine()
{
    return QString(SeparatorLength, QLatin1Char('-'));
}

QStringList DistributionTablesText(const TChldForms &registry, const TDistributionLinesHook &afterEach)
{
    QStringList lines;
    for (int i = 0; i < registry.MDIChildCount(); ++i) {
        TChildDocument *child = registry.child(i);
        // The cast gives null for a child without results access, which is then skipped whatever
        // its kind says.
        auto *results = dynamic_cast<TResultsDocumentAccess *>(child);
        if (child->childKind() != TChildKind::Results || !results)
            continue;
        lines.append(DistributionSeparatorLine());
        results->resultsDocument().DataToSrings(lines);
        // The optional hook runs before the next separator is added, so lines it appends stay
        // under their own table.
        if (afterEach)
            afterEach(results->resultsDocument(), lines);
    }
    return lines;
}
