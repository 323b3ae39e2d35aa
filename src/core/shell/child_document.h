#pragma once
// TChildDocument: what the shell knows of an open child document - a text viewer, a
// distribution or a concordance - whether it is a window on the screen or a headless
// document of a batch run. The registry (TChldForms) and the Window menu talk to
// documents only through this interface, so their rules are tested without a screen.
//
// A document announces itself to the registry with TChildFormCreateEvent when it is
// created and with TChildFormDestoryEvent when it closes (child_form_events.h).

#include <QString>

class TIndexedFile;

enum class TChildKind {
    Text,          // TfrmText
    Results,       // TfrmResults (a distribution)
    Concordance,   // TfrmConcordance
};

class TChildDocument {
public:
    virtual ~TChildDocument() = default;

    virtual TChildKind childKind() const = 0;

    // The caption of the document's Window menu entry: a text viewer's file name without
    // its folder, a distribution's title, a concordance's window caption.
    virtual QString windowMenuCaption() const = 0;

    // The path of the file a text viewer shows; empty for the other kinds.
    virtual QString shownFileName() const { return QString(); }

    // Brings the document's window to the front; headless documents have nothing to show.
    virtual void bringToFront() {}

    // The session is about to free `file` (removed from or unloaded with the corpus): a
    // document that refers to it must let go of it.
    virtual void corpusFileRemoved(const TIndexedFile *file) { (void)file; }

    // Closes the document. Its close handling announces the removal and frees it (a
    // window deletes itself once control returns to the event loop); the caller must
    // not use the pointer afterwards.
    virtual void closeChild() = 0;
};
