/*
 * Turns documents made by the core into windows with FOwner as parent. Results and comparisons
 * hand over ownership of their document; a text viewer is created first, then given its stored
 * state.
 */
#include "gui/shell/window_document_factory.h"

#include "core/comparison/comparison_document.h"
#include "core/results/results_document.h"
#include "gui/results/frm_comparison.h"
#include "gui/results/result_windows.h"
#include "gui/shell/frm_text.h"

void TWindowDocumentFactory::OpenResults(std::unique_ptr<TResultsDocument> document)
{
    OpenResultsWindow(&FOwner, std::move(document));
}

void TWindowDocumentFactory::OpenComparison(std::unique_ptr<TComparisonDocument> document)
{
    OpenComparisonWindow(&FOwner, std::move(document));
}

void TWindowDocumentFactory::OpenText(const TTextWindowState &state)
{
    auto *viewer = new TfrmText(&FOwner);
    viewer->applyTextWindowState(state);
}
