#pragma once
// TDocumentFactory: how commands of the core open child documents. The desktop opens
// windows; batch runs without a screen, the command-line tool and tests open headless
// documents (headless_documents.h). Either way the new document registers itself with
// the session's registry (TChildFormCreateEvent) and is freed when it closes.

#include <memory>

class TComparisonDocument;
class TResultsDocument;
struct TTextWindowState;

class TDocumentFactory {
public:
    virtual ~TDocumentFactory() = default;

    // Opens a distribution that shows `document` (after a search, or restored from a
    // workspace).
    virtual void OpenResults(std::unique_ptr<TResultsDocument> document) = 0;
    // Opens a comparison of one kind of distribution (after a comparison, or restored
    // from a workspace).
    virtual void OpenComparison(std::unique_ptr<TComparisonDocument> document) = 0;
    // Opens a text viewer restored from a workspace. A file that cannot be read throws
    // FileError (a window may already be open then, as the viewer was created first).
    virtual void OpenText(const TTextWindowState &state) = 0;
};
