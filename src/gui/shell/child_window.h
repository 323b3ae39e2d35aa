#pragma once
// TChildWindow: the base of the windows that register with the session's registry of
// child documents (text viewers, distribution and concordance windows). A child window
// is a top-level window owned by the main window. It registers itself when created
// (TChildFormCreateEvent) and leaves the registry when it closes
// (TChildFormDestoryEvent); a closed window deletes itself once control returns to the
// event loop.

#include "core/shell/child_document.h"

#include <QWidget>

class TChildWindow : public QWidget, public TChildDocument {
    Q_OBJECT
public:
    explicit TChildWindow(QWidget *owner);
    ~TChildWindow() override;

    void bringToFront() override;
    void closeChild() override;

protected:
    // Hooks for the kinds: the window became the active window / is closing.
    virtual void childActivated() {}
    virtual void childClosing() {}

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
};
