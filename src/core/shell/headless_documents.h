#pragma once
// Child documents without a screen, for batch runs of the command-line tool and for
// tests: a distribution that holds its TResultsDocument, a comparison that holds its
// TComparisonDocument, and a text viewer that holds
// only its stored state (it shows nothing, so it reads no text). Each registers with
// TSession::current() when created and leaves the registry and frees itself when
// closed (closeChild), so the registry handles them exactly like windows.

#include "core/comparison/comparison_document.h"
#include "core/results/results_document.h"
#include "core/shell/child_document.h"
#include "core/shell/document_access.h"
#include "core/shell/document_factory.h"

class THeadlessResults : public TChildDocument, public TResultsDocumentAccess {
public:
    explicit THeadlessResults(std::unique_ptr<TResultsDocument> document);
    ~THeadlessResults() override;

    TChildKind childKind() const override { return TChildKind::Results; }
    QString windowMenuCaption() const override;
    void closeChild() override;
    TResultsDocument &resultsDocument() override { return *FDocument; }

private:
    std::unique_ptr<TResultsDocument> FDocument;
};

class THeadlessComparison : public TChildDocument, public TComparisonDocumentAccess {
public:
    explicit THeadlessComparison(std::unique_ptr<TComparisonDocument> document);
    ~THeadlessComparison() override;

    TChildKind childKind() const override { return TChildKind::Results; }
    QString windowMenuCaption() const override { return FDocument->Title; }
    void closeChild() override;
    TComparisonDocument &comparisonDocument() override { return *FDocument; }

private:
    std::unique_ptr<TComparisonDocument> FDocument;
};

class THeadlessText : public TChildDocument, public TTextDocumentAccess {
public:
    explicit THeadlessText(const TTextWindowState &state);
    ~THeadlessText() override;

    TChildKind childKind() const override { return TChildKind::Text; }
    QString windowMenuCaption() const override;
    QString shownFileName() const override { return FState.FileName; }
    void closeChild() override;
    TTextWindowState textWindowState() const override { return FState; }

private:
    TTextWindowState FState;
};

class THeadlessDocumentFactory : public TDocumentFactory {
public:
    void OpenResults(std::unique_ptr<TResultsDocument> document) override;
    void OpenComparison(std::unique_ptr<TComparisonDocument> document) override;
    void OpenText(const TTextWindowState &state) override;
};
