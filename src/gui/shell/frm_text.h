#pragma once
// TfrmText: a text viewer, a child window showing one corpus file as read-only text.
// Opened for a corpus file (LoadFileNewWindow, IndexedFile set) or restored from a
// workspace (IndexedFile null). IndexedFile is not owned; the session clears it when it
// frees that file, so a viewer never refers to a file that is gone.

#include "core/shell/document_access.h"
#include "gui/shell/child_window.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class XmlElement;

class TfrmText : public TChildWindow, public TTextDocumentAccess {
    Q_OBJECT
public:
    // Visible at once, caption "Corpus", empty until a file is loaded.
    explicit TfrmText(QWidget *owner);

    // Shows the whole file, decoded by the program's encoding rule, and sets the
    // caption "Text file - [<path>]". Throws FileError; then nothing changes.
    void LoadFromFile(const QString &AFileName);

    // What a workspace keeps of the viewer: file name, place, size and window state.
    TTextWindowState textWindowState() const override;
    // Restores a kept state: maximised, or place and size; then loads the file when one
    // is named (FileError propagates, the window stays open).
    void applyTextWindowState(const TTextWindowState &state);
    // The same as the workspace element TextForm. Loading throws ConversionError or
    // FileError.
    void SaveSettingsToXML(XmlElement &node) const;
    void LoadSettingsFromXML(const XmlElement &node);

    const QString &FileName() const { return FFileName; }
    TIndexedFile *IndexedFile = nullptr;

    TChildKind childKind() const override { return TChildKind::Text; }
    QString windowMenuCaption() const override;
    QString shownFileName() const override { return FFileName; }
    void corpusFileRemoved(const TIndexedFile *file) override;

    QPlainTextEdit *memText = nullptr;
    QMenu *pmText = nullptr;    // the context menu
    QAction *miCopy = nullptr;  // "Copy"

protected:
    void childActivated() override;
    void childClosing() override;

private:
    void createControls();
    void memTextContextMenu(const QPoint &at);

    QString FFileName;
};
