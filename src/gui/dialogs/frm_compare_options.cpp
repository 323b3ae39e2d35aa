/*
 * A dialog that collects patterns, a search syntax, the units to distribute over and a way of
 * grouping, and hands them on as one set of options. The constructor builds the controls, fills
 * them from the stored search and only then connects the signals. On OK the controls are read back
 * into fresh options, and the dialog accepts them only when no problem is found.
 */
#include "gui/dialogs/frm_compare_options.h"

#include "core/common/user_dialogue.h"
#include "core/settings/app_settings.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/dialogue_service.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// A stored syntax below 1 is raised to 1, so a value of 0 asks for the search options of syntax 1.
TfrmCompareOptions::TfrmCompareOptions(QWidget *owner, TAppSettings &settings)
    : QDialog(owner), FSettings(settings), FSearch(SearchOptionsForCommand(settings, std::max(1, settings.swSyntax)))
{
    setWindowTitle(QStringLiteral("Compare Options"));
    createControls();
    showOptions();
    // OK runs the check first; connected straight to accept, it would close the dialog on options
    // that have a problem.
    connect(btnOk, &QPushButton::clicked, this, &TfrmCompareOptions::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // toggled is emitted only when the button changes, so the starting state of the field has to
    // be set in showOptions.
    connect(rbCompareFileNames, &QRadioButton::toggled, edtExpression, &QWidget::setEnabled);
    memPatterns->setFocus();
}

void TfrmCompareOptions::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("&Patterns (one per line):"), this);
    memPatterns = new QPlainTextEdit(this);
    memPatterns->setAccessibleName(QStringLiteral("Patterns"));
    // Tab moves on to the next control instead of putting a tab character into a pattern.
    memPatterns->setTabChangesFocus(true);
    label->setBuddy(memPatterns);
    layout->addWidget(label);
    layout->addWidget(memPatterns, 1);
    auto *groups = new QGridLayout;
    groups->addWidget(createSyntaxGroup(), 0, 0);
    groups->addWidget(createDistributionGroup(), 0, 1);
    groups->addWidget(createGroupingGroup(), 1, 0, 1, 2);
    layout->addLayout(groups);
    auto *buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnOk->setDefault(true);
    layout->addWidget(buttons);
}

QGroupBox *TfrmCompareOptions::createSyntaxGroup()
{
    rbWordPhrase = new QRadioButton(QStringLiteral("&Word/Phrase"), this);
    rbRegularExpression = new QRadioButton(QStringLiteral("&Regular Expression"), this);
    rbWordTag = new QRadioButton(QStringLiteral("Word/&Tag"), this);
    // groupOf moves the three buttons into one box, so they exclude each other but not the buttons
    // of the Compare group.
    return groupOf(QStringLiteral("Search Syntax"), this, {rbWordPhrase, rbRegularExpression, rbWordTag});
}

QGroupBox *TfrmCompareOptions::createDistributionGroup()
{
    cbSentence = new QCheckBox(QStringLiteral("&Sentence"), this);
    cbParagraph = new QCheckBox(QStringLiteral("P&aragraph"), this);
    cbSection = new QCheckBox(QStringLiteral("S&ection"), this);
    cbText = new QCheckBox(QStringLiteral("Te&xt"), this);
    return groupOf(QStringLiteral("Distribution"), this, {cbSentence, cbParagraph, cbSection, cbText});
}

QGroupBox *TfrmCompareOptions::createGroupingGroup()
{
    rbComparePatterns = new QRadioButton(QStringLiteral("Compare the &patterns over the whole corpus"), this);
    rbCompareFolders = new QRadioButton(QStringLiteral("Compare the &folders of the corpus (one pattern)"), this);
    rbCompareFileNames =
        new QRadioButton(QStringLiteral("Compare groups by a file-name &expression (one pattern):"), this);
    edtExpression = new QLineEdit(this);
    edtExpression->setPlaceholderText(QStringLiteral("e.g. ^c(.) - the first capture group names the group"));
    edtExpression->setAccessibleName(QStringLiteral("File-name expression"));
    return groupOf(QStringLiteral("Compare"), this,
                   {rbComparePatterns, rbCompareFolders, rbCompareFileNames, edtExpression});
}

void TfrmCompareOptions::showOptions()
{
    memPatterns->setPlainText(FSearch.pattern);
    // 1, 2 and 3 are the numbers compareOptions writes back. Any other number checks none of the
    // buttons and is read back as 1.
    rbWordPhrase->setChecked(FSearch.syntax == 1);
    rbRegularExpression->setChecked(FSearch.syntax == 2);
    rbWordTag->setChecked(FSearch.syntax == 3);
    cbSentence->setChecked(FSearch.sentences);
    cbParagraph->setChecked(FSearch.paragraphs);
    cbSection->setChecked(FSearch.sections);
    cbText->setChecked(FSearch.texts);
    // The grouping is not taken from the stored search: the dialog starts with comparing patterns,
    // and the expression field is disabled to match.
    rbComparePatterns->setChecked(true);
    edtExpression->setEnabled(false);
}

TCompareOptions TfrmCompareOptions::compareOptions() const
{
    TCompareOptions options;
    // Starting from the stored search keeps the members that have no control here; the area is the
    // exception and is set to 1 whatever was stored.
    options.search = FSearch;
    options.search.syntax = rbRegularExpression->isChecked() ? 2 : rbWordTag->isChecked() ? 3 : 1;
    options.search.area = 1;
    options.search.sentences = cbSentence->isChecked();
    options.search.paragraphs = cbParagraph->isChecked();
    options.search.sections = cbSection->isChecked();
    options.search.texts = cbText->isChecked();
    options.patterns = PatternLines(memPatterns->toPlainText());
    // The search itself carries the first pattern. value(0) gives an empty string for an empty
    // list, so a field without patterns needs no special case here and is left to the check in
    // btnOkClick.
    options.search.pattern = options.patterns.value(0);
    // With neither button checked the grouping keeps the default of TCompareOptions. The
    // expression is read only in the file-name case, so text left in the disabled field has no
    // effect.
    if (rbCompareFolders->isChecked())
        options.grouping = {TComparisonGrouping::Kind::Folder, QString()};
    else if (rbCompareFileNames->isChecked())
        options.grouping = {TComparisonGrouping::Kind::FileName, edtExpression->text()};
    return options;
}

void TfrmCompareOptions::btnOkClick()
{
    const TCompareOptions options = compareOptions();
    const QString problem = CompareOptionsProblem(options);
    // Returning without accept keeps the dialog open with the input as it was typed.
    if (!problem.isEmpty()) {
        userDialogue().warning(problem);
        return;
    }
    // Passes on the very options that were checked, and does so before accept, so this step is
    // done by the time the dialog reports acceptance.
    ConfirmCompareOptions(options, FSettings);
    accept();
}
