/*
 * Holds the single settings object, its default values and the choice of the active pattern. The
 * object starts with its fields empty, false or 0, so SetDefaults or a load has to run before the
 * wildcards, delimiters and syntax mean anything. Callers share one reference, so a change is seen
 * by the next reader.
 */
#include "core/settings/app_settings.h"

namespace {

// Word delimiters of plain-text and XML corpora, in this order: , . space ; / \ : ' " ` ~ - _ = + ( ) [ ] { }
const QString DefaultWordDelimiters = QStringLiteral(",. ;/\\:'\"`~-_=+()[]{}");
const QString DefaultPositions = QStringLiteral("1 2 Other 1# #");

} // namespace

// The object is built on the first call, once even if threads race for it. That protects the
// construction only: reads and writes of the fields are not synchronised.
TAppSettings &appSettings()
{
    static TAppSettings settings;
    return settings;
}

// Assigns field by field instead of replacing the object, so a field not named here survives a
// reset. A new setting needs its own line here to be reset.
void TAppSettings::SetDefaults()
{
    TagStart = QStringLiteral("<");
    TagStop = QStringLiteral(">");
    psEmbeddedInWord = false;
    psOutsideOfWord = true;
    psDelimeter = QStringLiteral(" ");
    // Assigns all four elements, so start tags set earlier in the last three are emptied too.
    psTagsStart = {QStringLiteral("<w"), QString(), QString(), QString()};
    psTagStop = QStringLiteral(">");
    psBeforeWord = false;
    tsHeaderStartTag = QStringLiteral("<Header>");
    tsHeaderStopTag = QStringLiteral("</Header>");
    tsBodyStartTag = QStringLiteral("<Body>");
    tsBodyStopTag = QStringLiteral("</Body>");
    tsSectionsType = 1;
    tsSectionsStart = QStringLiteral("<Sec>");
    // tsSectionsStop keeps its value: the defaults never assign it.
    tsParagraphsType = 3;
    tsParagraphsStart.clear();
    tsParagraphsStop.clear();
    tsSentencesType = 1;
    tsSentencesStart.clear();
    tsSentencesStop.clear();
    tsSentencesDelimiters = QStringLiteral(".?!");
    tsSentencesAbbrevDetect = true;
    tsSentencesIncQuotes = true;
    tsSentencesExceptions.clear();
    tsSentencesCapital = false;
    wcStar = QStringLiteral("*");
    wcQuestion = QStringLiteral("?");
    wcPercent = QStringLiteral("%");
    // With swSyntax 3 below, a pattern is split at spaces and a term's part of speech is checked
    // as well.
    soWords = true;
    sdAmpersant = QStringLiteral("&");
    sdAt = QStringLiteral("@");
    // By default "a @ b" finds a and b with one or two words between them, but not side by side.
    sdAtMinWords = 1;
    sdAtMaxWords = 2;
    soSkipTags = true;
    soForwardBinsPreffered = true;
    maSaveWorkspaceOnExit = false;
    SentType = ParaType = SectType = TextType = 1;
    SentPercentBins = ParaPercentBins = SectPercentBins = TextPercentBins = 3;
    SentPositions = ParaPositions = SectPositions = TextPositions = DefaultPositions;
    ExclSentLessThan = 0;
    ExclParaLessThan = 0;
    // A reset also discards what the user has entered: this history and the three pattern texts
    // below.
    swPatternHistory.clear();
    swDistrOver = 1;
    swSyntax = 3;
    swArea = 1;
    stWordPhrase.clear();
    stRegEx.clear();
    stWordTag.clear();
    srSent = srPara = srSect = srText = true;
    // Starts equal to xmlWordDelims, but the two are separate fields and can be changed
    // independently.
    WrdDelims = DefaultWordDelimiters;
    soCaseSensitive = false;
    xmlPOSDelimiter = QLatin1Char('_');
    xmlPOSStartTAG = QStringLiteral("!w ");
    xmlPOSStopTag = QStringLiteral("w!");
    xmlPOSBeforeWord = false;
    xmlPOSInsideWord = true;
    xmlWordDelims = DefaultWordDelimiters;
    // Only the element names: AttrName and AttrValue keep their values.
    xmlSectionTempl.NodeName = QStringLiteral("Section");
    xmlParagraphTempl.NodeName = QStringLiteral("Paragraph");
    xmlSentenceTempl.NodeName = QStringLiteral("Sentence");
    xmlWordTempl.NodeName = QStringLiteral("word");
    xmlOwnTagSentence = true;
    xmlOwnTagWord = true;
    xmlWordTagWordAttribName = QStringLiteral("word");
    xmlWordTagPOSAttribName = QStringLiteral("pos");
    xmlSectionNameDetectionType = xsndtNodeName;
    xmlSectionDetectionAttrName.clear();
    SeparateBinSetsForEachText = false;
    SeparateBinSetsForEachSection = false;
    NoBndrsCross = true;
    psVrtPOSColumn = kVrtPOSColumnDefault;
    psConlluPOSColumn = kConlluPOSColumnDefault;
    maUseIndexCache = true;
    maIndexCacheLimitMB = 0;
}

// Returns a copy, so later edits of the settings do not reach it. Any other syntax number, such as
// the 0 of a fresh object, gives an empty pattern.
QString TAppSettings::CurrentPattern() const
{
    switch (swSyntax) {
    case 1: return stWordPhrase;
    case 2: return stRegEx;
    case 3: return stWordTag;
    default: return QString();
    }
}
