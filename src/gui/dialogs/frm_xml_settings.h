#pragma once
// TfrmXMLSettings: the modal "XML Settings" dialog - how XML corpus files are divided
// into sections, paragraphs, sentences and words (four element templates, each in a
// TfrmXMLTemplate panel), where words and parts of speech are found, and where section
// names come from. Fields are usable only with their radio; nothing is validated.
//
// "OK" stores the controls (Save) and closes. "Save to file..." stores them too and
// then writes an XML settings file; "Load from file..." reads one into the settings
// and fills the controls, and "Load preset" does the same with a preset shipped with
// the program (TEI, BNC XML). Both change the settings object at once, so "Cancel" after
// them keeps those changes. Storing sets NeedToReparceCorpus; loading a file does not.

#include "core/dialogs/xml_settings_values.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class TSession;
class TfrmXMLTemplate;

class TfrmXMLSettings : public QDialog {
    Q_OBJECT
public:
    TfrmXMLSettings(TSession &session, QWidget *owner);

    // Fills the controls from the settings and applies the enabling rules.
    void Load();
    // Stores the controls into the settings and sets NeedToReparceCorpus.
    void Save();
    // Save, then writes the XML settings file `FileName`. Throws FileError.
    void SaveToFile(const QString &FileName);
    // Reads the XML settings file `FileName` into the settings, then Load. Throws
    // FileError, XmlError or ConversionError; the settings are unchanged then.
    void LoadFromFile(const QString &FileName);

    TXmlSettingsValues values() const;

    void btnOkClick();
    void btnSaveToFileClick();
    void btnLoadFromFileClick();
    // "Load preset": LoadFromFile with the shipped preset `fileName` ("tei.xxs").
    // Throws FileError when the preset is not where the program looks for it.
    void LoadPreset(const QString &fileName);

    QRadioButton *rbTaggedWord = nullptr;
    QRadioButton *rbTaggedSentence = nullptr;
    QRadioButton *rbTaggedParagraph = nullptr;
    QLineEdit *edtWrdDelims = nullptr;
    QRadioButton *rbPOSinside = nullptr;
    QLineEdit *edtPOSDelimiter = nullptr;
    QRadioButton *rbPOSoutside = nullptr;
    QCheckBox *cbPOSbefore = nullptr;
    QLineEdit *edtPOSstart = nullptr;
    QLineEdit *edtPOSSstop = nullptr;
    TfrmXMLTemplate *frmWord = nullptr;
    QRadioButton *rbWordAttr = nullptr;
    QLineEdit *edtWordAttrName = nullptr;
    QRadioButton *rbWordTagText = nullptr;
    QLineEdit *edtPOSAttrName = nullptr;
    TfrmXMLTemplate *frmParagraph = nullptr;
    TfrmXMLTemplate *frmSentence = nullptr;
    TfrmXMLTemplate *frmSection = nullptr;
    QRadioButton *rbSNameNo = nullptr;
    QRadioButton *rbSNameNode = nullptr;
    QRadioButton *rbSNameDetAttr = nullptr;
    QRadioButton *rbSNameCusAttr = nullptr;
    QLineEdit *edtSNameAttrName = nullptr;
    QPushButton *btnSaveToFile = nullptr;
    QPushButton *btnLoadFromFile = nullptr;
    QPushButton *btnLoadPreset = nullptr;      // its menu offers the presets
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QGroupBox *createWrappingGroup();
    QGroupBox *createWordAndPosGroup();
    QGroupBox *createWordTagGroup();
    QGroupBox *createTemplateGroup(const QString &title, const QString &name, TfrmXMLTemplate *&panel);
    QGroupBox *createSectionNamesGroup();
    void connectSignals();
    void applyEnabling();
    QRadioButton *sectionNameRadio(int type) const;

    TSession &FSession;
};
