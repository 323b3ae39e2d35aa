/*
 * Edits the markers around header and body and the way sections, paragraphs and sentences are
 * recognised. Each of the three detection groups pairs a drop-down with a stack of pages, and one
 * index serves as list entry, page number and stored type. Load() fills the controls and
 * FSentences from the session; values() reads the controls back. FSentences has no controls here
 * and is edited through a nested dialog, so btnOkClick() passes it on beside values().
 */
#include "gui/dialogs/frm_text_settings.h"

#include "core/shell/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/sentence_options_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order of `items` gives the index its meaning, as values() returns it as the detection type.
// Filling the empty box selects entry 0, which is also the page a new notebook shows.
QComboBox *newCombo(const QString &objectName, const QStringList &items, QWidget *owner)
{
    auto *combo = new QComboBox(owner);
    combo->setObjectName(objectName);
    combo->addItems(items);
    return combo;
}

// One page of a notebook: its title names it for screen readers; its fields are
// labelled rows.
QWidget *newPage(QStackedWidget *notebook, const QString &title,
                 const QList<std::pair<QString, QWidget *>> &rows = {})
{
    auto *page = new QWidget(notebook);
    page->setAccessibleName(title);
    auto *form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    for (const auto &[label, field] : rows) {
        // The fields are created on the dialog before their page exists; from here the page is
        // their parent.
        field->setParent(page);
        form->addRow(newLabel(label, field, page), field);
    }
    // Pages are numbered in the order they are added, so the newPage() calls must follow the order
    // of the drop-down's entries.
    notebook->addWidget(page);
    return page;
}

} // namespace

TfrmTextSettings::TfrmTextSettings(TSession &session, QWidget *owner) : QDialog(owner), FSession(session)
{
    setWindowTitle(QStringLiteral("Text Settings"));
    createControls();
    connect(btnOk, &QPushButton::clicked, this, &TfrmTextSettings::btnOkClick);
    connect(SOptionsButton, &QPushButton::clicked, this, &TfrmTextSettings::SOptionsButtonClick);
    // Wider than the first design: a pattern or a regular expression needs room.
    resize(480, 372);
    // Has to follow createControls(), which makes the controls and connects the drop-downs to
    // their notebooks; setting the indexes then turns the pages too.
    Load();
}

void TfrmTextSettings::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createHeaderBodyGroup());
    layout->addWidget(createSectionsGroup());
    layout->addWidget(createParagraphsGroup());
    layout->addWidget(createSentencesGroup());
    layout->addStretch();
    // The three drop-downs line up, so their pages start at one edge.
    const int comboWidth = std::max({HeadingsCombo->sizeHint().width(), ParagraphsCombo->sizeHint().width(),
                                     SentencesCombo->sizeHint().width()});
    for (QComboBox *combo : {HeadingsCombo, ParagraphsCombo, SentencesCombo})
        combo->setFixedWidth(comboWidth);
    const TOkCancel buttons = addOkCancel(*this, *layout);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
}

QGroupBox *TfrmTextSettings::createHeaderBodyGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Header/Body "), this);
    auto *form = new QFormLayout(group);
    // Each row holds the address of a member pointer, so the loop can create the field and store
    // it in the member that Load() and values() use.
    const std::pair<QLineEdit **, std::pair<const char *, const char *>> fields[] = {
        {&edtHeadStart, {"edtHeadStart", "Header start tag:"}},
        {&edtHeadStop, {"edtHeadStop", "Header stop tag:"}},
        {&edtBodyStart, {"edtBodyStart", "Body start tag:"}},
        {&edtBodyStop, {"edtBodyStop", "Body stop tag:"}},
    };
    for (const auto &[field, names] : fields) {
        *field = newEdit(group, QLatin1String(names.first));
        form->addRow(newLabel(QLatin1String(names.second), *field, group), *field);
    }
    return group;
}

QGroupBox *TfrmTextSettings::detectionGroup(const QString &title, QComboBox *combo, QStackedWidget *notebook)
{
    auto *group = new QGroupBox(title, this);
    combo->setParent(group);
    // The group title has a space at both ends; the accessible name goes without them.
    combo->setAccessibleName(title.trimmed());
    notebook->setParent(group);
    auto *row = new QHBoxLayout(group);
    row->addWidget(combo, 0, Qt::AlignTop);
    row->addWidget(notebook, 1);
    // Only a change of index is signalled. That is enough because drop-down and notebook both
    // start at 0.
    connect(combo, &QComboBox::currentIndexChanged, notebook, &QStackedWidget::setCurrentIndex);
    return group;
}

QGroupBox *TfrmTextSettings::createSectionsGroup()
{
    HeadingsCombo = newCombo(QStringLiteral("HeadingsCombo"),
                             {QStringLiteral("HTML/SGML Markers"), QStringLiteral("Pattern"),
                              QStringLiteral("Regular expression")},
                             this);
    HNotebook = new QStackedWidget(this);
    HNotebook->setObjectName(QStringLiteral("HNotebook"));
    HStartTagEdit = newEdit(this, QStringLiteral("HStartTagEdit"));
    HStopTagEdit = newEdit(this, QStringLiteral("HStopTagEdit"));
    HPatternEdit = newEdit(this, QStringLiteral("HPatternEdit"));
    HStartRegExpEdit = newEdit(this, QStringLiteral("HStartRegExpEdit"));
    // Entry and page share an index: choosing Pattern gives 1, which shows the second page, and
    // values() returns 1 as SectionsType.
    newPage(HNotebook, QStringLiteral("Markers"),
            {{QStringLiteral("Start tag:"), HStartTagEdit}, {QStringLiteral("Stop tag:"), HStopTagEdit}});
    newPage(HNotebook, QStringLiteral("Pattern"), {{QStringLiteral("Pattern:"), HPatternEdit}});
    newPage(HNotebook, QStringLiteral("RegExp"), {{QStringLiteral("RegExp:"), HStartRegExpEdit}});
    return detectionGroup(QStringLiteral(" Sections "), HeadingsCombo, HNotebook);
}

QGroupBox *TfrmTextSettings::createParagraphsGroup()
{
    ParagraphsCombo = newCombo(QStringLiteral("ParagraphsCombo"),
                               {QStringLiteral("HTML/SGML Markers"), QStringLiteral("New Line delimited"),
                                QStringLiteral("Two New Lines delimited"), QStringLiteral("Indented")},
                               this);
    PNotebook = new QStackedWidget(this);
    PNotebook->setObjectName(QStringLiteral("PNotebook"));
    PStartTagEdit = newEdit(this, QStringLiteral("PStartTagEdit"));
    PStopTagEdit = newEdit(this, QStringLiteral("PStopTagEdit"));
    newPage(PNotebook, QStringLiteral("Markers"),
            {{QStringLiteral("Start tag:"), PStartTagEdit}, {QStringLiteral("Stop tag:"), PStopTagEdit}});
    // These three ways need no fields, yet each needs its page: for an index without one the
    // notebook would go on showing the page before it.
    newPage(PNotebook, QStringLiteral("Line delimited"));
    newPage(PNotebook, QStringLiteral("Two lines delimited"));
    newPage(PNotebook, QStringLiteral("Indented"));
    return detectionGroup(QStringLiteral(" Paragraphs "), ParagraphsCombo, PNotebook);
}

QGroupBox *TfrmTextSettings::createSentencesGroup()
{
    SentencesCombo = newCombo(QStringLiteral("SentencesCombo"),
                              {QStringLiteral("HTML/SGML Markers"), QStringLiteral("Automatic recognition")}, this);
    SNotebook = new QStackedWidget(this);
    SNotebook->setObjectName(QStringLiteral("SNotebook"));
    SStartTagEdit = newEdit(this, QStringLiteral("SStartTagEdit"));
    SStopTagEdit = newEdit(this, QStringLiteral("SStopTagEdit"));
    newPage(SNotebook, QStringLiteral("Markers"),
            {{QStringLiteral("Start tag:"), SStartTagEdit}, {QStringLiteral("Stop tag:"), SStopTagEdit}});
    QWidget *automatic = newPage(SNotebook, QStringLiteral("Automatic"));
    // The page has to exist first, as it is the button's parent.
    SOptionsButton = newButton(QStringLiteral("&Options"), QStringLiteral("SOptionsButton"), automatic);
    // The cast holds because newPage() gives each page a QFormLayout; another layout type there
    // would break this line.
    static_cast<QFormLayout *>(automatic->layout())->addRow(SOptionsButton);
    // Keeps the button at its natural size instead of letting it stretch with the row.
    SOptionsButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return detectionGroup(QStringLiteral(" Sentences "), SentencesCombo, SNotebook);
}

// Replaces what is in the controls and in the working copies, so calling it again drops edits that
// are not yet stored.
void TfrmTextSettings::Load()
{
    const TTextSettingsValues v = TextSettingsValuesFrom(FSession.Settings);
    edtHeadStart->setText(v.HeadStart);
    edtHeadStop->setText(v.HeadStop);
    edtBodyStart->setText(v.BodyStart);
    edtBodyStop->setText(v.BodyStop);
    HeadingsCombo->setCurrentIndex(v.SectionsType);
    HStartTagEdit->setText(v.HStartTag);
    HStopTagEdit->setText(v.HStopTag);
    HPatternEdit->setText(v.HPattern);
    HStartRegExpEdit->setText(v.HStartRegExp);
    ParagraphsCombo->setCurrentIndex(v.ParagraphsType);
    PStartTagEdit->setText(v.PStartTag);
    PStopTagEdit->setText(v.PStopTag);
    SentencesCombo->setCurrentIndex(v.SentencesType);
    SStartTagEdit->setText(v.SStartTag);
    SStopTagEdit->setText(v.SStopTag);
    // The nested dialog works on this member, which leaves the session's settings as they are
    // until btnOkClick().
    FSentences = TSentenceRecognition::From(FSession.Settings);
}

// Takes the fields of all pages, not just the visible ones: with Pattern chosen, the section tags
// are handed over as well. The sentence-recognition settings are not part of the result.
TTextSettingsValues TfrmTextSettings::values() const
{
    TTextSettingsValues v;
    v.HeadStart = edtHeadStart->text();
    v.HeadStop = edtHeadStop->text();
    v.BodyStart = edtBodyStart->text();
    v.BodyStop = edtBodyStop->text();
    v.SectionsType = HeadingsCombo->currentIndex();
    v.HStartTag = HStartTagEdit->text();
    v.HStopTag = HStopTagEdit->text();
    v.HPattern = HPatternEdit->text();
    v.HStartRegExp = HStartRegExpEdit->text();
    v.ParagraphsType = ParagraphsCombo->currentIndex();
    v.PStartTag = PStartTagEdit->text();
    v.PStopTag = PStopTagEdit->text();
    v.SentencesType = SentencesCombo->currentIndex();
    v.SStartTag = SStartTagEdit->text();
    v.SStopTag = SStopTagEdit->text();
    return v;
}

void TfrmTextSettings::btnOkClick()
{
    StoreTextSettings(values(), FSentences, FSession.Settings, FSession.NeedToReparceCorpus);
    accept();
}

void TfrmTextSettings::SOptionsButtonClick()
{
    TSentenceOptionsForm options(this);
    // Filled from the working copies and not from the session, so a second opening shows what the
    // first one confirmed.
    options.Load(FSentences);
    if (options.exec() == QDialog::Accepted)
        options.Store(FSentences);
}
