#pragma once
// TAppSettings: every option of the program in one object. There is one instance for
// the whole program (appSettings()); dialogs write it, everything else reads it.
// It writes itself as the element tree of the settings file and reads itself back;
// the same tree is embedded in workspaces and job files. See app_settings_xml.cpp for the
// element order and the reading rules.

#include "core/settings/xml_node_template.h"

#include <QString>
#include <QStringList>
#include <array>

class XmlDocument;
class XmlElement;

enum TXMLSectionNameDetectionType {
    xsndtNoDetection = 0,
    xsndtNodeName = 1,
    xsndtDetAttrName = 2,
    xsndtCusAttrName = 3,
};

class TAppSettings {
public:
    // Every field empty, false or 0; the defaults are applied by SetDefaults.
    TAppSettings() = default;

    void SetDefaults();
    // The pattern of the current syntax: 1 word/phrase, 2 regular expression, 3 word/tag.
    QString CurrentPattern() const;

    // Replaces the children of the top-level element Settings.
    void ToXml(XmlDocument &document) const;
    // Reads from the top-level element Settings (ensured). Throws ConversionError on
    // a value that cannot be converted, except for the guarded settings.
    void FromXml(XmlDocument &document);

    void XMLSettingsToXML(XmlElement &element) const;
    void XMLSettingsFromXML(XmlElement &element);
    void SearchSettingsToXML(XmlElement &element) const;
    void SearchSettingsFromXML(XmlElement &element);

    // Fields in declared order.
    QString TagStart;
    QString TagStop;
    bool psEmbeddedInWord = false;
    bool psOutsideOfWord = false;
    QString psDelimeter;
    std::array<QString, 4> psTagsStart;
    QString psTagStop;
    bool psBeforeWord = false;
    QString tsHeaderStartTag;
    QString tsHeaderStopTag;
    QString tsBodyStartTag;
    QString tsBodyStopTag;
    int tsSectionsType = 0;
    QString tsSectionsStart;
    QString tsSectionsStop;
    int tsParagraphsType = 0;
    QString tsParagraphsStart;
    QString tsParagraphsStop;
    int tsSentencesType = 0;
    QString tsSentencesStart;
    QString tsSentencesStop;
    QString tsSentencesDelimiters;
    bool tsSentencesAbbrevDetect = false;
    bool tsSentencesIncQuotes = false;
    QStringList tsSentencesExceptions;
    bool tsSentencesCapital = false;
    QString wcStar;
    QString wcQuestion;
    QString wcPercent;
    bool soWords = false;
    QString sdAmpersant;
    QString sdAt;
    int sdAtMinWords = 0;
    int sdAtMaxWords = 0;
    bool soSkipTags = false;
    bool soForwardBinsPreffered = false;
    bool maSaveWorkspaceOnExit = false;
    int SentType = 0;
    int SentPercentBins = 0;
    QString SentPositions;
    int ParaType = 0;
    int ParaPercentBins = 0;
    QString ParaPositions;
    int SectType = 0;
    int SectPercentBins = 0;
    QString SectPositions;
    int TextType = 0;
    int TextPercentBins = 0;
    QString TextPositions;
    int ExclSentLessThan = 0;
    int ExclParaLessThan = 0;
    QStringList swPatternHistory;
    int swDistrOver = 0;
    int swSyntax = 0;
    int swArea = 0;
    QString stWordPhrase;
    QString stRegEx;
    QString stWordTag;
    bool srSent = false;
    bool srPara = false;
    bool srSect = false;
    bool srText = false;
    QString WrdDelims;
    bool soCaseSensitive = false;
    QChar xmlPOSDelimiter;
    QString xmlPOSStartTAG;
    QString xmlPOSStopTag;
    bool xmlPOSBeforeWord = false;
    bool xmlPOSInsideWord = false;
    QString xmlWordDelims;
    TXMLNodeTemplate xmlSectionTempl;
    TXMLNodeTemplate xmlParagraphTempl;
    TXMLNodeTemplate xmlSentenceTempl;
    TXMLNodeTemplate xmlWordTempl;
    bool xmlOwnTagSentence = false;
    bool xmlOwnTagWord = false;
    QString xmlWordTagWordAttribName;
    QString xmlWordTagPOSAttribName;
    TXMLSectionNameDetectionType xmlSectionNameDetectionType = xsndtNoDetection;
    QString xmlSectionDetectionAttrName;
    bool SeparateBinSetsForEachText = false;
    bool SeparateBinSetsForEachSection = false;
    bool NoBndrsCross = false;
    // Token-per-line corpus files: the column (from 1) that holds a token's part of
    // speech in vertical (.vrt) and CoNLL-U (.conllu) files.
    int psVrtPOSColumn = 0;
    int psConlluPOSColumn = 0;
    // The index cache (core/indexing/index_cache.h): whether the indexes of corpus
    // files are kept there and taken from there, and the megabytes (2^20 bytes) it may
    // take, 0 for the default (10 % of the free space, at most 20 GB).
    bool maUseIndexCache = false;
    int maIndexCacheLimitMB = 0;
};

// The defaults of psVrtPOSColumn (word, part of speech, lemma) and psConlluPOSColumn
// (ID, FORM, LEMMA, UPOS).
constexpr int kVrtPOSColumnDefault = 2;
constexpr int kConlluPOSColumnDefault = 4;

// The program's one settings object. Created before any window; tests reset it with
// SetDefaults().
TAppSettings &appSettings();
