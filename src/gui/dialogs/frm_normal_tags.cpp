/*
 * Shows the two texts that open and close a markup tag, filled from the session's settings. On OK
 * the opening text is checked; a problem brings a warning and leaves the dialog open, otherwise
 * both texts are stored and it closes.
 */
#include "gui/dialogs/frm_normal_tags.h"

#include "core/common/user_dialogue.h"
#include "core/dialogs/tag_settings_values.h"
#include "core/shell/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/dialogue_service.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The session is kept by reference for btnOkClick, so it must outlive the dialog.
TfrmNormalTags::TfrmNormalTags(TSession &session, QWidget *owner) : QDialog(owner), FSession(session)
{
    setWindowTitle(QStringLiteral("Tag Setting"));
    edtTagStart = newEdit(this, QStringLiteral("edtTagStart"));
    edtTagStop = newEdit(this, QStringLiteral("edtTagStop"));
    auto *form = new QFormLayout;
    form->addRow(newLabel(QStringLiteral("Tag Start:"), edtTagStart, this), edtTagStart);
    form->addRow(newLabel(QStringLiteral("Tag Stop:"), edtTagStop, this), edtTagStop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const TOkCancel buttons = addOkCancel(*this, *layout);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
    connect(btnOk, &QPushButton::clicked, this, &TfrmNormalTags::btnOkClick);
    resize(220, 82);

    edtTagStart->setText(FSession.Settings.TagStart);
    edtTagStop->setText(FSession.Settings.TagStop);
}

void TfrmNormalTags::btnOkClick()
{
    // Only the opening text is checked here; the closing text goes to the store step as typed.
    const QString problem = NormalTagsProblem(edtTagStart->text());
    if (!problem.isEmpty()) {
        userDialogue().warning(problem);
        return;
    }
    // Store before accept(), so the settings are up to date when the opener sees the dialog close.
    StoreNormalTags(edtTagStart->text(), edtTagStop->text(), FSession.Settings, FSession.NeedToReparceCorpus);
    accept();
}
