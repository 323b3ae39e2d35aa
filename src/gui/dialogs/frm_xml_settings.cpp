/*
 * Builds the XML settings dialog and moves its values between the controls and the session's
 * settings. Both directions use a TXmlSettingsValues record: Load spreads one over the controls,
 * and values() gathers the controls into a fresh one for Save and applyEnabling. The file commands
 * work on the session's settings too, so saving to a file starts with Save and loading ends with
 * Load. The controls must exist before signals are connected or anything is loaded, as no method
 * tests their pointers for null.
 */
#include "gui/dialogs/frm_xml_settings.h"

#include "core/common/user_dialogue.h"
#include "core/settings/xml_presets.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/frm_xml_template.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/run_command.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The order of the steps matters: connectSignals needs the buttons and radios made by
// createControls, and Load then switches radios that are already connected. Such a toggle calls
// applyEnabling, which reads controls from all the groups.
TfrmXMLSettings::TfrmXMLSettings(TSession &session, QWidget *owner) : QDialog(owner), FSession(session)
{
    setWindowTitle(QStringLiteral("XML Settings"));
    createControls();
    connectSignals();
    resize(905, 445);
    Load();
}

void TfrmXMLSettings::createControls()
{
    auto *left = new QVBoxLayout;
    left->addWidget(createWrappingGroup());
    left->addWidget(createWordAndPosGroup());
    left->addWidget(createSectionNamesGroup());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(createWordTagGroup());
    right->addWidget(createTemplateGroup(QStringLiteral(" Paragraph tag "), QStringLiteral("frmParagraph"), frmParagraph));
    right->addWidget(createTemplateGroup(QStringLiteral(" Sentence tag "), QStringLiteral("frmSentence"), frmSentence));
    right->addWidget(createTemplateGroup(QStringLiteral(" Section tag "), QStringLiteral("frmSection"), frmSection));
    right->addWidget(new QLabel(
        QStringLiteral("* options above are wildcards-compatible, so you can use \"*\", \"?\", \"%\""), this));
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    btnSaveToFile = newButton(QStringLiteral("Save to file..."), QStringLiteral("btnSaveToFile"), this);
    btnLoadFromFile = newButton(QStringLiteral("Load from file..."), QStringLiteral("btnLoadFromFile"), this);
    btnLoadPreset = newButton(QStringLiteral("Load preset"), QStringLiteral("btnLoadPreset"), this);
    // setMenu does not take ownership of the menu, so the button is made its parent and deletes
    // it.
    auto *presets = new QMenu(btnLoadPreset);
    for (const TXmlPresetChoice &choice : XmlPresetChoices()) {
        QAction *action = presets->addAction(choice.Caption);
        // The action fires long after the loop has ended, so the slot keeps its own copy of the
        // file name; the inner lambda refers to that copy.
        connect(action, &QAction::triggered, this,
                [this, fileName = choice.FileName] { runCommand([this, &fileName] { LoadPreset(fileName); }); });
    }
    btnLoadPreset->setMenu(presets);
    auto *files = new QHBoxLayout;
    files->addWidget(btnSaveToFile);
    files->addWidget(btnLoadFromFile);
    files->addWidget(btnLoadPreset);
    files->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(files);
    const TOkCancel buttons = addOkCancel(*this, *files);
    btnOk = buttons.btnOk;
    btnCancel = buttons.btnCancel;
}

QGroupBox *TfrmXMLSettings::createWrappingGroup()
{
    auto *group = new QGroupBox(this);
    rbTaggedWord = newRadio(QStringLiteral("Each word is wrapped to its own XML Tag"), QStringLiteral("rbTaggedWord"), group);
    rbTaggedSentence = newRadio(QStringLiteral("Each sentence is wrapped to its own XML Tag"),
                                QStringLiteral("rbTaggedSentence"), group);
    rbTaggedParagraph = newRadio(QStringLiteral("Each paragraph is wrapped to its own XML Tag"),
                                 QStringLiteral("rbTaggedParagraph"), group);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(rbTaggedWord);
    layout->addWidget(rbTaggedSentence);
    layout->addWidget(rbTaggedParagraph);
    return group;
}

// The two radios share this group box as parent, which lets Qt treat them as one exclusive choice,
// apart from the radios of the other groups.
QGroupBox *TfrmXMLSettings::createWordAndPosGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Word and POS detection "), this);
    edtWrdDelims = newEdit(group, QStringLiteral("edtWrdDelims"));
    rbPOSinside = newRadio(QStringLiteral("POS is inside of word"), QStringLiteral("rbPOSinside"), group);
    edtPOSDelimiter = newEdit(group, QStringLiteral("edtPOSDelimiter"));
    rbPOSoutside = newRadio(QStringLiteral("POS is outside of word"), QStringLiteral("rbPOSoutside"), group);
    cbPOSbefore = new QCheckBox(QStringLiteral("POS is before word"), group);
    cbPOSbefore->setObjectName(QStringLiteral("cbPOSbefore"));
    edtPOSstart = newEdit(group, QStringLiteral("edtPOSstart"));
    edtPOSSstop = newEdit(group, QStringLiteral("edtPOSSstop"));
    auto *form = new QFormLayout(group);
    form->addRow(newLabel(QStringLiteral("Word delimiters: "), edtWrdDelims, group), edtWrdDelims);
    form->addRow(rbPOSinside);
    form->addRow(newLabel(QStringLiteral("Delimiter: "), edtPOSDelimiter, group), edtPOSDelimiter);
    form->addRow(rbPOSoutside);
    form->addRow(cbPOSbefore);
    form->addRow(newLabel(QStringLiteral("Pos start tag: "), edtPOSstart, group), edtPOSstart);
    form->addRow(newLabel(QStringLiteral("Pos end tag: "), edtPOSSstop, group), edtPOSSstop);
    return group;
}

QGroupBox *TfrmXMLSettings::createWordTagGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Word tag "), this);
    frmWord = new TfrmXMLTemplate(QStringLiteral("frmWord"), group);
    rbWordAttr = newRadio(QStringLiteral("Word is value of attribute: "), QStringLiteral("rbWordAttr"), group);
    edtWordAttrName = newEdit(group, QStringLiteral("edtWordAttrName"));
    // A radio stands where the row's label would be, so the edit borrows its caption as accessible
    // name; the radio must therefore be created first.
    edtWordAttrName->setAccessibleName(rbWordAttr->text());
    rbWordTagText = newRadio(QStringLiteral("Word is tag's text"), QStringLiteral("rbWordTagText"), group);
    edtPOSAttrName = newEdit(group, QStringLiteral("edtPOSAttrName"));
    auto *form = new QFormLayout(group);
    form->addRow(frmWord);
    form->addRow(rbWordAttr, edtWordAttrName);
    form->addRow(rbWordTagText);
    form->addRow(newLabel(QStringLiteral("POS is value of attribute: "), edtPOSAttrName, group), edtPOSAttrName);
    return group;
}

// `panel` refers to the member pointer itself, such as frmParagraph, and is set here; Load and
// values() later use it unchecked.
QGroupBox *TfrmXMLSettings::createTemplateGroup(const QString &title, const QString &name, TfrmXMLTemplate *&panel)
{
    auto *group = new QGroupBox(title, this);
    panel = new TfrmXMLTemplate(name, group);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(panel);
    return group;
}

QGroupBox *TfrmXMLSettings::createSectionNamesGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Section names detection"), this);
    rbSNameNo = newRadio(QStringLiteral("No name detection, sections will be numbered "), QStringLiteral("rbSNameNo"), group);
    rbSNameNode = newRadio(QStringLiteral("XML node name"), QStringLiteral("rbSNameNode"), group);
    rbSNameDetAttr = newRadio(QStringLiteral("Value of attribute, by which section is detected"),
                              QStringLiteral("rbSNameDetAttr"), group);
    rbSNameCusAttr = newRadio(QStringLiteral("Value of attribute"), QStringLiteral("rbSNameCusAttr"), group);
    edtSNameAttrName = newEdit(group, QStringLiteral("edtSNameAttrName"));
    edtSNameAttrName->setAccessibleName(rbSNameCusAttr->text());
    auto *form = new QFormLayout(group);
    form->addRow(new QLabel(QStringLiteral("Section name is:"), group));
    form->addRow(rbSNameNo);
    form->addRow(rbSNameNode);
    form->addRow(rbSNameDetAttr);
    form->addRow(rbSNameCusAttr, edtSNameAttrName);
    return group;
}

void TfrmXMLSettings::connectSignals()
{
    connect(btnOk, &QPushButton::clicked, this, &TfrmXMLSettings::btnOkClick);
    // The file commands can throw, and an exception must not escape from a Qt slot, so they go
    // through runCommand.
    connect(btnSaveToFile, &QPushButton::clicked, this, [this] { runCommand([this] { btnSaveToFileClick(); }); });
    connect(btnLoadFromFile, &QPushButton::clicked, this, [this] { runCommand([this] { btnLoadFromFileClick(); }); });
    // findChildren searches all levels and so reaches the radios inside the group boxes. A change
    // of choice makes both the old and the new radio emit toggled; the second run of applyEnabling
    // does no harm, as it works out everything afresh.
    for (QRadioButton *radio : findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::toggled, this, &TfrmXMLSettings::applyEnabling);
}

// The position in the array is the section name type: 0 numbers the sections, 1 takes the node
// name, 2 the detecting attribute and 3 the attribute named in edtSNameAttrName. Reordering it
// would give stored types another meaning. Other types yield null; Load and values() stay within 0
// to 3 and use the result unchecked.
QRadioButton *TfrmXMLSettings::sectionNameRadio(int type) const
{
    QRadioButton *const radios[] = {rbSNameNo, rbSNameNode, rbSNameDetAttr, rbSNameCusAttr};
    return type >= 0 && type < 4 ? radios[type] : nullptr;
}

// Works from a record taken at the start. Radios that change on the way trigger applyEnabling on
// half-filled controls, which is harmless because it alters enabled states only.
void TfrmXMLSettings::Load()
{
    const TXmlSettingsValues v = XmlSettingsValuesFrom(FSession.Settings);
    setRadioChecked(rbTaggedWord, v.Wrapping == xwWord);
    setRadioChecked(rbTaggedSentence, v.Wrapping == xwSentence);
    setRadioChecked(rbTaggedParagraph, v.Wrapping == xwParagraph);
    edtWrdDelims->setText(v.WordDelims);
    setRadioChecked(rbPOSinside, v.PosInside);
    setRadioChecked(rbPOSoutside, !v.PosInside);
    edtPOSDelimiter->setText(v.PosDelimiter);
    cbPOSbefore->setChecked(v.PosBefore);
    edtPOSstart->setText(v.PosStart);
    edtPOSSstop->setText(v.PosStop);
    setRadioChecked(rbWordAttr, v.WordIsAttribute);
    setRadioChecked(rbWordTagText, !v.WordIsAttribute);
    edtWordAttrName->setText(v.WordAttrName);
    edtPOSAttrName->setText(v.PosAttrName);
    // A type outside the range, say 7, equals none of 0 to 3, so every radio is passed false; with
    // none checked, values() reports -1.
    for (int type = 0; type < 4; ++type)
        setRadioChecked(sectionNameRadio(type), type == v.SectionNameType);
    edtSNameAttrName->setText(v.SectionAttrName);
    frmSection->Load(v.Section);
    frmParagraph->Load(v.Paragraph);
    frmSentence->Load(v.Sentence);
    frmWord->Load(v.Word);
    // Needed besides the signals above: a radio that already has the right state emits nothing, so
    // a fill that toggles no radio would leave the enabling as it was.
    applyEnabling();
}

// Changes nothing, so it can run on every toggle. Disabled fields are read like the others, so
// text typed for a choice that is now off still goes into the record.
TXmlSettingsValues TfrmXMLSettings::values() const
{
    TXmlSettingsValues v;
    // Paragraph wrapping is the fallback: it results whenever neither of the first two radios is
    // checked, without asking the third.
    v.Wrapping = rbTaggedWord->isChecked() ? xwWord : rbTaggedSentence->isChecked() ? xwSentence : xwParagraph;
    v.WordDelims = edtWrdDelims->text();
    v.PosInside = rbPOSinside->isChecked();
    v.PosDelimiter = edtPOSDelimiter->text();
    v.PosBefore = cbPOSbefore->isChecked();
    v.PosStart = edtPOSstart->text();
    v.PosStop = edtPOSSstop->text();
    v.WordIsAttribute = rbWordAttr->isChecked();
    v.WordAttrName = edtWordAttrName->text();
    v.PosAttrName = edtPOSAttrName->text();
    v.SectionNameType = -1;
    for (int type = 0; type < 4; ++type)
        if (sectionNameRadio(type)->isChecked())
            v.SectionNameType = type;
    v.SectionAttrName = edtSNameAttrName->text();
    frmSection->Save(v.Section);
    frmParagraph->Save(v.Paragraph);
    frmSentence->Save(v.Sentence);
    frmWord->Save(v.Word);
    return v;
}

// Decides from the controls as they stand, not from the settings, so fields follow a click before
// anything is stored. A field is disabled but not emptied, and its text is there again when its
// radio is chosen once more.
void TfrmXMLSettings::applyEnabling()
{
    const TXmlSettingsEnabling enabling = XmlSettingsEnablingFor(values());
    edtPOSDelimiter->setEnabled(enabling.PosDelimiter);
    cbPOSbefore->setEnabled(enabling.PosOutsideFields);
    edtPOSstart->setEnabled(enabling.PosOutsideFields);
    edtPOSSstop->setEnabled(enabling.PosOutsideFields);
    edtSNameAttrName->setEnabled(enabling.SectionAttrName);
    edtWordAttrName->setEnabled(enabling.WordAttrName);
}

void TfrmXMLSettings::Save()
{
    StoreXmlSettings(values(), FSession.Settings, FSession.NeedToReparceCorpus);
}

// The file is written from the settings, so without Save first it would miss the current edits. If
// writing throws, the settings have already been changed.
void TfrmXMLSettings::SaveToFile(const QString &FileName)
{
    Save();
    saveXmlSettingsFile(FSession.Settings, FileName);
}

// Edits not yet stored are lost, as Load refills the controls. If reading throws, Load is skipped
// and the controls keep what they show.
void TfrmXMLSettings::LoadFromFile(const QString &FileName)
{
    loadXmlSettingsFile(FSession.Settings, FileName);
    Load();
}

void TfrmXMLSettings::LoadPreset(const QString &fileName)
{
    LoadFromFile(XmlPresetFile(fileName));
}

void TfrmXMLSettings::btnOkClick()
{
    Save();
    accept();
}

void TfrmXMLSettings::btnSaveToFileClick()
{
    const QString fileName =
        userDialogue().chooseSaveFile(XmlSettingsSaveTitle, XmlSettingsFileFilter, XmlSettingsFileSuffix);
    // With an empty name Save is not reached either, so the settings stay as they were.
    if (!fileName.isEmpty())
        SaveToFile(fileName);
}

void TfrmXMLSettings::btnLoadFromFileClick()
{
    const QString fileName = userDialogue().chooseOpenFile(XmlSettingsLoadTitle, XmlSettingsFileFilter);
    if (!fileName.isEmpty())
        LoadFromFile(fileName);
}
