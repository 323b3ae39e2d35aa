/*
 * Implements child documents that exist only as registry entries, without any window. The factory
 * allocates one with new and drops the pointer, and closeChild later announces the end and deletes
 * it. These objects must therefore live on the heap.
 */
#include "core/shell/headless_documents.h"

#include "core/shell/child_form_events.h"

#include <QFileInfo>

THeadlessResults::THeadlessResults(std::unique_ptr<TResultsDocument> document)
    : FDocument(std::move(document))
{
    // Announced last, when FDocument is already filled, so a listener that asks for the caption
    // finds a document to read.
    TChildFormCreateEvent announce(this);
}

THeadlessResults::~THeadlessResults() = default;

QString THeadlessResults::windowMenuCaption() const
{
    return FDocument->Title;
}

void THeadlessResults::closeChild()
{
    // The announcement must come before the delete, while the object is still whole; after it no
    // member may be touched.
    TChildFormDestoryEvent announce(this);
    delete this;
}

THeadlessComparison::THeadlessComparison(std::unique_ptr<TComparisonDocument> document)
    : FDocument(std::move(document))
{
    TChildFormCreateEvent announce(this);
}

THeadlessComparison::~THeadlessComparison() = default;

void THeadlessComparison::closeChild()
{
    TChildFormDestoryEvent announce(this);
    delete this;
}

THeadlessText::THeadlessText(const TTextWindowState &state)
    : FState(state)
{
    TChildFormCreateEvent announce(this);
}

THeadlessText::~THeadlessText() = default;

QString THeadlessText::windowMenuCaption() const
{
    return QFileInfo(FState.FileName).fileName();
}

void THeadlessText::closeChild()
{
    TChildFormDestoryEvent announce(this);
    delete this;
}

void THeadlessDocumentFactory::OpenResults(std::unique_ptr<TResultsDocument> document)
{
    // The document owns itself from here on: the registry closes (and so frees) it.
    new THeadlessResults(std::move(document));
}

void THeadlessDocumentFactory::OpenComparison(std::unique_ptr<TComparisonDocument> document)
{
    new THeadlessComparison(std::move(document));
}

void THeadlessDocumentFactory::OpenText(const TTextWindowState &state)
{
    new THeadlessText(state);
}
