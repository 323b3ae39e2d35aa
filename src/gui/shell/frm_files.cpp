/*
 * Shows the corpus as list entries that each carry a file's display name and a pointer to the file
 * itself. The list is filled when the dialog is shown, and the commands then work from the
 * entries. The corpus keeps ownership of the files, so an entry must go once its file has been
 * removed. Button clicks pass through runCommand, and a double click takes the same path as
 * "Show".
 */
#include "gui/shell/frm_files.h"

#include "core/common/native_file_name.h"
#include "core/indexing/indexed_file.h"
#include "core/shell/session.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFiles::TfrmFiles(TfrmMain &main) : QDialog(&main), FMain(main)
{
    setWindowTitle(QStringLiteral("View files"));
    createControls();
    connectSignals();
    resize(520, 360);
}

void TfrmFiles::createControls()
{
    lbMain = new QListWidget(this);
    lbMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnRemove = new QPushButton(QStringLiteral("Remove"), this);
    btnShow = new QPushButton(QStringLiteral("Show"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnRemove);
    buttons->addWidget(btnShow);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbMain);
    layout->addLayout(buttons);
}

void TfrmFiles::connectSignals()
{
    connect(lbMain, &QListWidget::currentItemChanged, this, &TfrmFiles::applyButtonRule);
    connect(lbMain, &QListWidget::itemClicked, this, &TfrmFiles::applyButtonRule);
    connect(lbMain, &QListWidget::itemDoubleClicked, this, &TfrmFiles::lbMainDoubleClick);
    connect(btnRemove, &QPushButton::clicked, this, [this] { runCommand([this] { btnRemoveClick(); }); });
    connect(btnShow, &QPushButton::clicked, this, [this] { runCommand([this] { btnShowClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmFiles::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RefreshList();
}

void TfrmFiles::RefreshList()
{
    lbMain->clear();
    const TSession &session = FMain.session();
    for (int i = 0; i < session.corpusCount(); ++i) {
        TIndexedFile &file = session.corpusFile(i);
        auto *item = new QListWidgetItem(DisplayFileName(file.FileName()), lbMain);
        // The address is stored as an integer and read back by fileOf(). It does not keep the file
        // alive.
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&file)));
    }
    applyButtonRule();
}

void TfrmFiles::applyButtonRule()
{
    const bool hasCurrent = lbMain->currentItem() != nullptr;
    btnRemove->setEnabled(hasCurrent);
    btnShow->setEnabled(hasCurrent);
}

TIndexedFile *TfrmFiles::fileOf(const QListWidgetItem *item)
{
    return reinterpret_cast<TIndexedFile *>(item->data(Qt::UserRole).value<quintptr>());
}

// Walks the rows rather than the selection, so the order does not depend on how the user clicked:
// rows 0, 2 and 3 come back as 3, 2, 0. The result is a separate list, which lets btnRemoveClick()
// delete entries while looping over it.
QList<QListWidgetItem *> TfrmFiles::selectedLastFirst() const
{
    QList<QListWidgetItem *> items;
    for (int row = lbMain->count() - 1; row >= 0; --row)
        if (lbMain->item(row)->isSelected())
            items.append(lbMain->item(row));
    return items;
}

void TfrmFiles::btnShowClick()
{
    for (QListWidgetItem *item : selectedLastFirst()) {
        TSession &session = FMain.session();
        // An open viewer is looked up by the entry's text. Only without one is the stored pointer
        // needed, and the corpus is asked whether it still holds that file before the pointer is
        // used to load it.
        if (TChildDocument *viewer = session.ChldForms.FindTextDocument(item->text()))
            viewer->bringToFront();
        else if (session.CorpusContains(fileOf(item)))
            FMain.LoadFileNewWindow(fileOf(item));
    }
}

void TfrmFiles::btnRemoveClick()
{
    // The status bar follows the corpus even when a file fails to go.
    struct Refresh {
        TfrmMain &main;
        ~Refresh() { main.UpdateStatusbar(); }
    } refresh{FMain};
    for (QListWidgetItem *item : selectedLastFirst()) {
        FMain.session().RemoveCorpusFileAndViewers(fileOf(item), item->text());
        // Reached only when the removal did not throw, so a file that fails keeps its entry, as do
        // the selected ones not yet handled. Deleting the item also takes it out of the list
        // widget.
        delete item;
    }
    applyButtonRule();
}

void TfrmFiles::lbMainDoubleClick()
{
    // A double click does not go through the button, so the enabling rule has to be checked here.
    if (btnShow->isEnabled())
        runCommand([this] { btnShowClick(); });
}
