#pragma once
// TWindowDocumentFactory: the desktop's way for commands of the core to open child
// documents - as windows owned by the main window, which register with the session
// themselves.

#include "core/shell/document_factory.h"

class QWidget;

class TWindowDocumentFactory : public TDocumentFactory {
public:
    // `owner`: the main window; it must outlive the factory.
    explicit TWindowDocumentFactory(QWidget &owner) : FOwner(owner) {}

    // A distribution window (OpenResultsWindow).
    void OpenResults(std::unique_ptr<TResultsDocument> document) override;
    // A comparison window (OpenComparisonWindow).
    void OpenComparison(std::unique_ptr<TComparisonDocument> document) override;
    // A text viewer placed and sized as stored; it shows the stored file. A file that
    // cannot be read throws FileError and leaves the viewer open, empty.
    void OpenText(const TTextWindowState &state) override;

private:
    QWidget &FOwner;
};
