/*
 * Edits one set of sentence-recognition settings in a dialog that never touches the caller's copy
 * by itself. The caller runs Load, shows the dialog and calls Store once it was accepted; without
 * Store all edits are dropped. The exceptions have no control here: they wait in ExceptionsList,
 * which the nested exceptions dialog replaces when confirmed.
 */
#include "gui/dialogs/sentence_options_form.h"

#include "core/common/user_dialogue.h"
#include "core/dialogs/text_settings_values.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/sentence_exceptions_form.h"
#include "gui/shell/dialogue_service.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSentenceOptionsForm::TSentenceOptionsForm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Sentence Options"));
    createControls();
    // OK goes through btnOkClick so that the delimiters are checked before the dialog can close as
    // accepted.
    connect(btnOk, &QPushButton::clicked, this, &TSentenceOptionsForm::btnOkClick);
    connect(ExcEditBtn, &QPushButton::clicked, this, &TSentenceOptionsForm::ExcEditBtnClick);
    resize(379, 134);
}

void TSentenceOptionsForm::createControls()
{
    DelimitersEdit = newEdit(this, QStringLiteral("DelimitersEdit"));
    SmartAbbrCB = newCheckBox(QStringLiteral("Smart &Abbreviations Detect"), QStringLiteral("SmartAbbrCB"), this);
    TrailingQuotesCB = newCheckBox(QStringLiteral("Include Trailing Quotes"), QStringLiteral("TrailingQuotesCB"), this);
    cbCapital = newCheckBox(QStringLiteral("Initial capital letter is required"), QStringLiteral("cbCapital"), this);
    ExcEditBtn = newButton(QStringLiteral("&Exceptions..."), QStringLiteral("ExcEditBtn"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(newLabel(QStringLiteral("Sentence &Delimiters:"), DelimitersEdit, this));
    layout->addWidget(DelimitersEdit);
    auto *options = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    checks->addWidget(SmartAbbrCB);
    checks->addWidget(TrailingQuotesCB);
    checks->addWidget(cbCapital);
    options->addLayout(checks, 1);
    options->addWidget(ExcEditBtn, 0, Qt::AlignTop);
    layout->addLayout(options);
    const TOkCancel buttons = addOkCancel(*this, *layout);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
}

// An empty problem text means the delimiters are acceptable. Otherwise the early return keeps the
// dialog open with the typed text, ready to be corrected.
void TSentenceOptionsForm::btnOkClick()
{
    const QString problem = SentenceDelimitersProblem(DelimitersEdit->text());
    if (!problem.isEmpty()) {
        userDialogue().warning(problem);
        return;
    }
    accept();
}

void TSentenceOptionsForm::Load(const TSentenceRecognition &sentences)
{
    DelimitersEdit->setText(sentences.tsSentencesDelimiters);
    SmartAbbrCB->setChecked(sentences.tsSentencesAbbrevDetect);
    TrailingQuotesCB->setChecked(sentences.tsSentencesIncQuotes);
    cbCapital->setChecked(sentences.tsSentencesCapital);
    ExceptionsList = sentences.tsSentencesExceptions;
}

// Copies the delimiters without checking them; that has happened in btnOkClick, so call this only
// after the dialog was accepted.
void TSentenceOptionsForm::Store(TSentenceRecognition &sentences) const
{
    sentences.tsSentencesDelimiters = DelimitersEdit->text();
    sentences.tsSentencesAbbrevDetect = SmartAbbrCB->isChecked();
    sentences.tsSentencesIncQuotes = TrailingQuotesCB->isChecked();
    sentences.tsSentencesCapital = cbCapital->isChecked();
    sentences.tsSentencesExceptions = ExceptionsList;
}

// The nested dialog gets the current entries and hands back its sorted list only on OK. Even then
// the change stays in this form until Store, so cancelling this dialog drops it too.
void TSentenceOptionsForm::ExcEditBtnClick()
{
    TSentenceExceptionsForm exceptions(this);
    exceptions.setEntries(ExceptionsList);
    if (exceptions.exec() == QDialog::Accepted)
        ExceptionsList = exceptions.entries();
}
