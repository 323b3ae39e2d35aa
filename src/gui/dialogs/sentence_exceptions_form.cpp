/*
 * Keeps the exception words in FEntries and shows them in WordList row for row. A change is made
 * in FEntries first, and refreshList then rebuilds the whole list from it, so a row number is also
 * an index into FEntries. Loading and saving go through runCommand, while the other buttons call
 * their handlers directly.
 */
#include "gui/dialogs/sentence_exceptions_form.h"

#include "core/common/user_dialogue.h"
#include "core/dialogs/exception_list.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/run_command.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSentenceExceptionsForm::TSentenceExceptionsForm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Sentence Delimiters Exceptions List"));
    createControls();
    connectSignals();
    resize(276, 262);
}

void TSentenceExceptionsForm::createControls()
{
    WordList = new QListWidget(this);
    WordList->setObjectName(QStringLiteral("WordList"));
    WordList->setAccessibleName(QStringLiteral("Words in file:"));
    const std::pair<QPushButton **, std::pair<const char *, const char *>> buttons[] = {
        {&AddBtn, {"AddBtn", "&Add..."}},   {&RemoveBtn, {"RemoveBtn", "&Remove"}},
        {&ClearBtn, {"ClearBtn", "&Clear"}}, {&SaveBtn, {"SaveBtn", "&Save..."}},
        {&LoadBtn, {"LoadBtn", "&Load..."}},
    };
    auto *side = new QVBoxLayout;
    for (const auto &[button, names] : buttons) {
        *button = newButton(QLatin1String(names.second), QLatin1String(names.first), this);
        side->addWidget(*button);
    }
    side->addStretch();
    auto *body = new QGridLayout;
    body->addWidget(newLabel(QStringLiteral("&Words in file:"), WordList, this), 0, 0);
    body->addWidget(WordList, 1, 0);
    body->addLayout(side, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    const TOkCancel okCancel = addOkCancel(*this, *layout);
    btnOk = okCancel.btnOk;
    btnCancel = okCancel.btnCancel;
}

void TSentenceExceptionsForm::connectSignals()
{
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddBtn, &QPushButton::clicked, this, &TSentenceExceptionsForm::AddBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TSentenceExceptionsForm::RemoveBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TSentenceExceptionsForm::ClearBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, [this] { runCommand([this] { LoadBtnClick(); }); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { runCommand([this] { SaveBtnClick(); }); });
}

void TSentenceExceptionsForm::setEntries(const QStringList &entries)
{
    FEntries = SortedExceptions(entries);
    refreshList();
}

// Clearing the list loses the current row, so a caller that wants a row selected afterwards has to
// pass it in.
void TSentenceExceptionsForm::refreshList(int current)
{
    WordList->clear();
    WordList->addItems(FEntries);
    WordList->setCurrentRow(current);
}

void TSentenceExceptionsForm::AddBtnClick()
{
    // No value leaves the list as it is, whereas an empty text is a value and is inserted.
    // InsertException returns the row to select.
    const std::optional<QString> entry =
        userDialogue().inputText(QStringLiteral("Add exception"), QStringLiteral("New exception:"));
    if (entry)
        refreshList(InsertException(FEntries, *entry));
}

void TSentenceExceptionsForm::RemoveBtnClick()
{
    const int row = WordList->currentRow();
    // The current row can be unselected, for example after Ctrl+click on it, and is then not
    // removed. The range test comes first, so currentItem() is not null when it is asked.
    if (row < 0 || row >= FEntries.size() || !WordList->currentItem()->isSelected())
        return;
    FEntries.removeAt(row);
    // Selects the entry that moved into the gap: of 3 entries, removing row 1 selects row 1 again,
    // removing row 2 selects row 1, and removing a sole entry gives -1.
    refreshList(std::min(row, int(FEntries.size()) - 1));
}

void TSentenceExceptionsForm::ClearBtnClick()
{
    FEntries.clear();
    refreshList();
}

void TSentenceExceptionsForm::LoadBtnClick()
{
    // The file is read completely before setEntries assigns FEntries, so a read that throws
    // changes nothing.
    const QString fileName = userDialogue().chooseOpenFile(ExceptionsLoadTitle, ExceptionsLoadFilter);
    if (!fileName.isEmpty())
        setEntries(ReadExceptionsFile(fileName));
}

void TSentenceExceptionsForm::SaveBtnClick()
{
    const QString fileName =
        userDialogue().chooseSaveFile(ExceptionsSaveTitle, ExceptionsSaveFilter, ExceptionsFileSuffix);
    if (!fileName.isEmpty())
        WriteExceptionsFile(fileName, FEntries);
}
