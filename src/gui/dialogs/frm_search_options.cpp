/*
 * Keeps the search dialog's controls in step with a state object, FState, which holds the options
 * and the rules that link them. A handled user action passes through handle(): the controls are
 * read into the state, one rule changes it, and the whole state is shown again. FShowing is set
 * during that last step, so signals caused by the refresh do not start another round. The settings
 * are the source of the state at the start and are written once, by Confirm() on OK; Cancel merely
 * rejects.
 */
#include "gui/dialogs/frm_search_options.h"

#include "core/settings/app_settings.h"
#include "gui/dialogs/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Checks the button at `index` of an exclusive group; any other index checks none,
// which an exclusive group only allows while it is not exclusive.
void checkOneOf(const QList<QRadioButton *> &buttons, qsizetype index)
{
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QRadioButton *button = buttons[i];
        // An exclusive radio cannot be unchecked by setChecked(false), so the property is lifted
        // around the change. For a moment two buttons may be checked, as when index 0 is set while
        // button 1 was on; the loop clears button 1 on its next turn.
        button->setAutoExclusive(false);
        button->setChecked(i == index);
        button->setAutoExclusive(true);
    }
}

// The 1-based number of the checked button; 0 when none is.
int checkedNumber(const QList<QRadioButton *> &buttons)
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i + 1);
    // Matches checkOneOf() called with the number less one: 0 becomes index -1, which checks no
    // button, so "none" survives a round trip.
    return 0;
}

} // namespace

// FState is built from the settings and works apart from them; the reference is kept for OK, so
// the settings must outlive the dialog.
TfrmSearchOptions::TfrmSearchOptions(QWidget *owner, TAppSettings &settings)
    : QDialog(owner), FSettings(settings), FState(settings)
{
    setWindowTitle(QStringLiteral("Search Options"));
    createControls();
    // Before the signals: filling the list puts its first entry into the box, which
    // is not the user's edit.
    cbPattern->addItems(FState.History);
    // showState() may follow the connections, because FShowing makes handle() ignore the signals
    // that it causes.
    connectSignals();
    showState();
    cbPattern->setFocus();
}

void TfrmSearchOptions::createControls()
{
    auto *layout = new QVBoxLayout(this);
    createPatternRow(*layout);
    auto *groups = new QGridLayout;
    groups->addWidget(createSyntaxGroup(), 0, 0);
    groups->addWidget(createDistributionGroup(), 0, 1);
    groups->addWidget(createAreaGroup(), 1, 0, 1, 2);
    groups->addWidget(createTextCountsGroup(), 2, 0);
    groups->addWidget(createSectionCountsGroup(), 2, 1);
    layout->addLayout(groups);

    // The box arranges the buttons in the platform's order by their roles. Its own accepted and
    // rejected signals are not used; connectSignals() connects the buttons themselves.
    auto *buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnOk->setDefault(true);
    layout->addWidget(buttons);
}

void TfrmSearchOptions::createPatternRow(QBoxLayout &layout)
{
    lblPattern = new QLabel(QStringLiteral("Pattern:"), this);
    cbPattern = new QComboBox(this);
    cbPattern->setEditable(true);
    // The history is the settings' to keep (on OK), not the box's.
    cbPattern->setInsertPolicy(QComboBox::NoInsert);
    // Completing a typed prefix from the history would search for a pattern the user
    // did not type; the history is one click away in the list.
    cbPattern->setCompleter(nullptr);
    cbPattern->setAccessibleName(QStringLiteral("Pattern"));
    cbPattern->setMinimumContentsLength(40);
    lblPattern->setBuddy(cbPattern);
    // With a buddy the label reads "&&" as one "&", as the example line is written.
    lblExample = new QLabel(this);
    lblExample->setBuddy(cbPattern);
    auto *row = new QHBoxLayout;
    row->addWidget(lblPattern);
    row->addWidget(cbPattern, 1);
    layout.addLayout(row);
    layout.addWidget(lblExample);
}

// The order of the three radios is their number in the options: 1, 2 and 3. The same order is
// repeated in connectSignals(), readControls() and showState(), and all of them must change
// together.
QGroupBox *TfrmSearchOptions::createSyntaxGroup()
{
    rbWordPhrase = new QRadioButton(QStringLiteral("Word/Phrase"), this);
    rbRegularExpression = new QRadioButton(QStringLiteral("Regular Expression"), this);
    rbWordTag = new QRadioButton(QStringLiteral("Word/Tag"), this);
    return groupOf(QStringLiteral("Search Syntax"), this, {rbWordPhrase, rbRegularExpression, rbWordTag});
}

QGroupBox *TfrmSearchOptions::createDistributionGroup()
{
    auto *label = new QLabel(QStringLiteral("Calculate distribution of word/sentence over:"), this);
    cbSentence = new QCheckBox(QStringLiteral("Sentence"), this);
    cbParagraph = new QCheckBox(QStringLiteral("Paragraph"), this);
    cbSection = new QCheckBox(QStringLiteral("Section"), this);
    cbText = new QCheckBox(QStringLiteral("Text"), this);
    return groupOf(QStringLiteral("Distribution"), this, {label, cbSentence, cbParagraph, cbSection, cbText});
}

// Numbered like the syntax: 1 for the whole corpus, 2 for the active window.
QGroupBox *TfrmSearchOptions::createAreaGroup()
{
    rbWholeCorpus = new QRadioButton(QStringLiteral("Process whole corpus"), this);
    rbActiveWindow = new QRadioButton(QStringLiteral("Process only file in active window"), this);
    return groupOf(QStringLiteral("Area"), this, {rbWholeCorpus, rbActiveWindow});
}

QGroupBox *TfrmSearchOptions::createTextCountsGroup()
{
    rbCombinedTexts = new QRadioButton(QStringLiteral("Combined for all texts"), this);
    rbSeparateTexts = new QRadioButton(QStringLiteral("Separate for each text"), this);
    return groupOf(QStringLiteral("Counts for texts"), this, {rbCombinedTexts, rbSeparateTexts});
}

QGroupBox *TfrmSearchOptions::createSectionCountsGroup()
{
    rbCombinedSections = new QRadioButton(QStringLiteral("Combined for all Sections"), this);
    rbSeparateSections = new QRadioButton(QStringLiteral("Separate for each section"), this);
    return groupOf(QStringLiteral("Counts for sections"), this, {rbCombinedSections, rbSeparateSections});
}

// The radios are connected by clicked, which setChecked() does not emit, so only the user sets off
// their rules. The pattern's editTextChanged also fires on changes made by code, and FShowing has
// to filter those.
void TfrmSearchOptions::connectSignals()
{
    const QList<QRadioButton *> syntaxButtons = {rbWordPhrase, rbRegularExpression, rbWordTag};
    // The index is captured by value, so each button keeps its own: Word/Phrase sends 1 and
    // Word/Tag sends 3.
    for (qsizetype i = 0; i < syntaxButtons.size(); ++i)
        connect(syntaxButtons[i], &QRadioButton::clicked, this, [this, i] { rbSyntaxClick(int(i + 1)); });
    // Only the section counts have a rule here. The area, the text counts and the distribution
    // boxes have no handler; their state is picked up by the next readControls(), at the latest on
    // OK.
    connect(rbCombinedSections, &QRadioButton::clicked, this, [this] { rbSectionsClick(false); });
    connect(rbSeparateSections, &QRadioButton::clicked, this, [this] { rbSectionsClick(true); });
    connect(cbPattern, &QComboBox::editTextChanged, this, &TfrmSearchOptions::cbPatternChange);
    // The key presses go to the line edit inside the combo box, so the filter has to sit there and
    // not on the box.
    cbPattern->lineEdit()->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmSearchOptions::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the pattern rule for every key, even one that leaves the text as it is, such as an arrow
// key. The filter sees the key before the field does, so the text passed is the one before the
// key; if the key changes it, editTextChanged follows with the new text. The key itself is not
// consumed.
bool TfrmSearchOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cbPattern->lineEdit() && event->type() == QEvent::KeyPress)
        cbPatternChange(cbPattern->currentText());
    return QDialog::eventFilter(watched, event);
}

// Takes the same 1-based number as rbSyntaxClick() but applies a different rule of the state. What
// the user has entered so far is kept, since handle() reads the controls first.
void TfrmSearchOptions::CheckSyntax(int syntax)
{
    handle([this, syntax] { FState.CheckSyntax(syntax); });
}

void TfrmSearchOptions::rbSyntaxClick(int syntax)
{
    handle([this, syntax] { FState.SyntaxClicked(syntax); });
}

void TfrmSearchOptions::rbSectionsClick(bool separate)
{
    handle([this, separate] { FState.SectionsClicked(separate); });
}

void TfrmSearchOptions::cbPatternChange(const QString &text)
{
    // Capturing the text by reference is sound because handle() runs the rule before it returns
    // and does not keep it.
    handle([this, &text] { FState.PatternEdited(text); });
}

void TfrmSearchOptions::btnOkClick()
{
    // Needed although handle() reads the controls too: a distribution box ticked last has called
    // no handler, and its change would be lost.
    readControls();
    FState.Confirm(FSettings);
    accept();
}

void TfrmSearchOptions::handle(const std::function<void()> &rule)
{
    // Showing the state changes controls, which must not count as the user's doing.
    if (FShowing)
        return;
    // Reading comes first, so that the rule works on what is on screen and showState() does not
    // put back older values over the user's latest entries.
    readControls();
    rule();
    showState();
}

// Copies the choices only. The example line and whether the Text box is enabled flow the other
// way, from the state to the controls.
void TfrmSearchOptions::readControls()
{
    TSearchOptions &o = FState.Options;
    o.pattern = cbPattern->currentText();
    o.syntax = checkedNumber({rbWordPhrase, rbRegularExpression, rbWordTag});
    o.area = checkedNumber({rbWholeCorpus, rbActiveWindow});
    o.sentences = cbSentence->isChecked();
    o.paragraphs = cbParagraph->isChecked();
    o.sections = cbSection->isChecked();
    o.texts = cbText->isChecked();
    o.separateTexts = rbSeparateTexts->isChecked();
    o.separateSections = rbSeparateSections->isChecked();
}

void TfrmSearchOptions::showState()
{
    // Set before the first change: setEditText() emits editTextChanged, and an unguarded handler
    // would read the controls half-way and overwrite the new options with the old ones still
    // shown.
    FShowing = true;
    const TSearchOptions &o = FState.Options;
    // Rewriting the same text would move the cursor of the user who is typing it.
    if (cbPattern->currentText() != o.pattern)
        cbPattern->setEditText(o.pattern);
    lblExample->setText(FState.Example);
    // The options count from 1 and the list from 0: syntax 3 gives index 2, Word/Tag, and syntax 0
    // gives -1, so no button is checked.
    checkOneOf({rbWordPhrase, rbRegularExpression, rbWordTag}, o.syntax - 1);
    checkOneOf({rbWholeCorpus, rbActiveWindow}, o.area - 1);
    cbSentence->setChecked(o.sentences);
    cbParagraph->setChecked(o.paragraphs);
    cbSection->setChecked(o.sections);
    cbText->setChecked(o.texts);
    // Independent of the tick: a disabled box still shows, and gives back to readControls(), the
    // value held in the options.
    cbText->setEnabled(FState.TextEnabled);
    // The "Combined" radio is listed first, so false selects index 0; readControls() then needs
    // only the "Separate" radio to recover the flag.
    checkOneOf({rbCombinedTexts, rbSeparateTexts}, o.separateTexts ? 1 : 0);
    checkOneOf({rbCombinedSections, rbSeparateSections}, o.separateSections ? 1 : 0);
    FShowing = false;
}
