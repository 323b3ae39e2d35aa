// Placeholder until the distribution window exists: the document is kept headless, so
// it still registers with the session. Replaced by frm_results.cpp.
#include "core/shell/headless_documents.h"
#include "gui/results/result_windows.h"

QWidget *OpenResultsWindow(QWidget *owner, std::unique_ptr<TResultsDocument> document)
{
    (void)owner;
    new THeadlessResults(std::move(document));
    return nullptr;
}
