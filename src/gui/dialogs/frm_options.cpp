/*
 * Lets the user edit the general options through a copy of values: Load() turns the session's
 * settings into TOptionsValues and fills the controls, and values() gathers the controls back into
 * the same structure. In between, the settings stay untouched, since no control writes to them. OK
 * passes the gathered values to ApplyOptionsValues, which answers with a problem text or an empty
 * string, and only the empty answer closes the dialog. The controls are built first, because
 * loading, reading and the signal connections all use the pointers that building sets.
 */
#include "gui/dialogs/frm_options.h"

#include "core/common/user_dialogue.h"
#include "core/shell/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/dialogue_service.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The texts in which the otherwise identical distribution groups differ: the title of the box and
// the part put into the object names of its controls.
struct DistributionNames {
    const char *group;
    const char *prefix;   // of the control names
};
// The position in this table is also the index into Distributions and into the Distributions of
// TOptionsValues. Reordering the rows here alone would put one distribution's bins under another
// one's title.
constexpr std::array<DistributionNames, DistributionCount> DistributionGroups = {{
    {"Sentences distribution", "Sent"},
    {"Paragraphs distribution", "Para"},
    {"Sections distribution", "Sect"},
    {"Texts distribution", "Text"},
}};

} // namespace

// The order matters: createControls() sets the pointers that the connection and Load() then use.
// The session is held by reference and must outlive the dialog.
TfrmOptions::TfrmOptions(TSession &session, QWidget *owner) : QDialog(owner), FSession(session)
{
    setWindowTitle(QStringLiteral("Options"));
    createControls();
    connect(btnOk, &QPushButton::clicked, this, &TfrmOptions::btnOkClick);
    resize(800, 466);
    Load();
}

// Two columns of equal width, with the distributions on the left and the other groups on the
// right. The stretch at the foot of each column takes the spare height, so the groups stay
// together at the top.
void TfrmOptions::createControls()
{
    auto *distributions = new QVBoxLayout;
    for (int i = 0; i < DistributionCount; ++i)
        distributions->addWidget(createDistributionGroup(i));
    distributions->addStretch();
    auto *general = new QVBoxLayout;
    general->addWidget(createWildcardsGroup());
    general->addWidget(createMiscellaneousGroup());
    general->addWidget(createIndexCacheGroup());
    general->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(distributions, 1);
    columns->addLayout(general, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    const TOkCancel buttons = addOkCancel(*this, *layout);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
}

// Builds one group and records its controls in Distributions[index]. The names come from the
// prefix: index 0 has "Sent", which gives rbSentPercent, edtSentPerc, rbSentPos and edtSentPos. As
// both radios end up as children of this group box, Qt makes them exclusive within it and
// independent of the other distributions.
QGroupBox *TfrmOptions::createDistributionGroup(int index)
{
    const DistributionNames &names = DistributionGroups[size_t(index)];
    const QString prefix = QLatin1String(names.prefix);
    auto *group = new QGroupBox(QLatin1String(names.group), this);
    // A reference, so that the assignments below fill the member array; with a copy, Load() and
    // values() would meet null pointers.
    TDistributionControls &controls = Distributions[size_t(index)];
    controls.rbPercent = newRadio(QStringLiteral("Percentage division. Number of bins:"),
                                  QStringLiteral("rb%1Percent").arg(prefix), group);
    controls.edtPerc = newEdit(group, QStringLiteral("edt%1Perc").arg(prefix));
    controls.rbPos = newRadio(QStringLiteral("Positions (e.g. \"1 2 Other 1# #\")"),
                              QStringLiteral("rb%1Pos").arg(prefix), group);
    controls.edtPos = newEdit(group, QStringLiteral("edt%1Pos").arg(prefix));
    // The radios name their fields for screen readers.
    controls.edtPerc->setAccessibleName(controls.rbPercent->text());
    controls.edtPos->setAccessibleName(controls.rbPos->text());
    // A position list is long: its field takes a line of its own under its radio.
    setWidthForDigits(controls.edtPerc, 4);
    auto *grid = new QGridLayout(group);
    grid->addWidget(controls.rbPercent, 0, 0);
    grid->addWidget(controls.edtPerc, 0, 1);
    grid->addWidget(controls.rbPos, 1, 0, 1, 2);
    // Row 2 spans both columns, while the short bin count shares row 0 with its radio.
    grid->addWidget(controls.edtPos, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

QGroupBox *TfrmOptions::createWildcardsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Wildcards and Separators"), this);
    auto *form = new QFormLayout(group);
    // Each entry holds the address of a member pointer, so the loop can create the field and set
    // the member in one go. The order of the entries is the order of the rows and, through the
    // order of creation, Qt's default tab order. A new field also needs a line in Load() and one
    // in values().
    const std::pair<QLineEdit **, std::pair<const char *, const char *>> fields[] = {
        {&edtStar, {"edtStar", "Wildcard: 0 or more:"}},
        {&edtQuestion, {"edtQuestion", "Wildcard: exactly 1:"}},
        {&edtPercent, {"edtPercent", "Wildcard: 0 or 1:"}},
        {&edtAmpersant, {"edtAmpersant", "Word - Part of Speech delimiter:"}},
        {&edtAt, {"edtAt", "Variable intervening words:"}},
        {&edtAtMin, {"edtAtMin", "Minimum number of words:"}},
        {&edtAtMax, {"edtAtMax", "Maximum number of words:"}},
        {&edtWrdDelims, {"edtWrdDelims", "Word delimiters"}},
    };
    for (const auto &[field, names] : fields) {
        *field = newEdit(group, QLatin1String(names.first));
        form->addRow(newLabel(QLatin1String(names.second), *field, group), *field);
    }
    return group;
}

// The controls are created in the order in which the rows show them, because Qt's default tab
// order follows creation and not the layout.
QGroupBox *TfrmOptions::createMiscellaneousGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Miscellaneous options"), this);
    rbWords = newRadio(QStringLiteral("Count words"), QStringLiteral("rbWords"), group);
    rbCharacters = newRadio(QStringLiteral("Count characters"), QStringLiteral("rbCharacters"), group);
    cbSkipTags = newCheckBox(QStringLiteral("Skip tags"), QStringLiteral("cbSkipTags"), group);
    cbForwardPreffered = newCheckBox(
        QStringLiteral("Span of several bins. Position in first bin rather than last bin preferred"),
        QStringLiteral("cbForwardPreffered"), group);
    edtExclSent = newEdit(group, QStringLiteral("edtExclSent"));
    edtExclPara = newEdit(group, QStringLiteral("edtExclPara"));
    cbCaseSensitive = newCheckBox(QStringLiteral("Search is case sensitive"), QStringLiteral("cbCaseSensitive"), group);
    cbNoBndrsCross = newCheckBox(QStringLiteral("Search must never cross sentence, paragraph, section boundaries"),
                                 QStringLiteral("cbNoBndrsCross"), group);
    // Both radios share one form row; they are exclusive because they have the same parent, not
    // because they share this layout.
    auto *unit = new QHBoxLayout;
    unit->addWidget(rbWords);
    unit->addWidget(rbCharacters);
    unit->addStretch();
    auto *form = new QFormLayout(group);
    form->addRow(unit);
    form->addRow(cbSkipTags);
    form->addRow(cbForwardPreffered);
    form->addRow(newLabel(QStringLiteral("Exclude sentences. Words fewer than:"), edtExclSent, group), edtExclSent);
    form->addRow(newLabel(QStringLiteral("Exclude paragraphs: Sentences fewer than:"), edtExclPara, group), edtExclPara);
    form->addRow(cbCaseSensitive);
    form->addRow(cbNoBndrsCross);
    return group;
}

QGroupBox *TfrmOptions::createIndexCacheGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Index cache"), this);
    cbUseIndexCache = newCheckBox(QStringLiteral("&Keep the indexes of corpus files in the index cache"),
                                  QStringLiteral("cbUseIndexCache"), group);
    edtIndexCacheLimit = newEdit(group, QStringLiteral("edtIndexCacheLimit"));
    setWidthForDigits(edtIndexCacheLimit, 7);
    // Follows later clicks only: toggled is emitted on a change, so Load() has to set the first
    // state itself.
    connect(cbUseIndexCache, &QCheckBox::toggled, edtIndexCacheLimit, &QLineEdit::setEnabled);
    auto *form = new QFormLayout(group);
    form->addRow(cbUseIndexCache);
    form->addRow(newLabel(QStringLiteral("Index cache &limit, MB (0: 10 % of the free space, at most 20 GB):"),
                          edtIndexCacheLimit, group),
                 edtIndexCacheLimit);
    return group;
}

// Fills every control from the settings and so discards whatever was typed before. The settings
// are only read.
void TfrmOptions::Load()
{
    const TOptionsValues v = OptionsValuesFrom(FSession.Settings);
    edtStar->setText(v.Star);
    edtQuestion->setText(v.Question);
    edtPercent->setText(v.Percent);
    edtAmpersant->setText(v.Ampersant);
    edtAt->setText(v.At);
    edtAtMin->setText(v.AtMin);
    edtAtMax->setText(v.AtMax);
    edtWrdDelims->setText(v.WrdDelims);
    setRadioChecked(rbWords, v.Words);
    // The unit is a single flag: false for Words means that characters are counted.
    setRadioChecked(rbCharacters, !v.Words);
    cbSkipTags->setChecked(v.SkipTags);
    cbForwardPreffered->setChecked(v.ForwardPreffered);
    edtExclSent->setText(v.ExclSent);
    edtExclPara->setText(v.ExclPara);
    cbCaseSensitive->setChecked(v.CaseSensitive);
    cbNoBndrsCross->setChecked(v.NoBndrsCross);
    cbUseIndexCache->setChecked(v.UseIndexCache);
    edtIndexCacheLimit->setText(v.IndexCacheLimit);
    // Needed besides the toggled connection: a new check box is unchecked, so setting it to false
    // changes nothing, emits nothing and would leave the limit field enabled.
    edtIndexCacheLimit->setEnabled(v.UseIndexCache);
    for (int i = 0; i < DistributionCount; ++i) {
        const TDistributionValues &values = v.Distributions[size_t(i)];
        const TDistributionControls &controls = Distributions[size_t(i)];
        // Each radio has a flag of its own here, unlike the counting unit above, where one flag
        // decides both.
        setRadioChecked(controls.rbPercent, values.PercentChecked);
        setRadioChecked(controls.rbPos, values.PositionsChecked);
        controls.edtPerc->setText(values.PercentBins);
        controls.edtPos->setText(values.Positions);
    }
}

// Returns the texts just as typed, numbers included; checking them is left to ApplyOptionsValues.
// rbCharacters is not read, since an unchecked rbWords already stands for it.
TOptionsValues TfrmOptions::values() const
{
    TOptionsValues v;
    v.Star = edtStar->text();
    v.Question = edtQuestion->text();
    v.Percent = edtPercent->text();
    v.Ampersant = edtAmpersant->text();
    v.At = edtAt->text();
    v.AtMin = edtAtMin->text();
    v.AtMax = edtAtMax->text();
    v.WrdDelims = edtWrdDelims->text();
    v.Words = rbWords->isChecked();
    v.SkipTags = cbSkipTags->isChecked();
    v.ForwardPreffered = cbForwardPreffered->isChecked();
    v.ExclSent = edtExclSent->text();
    v.ExclPara = edtExclPara->text();
    v.CaseSensitive = cbCaseSensitive->isChecked();
    v.NoBndrsCross = cbNoBndrsCross->isChecked();
    v.UseIndexCache = cbUseIndexCache->isChecked();
    v.IndexCacheLimit = edtIndexCacheLimit->text();
    for (int i = 0; i < DistributionCount; ++i) {
        const TDistributionControls &controls = Distributions[size_t(i)];
        // The values are matched by position, so the order must stay that of the members of
        // TDistributionValues: percentage flag, bins, positions flag, positions. Both texts are
        // passed on whichever radio is checked, so the field not in use keeps its content.
        v.Distributions[size_t(i)] = {controls.rbPercent->isChecked(), controls.edtPerc->text(),
                                      controls.rbPos->isChecked(), controls.edtPos->text()};
    }
    return v;
}

void TfrmOptions::btnOkClick()
{
    // Checking and storing are one call. A non-empty result is the message to show, and returning
    // before accept() leaves the dialog open with the typed values still in the fields.
    const QString problem = ApplyOptionsValues(values(), FSession.Settings, FSession.NeedToReparceCorpus);
    if (!problem.isEmpty()) {
        userDialogue().warning(problem);
        return;
    }
    accept();
}
