/*
 * Shows one text file in a read-only editor inside a child window and converts that view to and
 * from a saved state. The constructor builds the controls and shows the window before any text
 * exists; LoadFromFile fills it later, directly or through a restored state. FFileName ties the
 * parts together: loading sets it, and the Window menu caption and the saved state read it.
 * Activation and closing are reported to the main window, if there is one.
 */
#include "gui/shell/frm_text.h"

#include "core/common/progress.h"
#include "core/shell/shell_texts.h"
#include "core/shell/text_file_reader.h"
#include "core/shell/text_window_state.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/window_placement_widget.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmText::TfrmText(QWidget *owner) : TChildWindow(owner)
{
    setWindowTitle(QStringLiteral("Corpus"));
    createControls();
    resize(507, 350);
    show();
}

void TfrmText::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    memText = new QPlainTextEdit(this);
    memText->setReadOnly(true);
    memText->setFont(QFont(QStringLiteral("Tahoma")));
    memText->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(memText);

    pmText = new QMenu(this);
    miCopy = pmText->addAction(QStringLiteral("Copy"));
    miCopy->setEnabled(false);
    // The editor signals true when a selection appears and false when it goes, so Copy starts
    // disabled and then follows the selection.
    connect(memText, &QPlainTextEdit::copyAvailable, miCopy, &QAction::setEnabled);
    connect(miCopy, &QAction::triggered, memText, &QPlainTextEdit::copy);
    connect(memText, &QPlainTextEdit::customContextMenuRequested, this, &TfrmText::memTextContextMenu);
}

void TfrmText::memTextContextMenu(const QPoint &at)
{
    // A scroll area reports this position in viewport coordinates, so the viewport, not the
    // editor, must map it to the screen.
    pmText->popup(memText->viewport()->mapToGlobal(at));
}

void TfrmText::LoadFromFile(const QString &AFileName)
{
    // Reading comes first because it can throw; the old name, text and caption then still match
    // each other.
    const QString text = ReadTextFileForDisplay(AFileName);
    FFileName = AFileName;
    memText->setPlainText(text);
    setWindowTitle(TextViewerCaption(AFileName));
}

QString TfrmText::windowMenuCaption() const
{
    return fileNameOnly(FFileName);
}

void TfrmText::corpusFileRemoved(const TIndexedFile *file)
{
    // Only the pointer is dropped; the text already shown and FFileName stay.
    if (IndexedFile == file)
        IndexedFile = nullptr;
}

void TfrmText::childActivated()
{
    if (TfrmMain *main = TfrmMain::instance())
        main->TextWindowActivated(this);
}

void TfrmText::childClosing()
{
    if (TfrmMain *main = TfrmMain::instance())
        main->SetRightStatus(QString());
}

TTextWindowState TfrmText::textWindowState() const
{
    return TTextWindowState{FFileName, placementOfWindow(*this)};
}

void TfrmText::applyTextWindowState(const TTextWindowState &state)
{
    // Placement precedes loading, so a window whose file cannot be read still gets its saved
    // place. An empty name skips the load.
    applyPlacementToWindow(*this, state.Placement);
    if (!state.FileName.isEmpty())
        LoadFromFile(state.FileName);
}

void TfrmText::SaveSettingsToXML(XmlElement &node) const
{
    textWindowState().SaveSettingsToXML(node);
}

void TfrmText::LoadSettingsFromXML(const XmlElement &node)
{
    applyTextWindowState(TTextWindowState::LoadSettingsFromXML(node));
}
