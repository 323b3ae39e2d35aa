#pragma once
// The XML settings dialog (TfrmXMLSettings) as plain values and its rules, which need
// no screen: filling from the settings, storing into them, and which fields are usable.
// Nothing is validated; disabled fields are stored too, with whatever they hold.

#include "core/settings/xml_node_template.h"

#include <QString>
#include <vector>

class TAppSettings;

// The top radio group: what each XML element of the corpus wraps.
enum TXmlWrapping { xwWord, xwSentence, xwParagraph };

struct TXmlSettingsValues {
    TXmlWrapping Wrapping = xwParagraph;
    QString WordDelims;         // edtWrdDelims
    bool PosInside = false;     // rbPOSinside; rbPOSoutside is its opposite
    QString PosDelimiter;       // edtPOSDelimiter
    bool PosBefore = false;     // cbPOSbefore
    QString PosStart;           // edtPOSstart
    QString PosStop;            // edtPOSSstop
    bool WordIsAttribute = false; // rbWordAttr; rbWordTagText is its opposite
    QString WordAttrName;       // edtWordAttrName
    QString PosAttrName;        // edtPOSAttrName
    int SectionNameType = -1;   // rbSNameNo .. rbSNameCusAttr as 0..3; -1 none
    QString SectionAttrName;    // edtSNameAttrName
    TXMLNodeTemplate Section;   // frmSection
    TXMLNodeTemplate Paragraph; // frmParagraph
    TXMLNodeTemplate Sentence;  // frmSentence
    TXMLNodeTemplate Word;      // frmWord
};

// "Load": a stored section-name type outside 0..3 selects no radio.
TXmlSettingsValues XmlSettingsValuesFrom(const TAppSettings &settings);

// "Save": the wrapping sets xmlOwnTagWord and xmlOwnTagSentence together; an empty
// delimiter field stores "_" and a longer one its first character; "Word is tag's text"
// stores an empty xmlWordTagWordAttribName. Sets NeedToReparceCorpus.
void StoreXmlSettings(const TXmlSettingsValues &values, TAppSettings &settings, bool &NeedToReparceCorpus);

// Which fields are usable for the selected radios; every other control always is.
struct TXmlSettingsEnabling {
    bool PosDelimiter = false;                  // while "POS is inside of word"
    bool PosOutsideFields = false;              // cbPOSbefore, edtPOSstart, edtPOSSstop
    bool SectionAttrName = false;               // while "Value of attribute"
    bool WordAttrName = false;                  // while "Word is value of attribute: "
};
TXmlSettingsEnabling XmlSettingsEnablingFor(const TXmlSettingsValues &values);

// "Load preset": the presets shipped with the program, as the dialog offers them
// ("TEI (tei.xxs)"), in the order of XmlPresets().
struct TXmlPresetChoice {
    QString Caption;
    QString FileName;
};
std::vector<TXmlPresetChoice> XmlPresetChoices();
