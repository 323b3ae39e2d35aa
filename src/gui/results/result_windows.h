#pragma once
// How the rest of the desktop program opens the two result windows. A search (through
// the desktop's document factory) and a workspace open distribution windows; a
// distribution window opens a concordance window for one of its bins.
//
// Each window is a child window owned by `owner` (the main window): it registers with
// the session when created, deletes itself when closed, and keeps its own copies of
// what it is given, so the caller keeps its document's bin set or its bin.

#include <QString>
#include <memory>

class QWidget;
class TBin;
class TResultsDocument;

// Opens a distribution window (TfrmResults) that shows `document`. Returns the window.
QWidget *OpenResultsWindow(QWidget *owner, std::unique_ptr<TResultsDocument> document);

// Opens a concordance window (TfrmConcordance) on a copy of `bin`, captioned `caption`
// (the distribution's title + ", position: " + the bin's label). Returns the window.
QWidget *OpenConcordanceWindow(QWidget *owner, const TBin &bin, const QString &caption);
