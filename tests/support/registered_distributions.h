/*
 * Walks the session's children by index and collects the results document behind each child that
 * offers one; the title list is built from that same walk.
 */
#pragma once
// The distributions registered with a session's child documents, whether windows or
// headless documents.

#include "core/results/results_document.h"
#include "core/shell/chld_forms.h"
#include "core/shell/document_access.h"

#include <QStringList>
#include <vector>

// Oldest first.
inline std::vector<TResultsDocument *> registeredDistributions(const TChldForms &forms)
{
    std::vector<TResultsDocument *> found;
    // Other kinds of child, and null entries, cast to null and are skipped. Nothing is sorted, so
    // oldest first depends on the child order. The pointers are borrowed.
    for (int i = 0; i < forms.MDIChildCount(); ++i)
        if (auto *results = dynamic_cast<TResultsDocumentAccess *>(forms.child(i)))
            found.push_back(&results->resultsDocument());
    return found;
}

// Entry i is the title of entry i in registeredDistributions, duplicates included.
inline QStringList registeredDistributionTitles(const TChldForms &forms)
{
    QStringList titles;
    for (const TResultsDocument *document : registeredDistributions(forms))
        titles.append(document->Title);
    return titles;
}
