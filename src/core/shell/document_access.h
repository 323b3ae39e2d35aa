#pragma once
// What workspaces, batch runs and the command-line tool read from the open child
// documents of the registry. A text viewer implements TTextDocumentAccess and a
// distribution TResultsDocumentAccess, next to TChildDocument, whether it is a window
// or a headless document; code that walks the registry finds them with dynamic_cast.

#include "core/shell/text_window_state.h"

class TResultsDocument;

class TTextDocumentAccess {
public:
    virtual ~TTextDocumentAccess() = default;
    // The file shown and the current place, size and state of the viewer.
    virtual TTextWindowState textWindowState() const = 0;
};

class TResultsDocumentAccess {
public:
    virtual ~TResultsDocumentAccess() = default;
    // The distribution, its geometry brought up to date with the window (if any).
    // Owned by the document; valid while it is open.
    virtual TResultsDocument &resultsDocument() = 0;
};
