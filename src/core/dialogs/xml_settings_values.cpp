/*
 * Translates the XML settings into dialog values and back, folding related flags into single
 * choices on loading and unfolding them on storing. Storing always marks the corpus for indexing
 * again. The trip is not exact for every state: some stored combinations come back in a normal
 * form.
 */
#include "core/dialogs/xml_settings_values.h"

#include "core/settings/app_settings.h"
#include "core/settings/xml_presets.h"

namespace {
constexpr QChar DefaultPosDelimiter = u'_';
}

TXmlSettingsValues XmlSettingsValuesFrom(const TAppSettings &settings)
{
    TXmlSettingsValues values;
    // The word flag is tested first, so settings with only xmlOwnTagWord true show as xwWord, and
    // saving them then sets both flags.
    values.Wrapping = settings.xmlOwnTagWord ? xwWord : settings.xmlOwnTagSentence ? xwSentence : xwParagraph;
    values.WordDelims = settings.xmlWordDelims;
    values.PosInside = settings.xmlPOSInsideWord;
    // A null character becomes an empty text; converted directly it would give a text of length 1
    // holding U+0000. Saved unchanged, the empty field stores the default delimiter.
    values.PosDelimiter = settings.xmlPOSDelimiter.isNull() ? QString() : QString(settings.xmlPOSDelimiter);
    values.PosBefore = settings.xmlPOSBeforeWord;
    values.PosStart = settings.xmlPOSStartTAG;
    values.PosStop = settings.xmlPOSStopTag;
    // The choice has no setting of its own and is read from whether a name is stored. An attribute
    // choice saved with an empty name therefore comes back as the tag's text.
    values.WordIsAttribute = !settings.xmlWordTagWordAttribName.isEmpty();
    values.WordAttrName = settings.xmlWordTagWordAttribName;
    values.PosAttrName = settings.xmlWordTagPOSAttribName;
    const int type = settings.xmlSectionNameDetectionType;
    values.SectionNameType = type >= xsndtNoDetection && type <= xsndtCusAttrName ? type : -1;
    values.SectionAttrName = settings.xmlSectionDetectionAttrName;
    values.Section = settings.xmlSectionTempl;
    values.Paragraph = settings.xmlParagraphTempl;
    values.Sentence = settings.xmlSentenceTempl;
    values.Word = settings.xmlWordTempl;
    return values;
}

void StoreXmlSettings(const TXmlSettingsValues &values, TAppSettings &settings, bool &NeedToReparceCorpus)
{
    settings.xmlOwnTagWord = values.Wrapping == xwWord;
    // True for xwWord as well as xwSentence, which keeps the rule that wrapped words need wrapped
    // sentences.
    settings.xmlOwnTagSentence = values.Wrapping != xwParagraph;
    settings.xmlWordDelims = values.WordDelims;
    settings.xmlPOSInsideWord = values.PosInside;
    // front() needs a non-empty text, hence the test before it.
    settings.xmlPOSDelimiter = values.PosDelimiter.isEmpty() ? DefaultPosDelimiter : values.PosDelimiter.front();
    settings.xmlPOSBeforeWord = values.PosBefore;
    settings.xmlPOSStartTAG = values.PosStart;
    settings.xmlPOSStopTag = values.PosStop;
    settings.xmlWordTagWordAttribName = values.WordIsAttribute ? values.WordAttrName : QString();
    settings.xmlWordTagPOSAttribName = values.PosAttrName;
    // With -1, no radio selected, the stored type stays as it is, even one outside the range;
    // casting -1 would store a value the enum lacks.
    if (values.SectionNameType >= xsndtNoDetection && values.SectionNameType <= xsndtCusAttrName)
        settings.xmlSectionNameDetectionType = TXMLSectionNameDetectionType(values.SectionNameType);
    settings.xmlSectionDetectionAttrName = values.SectionAttrName;
    settings.xmlSectionTempl = values.Section;
    settings.xmlParagraphTempl = values.Paragraph;
    settings.xmlSentenceTempl = values.Sentence;
    settings.xmlWordTempl = values.Word;
    NeedToReparceCorpus = true;
}

TXmlSettingsEnabling XmlSettingsEnablingFor(const TXmlSettingsValues &values)
{
    // The order is that of the members of TXmlSettingsEnabling; all four are bool, so a mix-up
    // would compile.
    return {values.PosInside, !values.PosInside, values.SectionNameType == xsndtCusAttrName,
            values.WordIsAttribute};
}

std::vector<TXmlPresetChoice> XmlPresetChoices()
{
    std::vector<TXmlPresetChoice> choices;
    for (const TXmlPreset &preset : XmlPresets())
        choices.push_back({preset.Caption + QStringLiteral(" (") + preset.FileName + QLatin1Char(')'), preset.FileName});
    return choices;
}
