/*
 * Edits how part-of-speech tags are written in the corpus files, with one section for tags inside
 * the word and one for tags outside it. load() fills the controls from the settings, values()
 * collects them again, and OK checks that collection before storing it. The state of the two
 * radios drives applySectionLooks(), which enables or greys each section; it runs once at the end
 * of loading and again on each later change of the choice. The group for token-per-line files
 * stands apart from that choice and stays enabled.
 */
#include "gui/dialogs/frm_part_of_speech_tags.h"

#include "core/common/user_dialogue.h"
#include "core/shell/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/dialogue_service.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One number bounds the creation of the grid, load() and values(), so each row that is read or
// written has an item. It is also the index range used on TagsStart, which must hold at least this
// many texts.
constexpr int TagStartRows = 4;

// Makes a one-column grid that looks like a stack of edit fields: no headers, no scroll bars and a
// height that fits its rows exactly.
QTableWidget *newTagStartGrid(QWidget *owner)
{
    auto *grid = new QTableWidget(TagStartRows, 1, owner);
    grid->setObjectName(QStringLiteral("TagStartGrid"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the grid instead of walking its cells.
    grid->setTabKeyNavigation(false);
    // With the scroll bars off, a row outside the height could not be scrolled to by them, so the
    // height is summed from the frame on both sides and the real rows. A frame of 1 and four rows
    // of 30 give 2 + 120 = 122 pixels.
    int height = 2 * grid->frameWidth();
    for (int row = 0; row < TagStartRows; ++row) {
        // QTableWidget returns null for a cell that was never given an item, and load() and
        // values() use item() without a check.
        grid->setItem(row, 0, new QTableWidgetItem);
        height += grid->rowHeight(row);
    }
    grid->setFixedHeight(height);
    return grid;
}

} // namespace

// Loading comes last, when the controls exist. The connections are already in place by then, which
// is why load() blocks the signals of the radios.
TfrmPartOfSpeechTags::TfrmPartOfSpeechTags(TSession &session, QWidget *owner) : QDialog(owner), FSession(session)
{
    setWindowTitle(QStringLiteral("Part of Speech Tags Setting"));
    createControls();
    connect(btnOk, &QPushButton::clicked, this, &TfrmPartOfSpeechTags::btnOkClick);
    // The pair is exclusive: each change of the choice toggles both.
    connect(EmbededCB, &QRadioButton::toggled, this, &TfrmPartOfSpeechTags::applySectionLooks);
    connect(OutsideCB, &QRadioButton::toggled, this, &TfrmPartOfSpeechTags::applySectionLooks);
    resize(410, 290);
    load();
}

void TfrmPartOfSpeechTags::createControls()
{
    auto *group = new QGroupBox(QStringLiteral(" General Settings "), this);
    EmbededCB = newRadio(QStringLiteral("Embedded in Word"), QStringLiteral("EmbededCB"), group);
    EmbededPanel = createEmbeddedPanel();
    OutsideCB = newRadio(QStringLiteral("Outside Word"), QStringLiteral("OutsideCB"), group);
    OutsidePanel = createOutsidePanel();
    // The helpers create the panels as children of the dialog; here they move into the group that
    // also holds the radios.
    EmbededPanel->setParent(group);
    OutsidePanel->setParent(group);
    auto *sections = new QVBoxLayout(group);
    sections->addWidget(EmbededCB);
    sections->addWidget(EmbededPanel);
    sections->addWidget(OutsideCB);
    sections->addWidget(OutsidePanel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(createColumnsGroup());
    const TOkCancel buttons = addOkCancel(*this, *layout);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
}

// The label is kept in a member, unlike those of the columns group, because applySectionLooks()
// recolours it.
QWidget *TfrmPartOfSpeechTags::createEmbeddedPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("EmbededPanel"));
    DelimiterEdit = newEdit(panel, QStringLiteral("DelimiterEdit"));
    DelimiterLabel = newLabel(QStringLiteral("Delimiter Character:"), DelimiterEdit, panel);
    auto *form = new QFormLayout(panel);
    form->addRow(DelimiterLabel, DelimiterEdit);
    return panel;
}

QWidget *TfrmPartOfSpeechTags::createOutsidePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("OutsidePanel"));
    TagStartGrid = newTagStartGrid(panel);
    TagStartLabel = newLabel(QStringLiteral("Tag Start:"), TagStartGrid, panel);
    TagStartGrid->setAccessibleName(QStringLiteral("Tag Start:"));
    TagStopEdit = newEdit(panel, QStringLiteral("TagStopEdit"));
    TagStopLabel = newLabel(QStringLiteral("Tag Stop:"), TagStopEdit, panel);
    OutsideBeforeCB = newCheckBox(QStringLiteral("Before Word"), QStringLiteral("OutsideBeforeCB"), panel);
    auto *form = new QFormLayout(panel);
    form->addRow(TagStartLabel, TagStartGrid);
    form->addRow(TagStopLabel, TagStopEdit);
    form->addRow(OutsideBeforeCB);
    return panel;
}

QWidget *TfrmPartOfSpeechTags::createColumnsGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Token-per-line files "), this);
    edtVrtPOSColumn = newEdit(group, QStringLiteral("edtVrtPOSColumn"));
    edtConlluPOSColumn = newEdit(group, QStringLiteral("edtConlluPOSColumn"));
    auto *form = new QFormLayout(group);
    form->addRow(newLabel(VrtPOSColumnLabel, edtVrtPOSColumn, group), edtVrtPOSColumn);
    form->addRow(newLabel(ConlluPOSColumnLabel, edtConlluPOSColumn, group), edtConlluPOSColumn);
    return group;
}

void TfrmPartOfSpeechTags::load()
{
    const TPartOfSpeechValues v = PartOfSpeechValuesFrom(FSession.Settings);
    // Both radios are set one after the other, so their signals are held back until the function
    // ends. Otherwise the sections would be redrawn for a half-loaded choice.
    const QSignalBlocker blockEmbedded(EmbededCB);
    const QSignalBlocker blockOutside(OutsideCB);
    setRadioChecked(EmbededCB, v.Embedded);
    DelimiterEdit->setText(v.Delimiter);
    setRadioChecked(OutsideCB, v.Outside);
    for (int row = 0; row < TagStartRows; ++row)
        TagStartGrid->item(row, 0)->setText(v.TagsStart[size_t(row)]);
    TagStopEdit->setText(v.TagStop);
    OutsideBeforeCB->setChecked(v.Before);
    edtVrtPOSColumn->setText(v.VrtPOSColumn);
    edtConlluPOSColumn->setText(v.ConlluPOSColumn);
    // The blocked signals did not update the sections, so this is done by hand once both radios
    // have their final state.
    applySectionLooks();
}

// Reads both sections, also the disabled one, so texts entered for the layout not chosen are part
// of the result.
TPartOfSpeechValues TfrmPartOfSpeechTags::values() const
{
    TPartOfSpeechValues v;
    v.Embedded = EmbededCB->isChecked();
    v.Delimiter = DelimiterEdit->text();
    v.Outside = OutsideCB->isChecked();
    for (int row = 0; row < TagStartRows; ++row)
        v.TagsStart[size_t(row)] = TagStartGrid->item(row, 0)->text();
    v.TagStop = TagStopEdit->text();
    v.Before = OutsideBeforeCB->isChecked();
    v.VrtPOSColumn = edtVrtPOSColumn->text();
    v.ConlluPOSColumn = edtConlluPOSColumn->text();
    return v;
}

// Each section follows its own radio rather than the opposite of the other one. If neither is
// checked, both therefore get the look of an unchosen section.
void TfrmPartOfSpeechTags::applySectionLooks()
{
    const TSectionLook embedded = SectionLookFor(EmbededCB->isChecked());
    EmbededPanel->setEnabled(embedded.Enabled);
    // The fields are switched along with their panel in both directions. A Qt widget disabled by
    // its own call stays disabled when its parent is enabled again, so dropping the call for one
    // case would break the other.
    DelimiterEdit->setEnabled(embedded.Enabled);
    setLabelRgb(DelimiterLabel, embedded.LabelRgb);
    const TSectionLook outside = SectionLookFor(OutsideCB->isChecked());
    OutsidePanel->setEnabled(outside.Enabled);
    TagStartGrid->setEnabled(outside.Enabled);
    TagStopEdit->setEnabled(outside.Enabled);
    OutsideBeforeCB->setEnabled(outside.Enabled);
    setLabelRgb(TagStartLabel, outside.LabelRgb);
    setLabelRgb(TagStopLabel, outside.LabelRgb);
}

void TfrmPartOfSpeechTags::btnOkClick()
{
    // A refusal returns before anything is stored and leaves the entries in place for correction.
    const QString problem = PartOfSpeechProblem(values());
    if (!problem.isEmpty()) {
        userDialogue().warning(problem);
        return;
    }
    StorePartOfSpeech(values(), FSession.Settings, FSession.NeedToReparceCorpus);
    accept();
}
