// TAppSettings as XML: the element tree of the settings file, also embedded in
// workspaces and job files. Every setting is a child of Settings named after the field,
// with its value in the attribute Value, in exactly the order of the tables below
// (files written earlier are read by name, but tools compare them byte for byte):
//
//   head fields, TagStartArray (Item0..Item3), body fields, WrdDelims,
//   soCaseSensitive, NoBndrsCross, SentencesExceptions (Item0..), PatternHistory
//   (Item0..), the XML-settings group, the search-settings group, the part-of-speech
//   columns of token-per-line files, the index cache's switch and limit.
//
// Reading ensures each element, so a missing one is added to the document and its
// field gets the empty text, false or 0 (not its default). The exceptions are the
// guarded settings and the four distribution choices srSent..srText, see below.
#include "core/settings/app_settings.h"

#include "core/common/errors.h"
#include "core/settings/xml_document.h"

#include <span>
#include <type_traits>
#include <variant>

namespace {

using Settings = TAppSettings;
using FieldMember = std::variant<QString Settings::*, bool Settings::*, int Settings::*>;

// A setting stored as <name Value="..."/>, written and read by the type of its field.
struct Field {
    const char *name;
    FieldMember member;
};

const Field HeadFields[] = {
    {"TagStart", &Settings::TagStart},
    {"TagStop", &Settings::TagStop},
    {"psEmbeddedInWord", &Settings::psEmbeddedInWord},
    {"psOutsideOfWord", &Settings::psOutsideOfWord},
    {"psDelimeter", &Settings::psDelimeter},
    {"psTagStop", &Settings::psTagStop},
    {"psBeforeWord", &Settings::psBeforeWord},
};

const Field BodyFields[] = {
    {"tsHeaderStartTag", &Settings::tsHeaderStartTag},
    {"tsHeaderStopTag", &Settings::tsHeaderStopTag},
    {"tsBodyStartTag", &Settings::tsBodyStartTag},
    {"tsBodyStopTag", &Settings::tsBodyStopTag},
    {"tsSectionsType", &Settings::tsSectionsType},
    {"tsSectionsStart", &Settings::tsSectionsStart},
    {"tsSectionsStop", &Settings::tsSectionsStop},
    {"tsParagraphsType", &Settings::tsParagraphsType},
    {"tsParagraphsStart", &Settings::tsParagraphsStart},
    {"tsParagraphsStop", &Settings::tsParagraphsStop},
    {"tsSentencesType", &Settings::tsSentencesType},
    {"tsSentencesStart", &Settings::tsSentencesStart},
    {"tsSentencesStop", &Settings::tsSentencesStop},
    {"tsSentencesDelimiters", &Settings::tsSentencesDelimiters},
    {"tsSentencesAbbrevDetect", &Settings::tsSentencesAbbrevDetect},
    {"tsSentencesIncQuotes", &Settings::tsSentencesIncQuotes},
    {"tsSentencesCapital", &Settings::tsSentencesCapital},
    {"maSaveWorkspaceOnExit", &Settings::maSaveWorkspaceOnExit},
    {"wcStar", &Settings::wcStar},
    {"wcQuestion", &Settings::wcQuestion},
    {"wcPercent", &Settings::wcPercent},
    {"soWords", &Settings::soWords},
    {"sdAmpersant", &Settings::sdAmpersant},
    {"sdAt", &Settings::sdAt},
    {"sdAtMinWords", &Settings::sdAtMinWords},
    {"sdAtMaxWords", &Settings::sdAtMaxWords},
    {"soSkipTags", &Settings::soSkipTags},
    {"soForwardBinsPreffered", &Settings::soForwardBinsPreffered},
    {"SentType", &Settings::SentType},
    {"SentPercentBins", &Settings::SentPercentBins},
    {"SentPositions", &Settings::SentPositions},
    {"ParaType", &Settings::ParaType},
    {"ParaPercentBins", &Settings::ParaPercentBins},
    {"ParaPositions", &Settings::ParaPositions},
    {"SectType", &Settings::SectType},
    {"SectPercentBins", &Settings::SectPercentBins},
    {"SectPositions", &Settings::SectPositions},
    {"TextType", &Settings::TextType},
    {"TextPercentBins", &Settings::TextPercentBins},
    {"TextPositions", &Settings::TextPositions},
    {"ExclSentLessThan", &Settings::ExclSentLessThan},
    {"ExclParaLessThan", &Settings::ExclParaLessThan},
    {"swDistrOver", &Settings::swDistrOver},
};

// Written like the others; read by FromXml's own rules.
const Field GuardedFields[] = {
    {"WrdDelims", &Settings::WrdDelims},
    {"soCaseSensitive", &Settings::soCaseSensitive},
    {"NoBndrsCross", &Settings::NoBndrsCross},
};

// The XML-settings group between xmlPOSDelimiter and xmlSectionNameDetectionType.
const Field XmlGroupFields[] = {
    {"xmlPOSStartTAG", &Settings::xmlPOSStartTAG},
    {"xmlPOSStopTag", &Settings::xmlPOSStopTag},
    {"xmlWordDelims", &Settings::xmlWordDelims},
    {"xmlWordTagWordAttribName", &Settings::xmlWordTagWordAttribName},
    {"xmlWordTagPOSAttribName", &Settings::xmlWordTagPOSAttribName},
    {"xmlPOSBeforeWord", &Settings::xmlPOSBeforeWord},
    {"xmlPOSInsideWord", &Settings::xmlPOSInsideWord},
    {"xmlOwnTagSentence", &Settings::xmlOwnTagSentence},
    {"xmlOwnTagWord", &Settings::xmlOwnTagWord},
};

const struct {
    const char *name;
    TXMLNodeTemplate Settings::*member;
} XmlGroupTemplates[] = {
    {"xmlSectionTempl", &Settings::xmlSectionTempl},
    {"xmlParagraphTempl", &Settings::xmlParagraphTempl},
    {"xmlSentenceTempl", &Settings::xmlSentenceTempl},
    {"xmlWordTempl", &Settings::xmlWordTempl},
};

const Field SearchGroupHead[] = {
    {"swSyntax", &Settings::swSyntax},
    {"swArea", &Settings::swArea},
    {"stWordPhrase", &Settings::stWordPhrase},
    {"stRegEx", &Settings::stRegEx},
    {"stWordTag", &Settings::stWordTag},
};

// Which distributions to compute: read all or nothing (see SearchSettingsFromXML).
const Field SearchGroupRanges[] = {
    {"srSent", &Settings::srSent},
    {"srPara", &Settings::srPara},
    {"srSect", &Settings::srSect},
    {"srText", &Settings::srText},
};

const Field SearchGroupTail[] = {
    {"SeparateBinSetsForEachText", &Settings::SeparateBinSetsForEachText},
    {"SeparateBinSetsForEachSection", &Settings::SeparateBinSetsForEachSection},
};

// The part-of-speech columns of token-per-line files, after the search-settings group.
// Read guarded: a file older than them, or a value that is no column, gives the default.
const struct {
    const char *name;
    int Settings::*member;
    int fallback;
} TokenColumnFields[] = {
    {"psVrtPOSColumn", &Settings::psVrtPOSColumn, kVrtPOSColumnDefault},
    {"psConlluPOSColumn", &Settings::psConlluPOSColumn, kConlluPOSColumnDefault},
};

// What an old settings file without WrdDelims meant: the default list without - _ = +.
const QString WordDelimitersBeforeTheyWereStored = QStringLiteral(",. ;/\\:'\"`~()[]{}");

const QString ValueAttribute = QStringLiteral("Value");

QString itemName(qsizetype index)
{
    return QStringLiteral("Item%1").arg(index);
}

void writeFields(const Settings &settings, XmlElement &parent, std::span<const Field> fields)
{
    for (const Field &field : fields) {
        XmlElement &element = parent.appendChild(QLatin1String(field.name));
        std::visit(
            [&](auto member) {
                const auto &value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>)
                    element.setAttribute(ValueAttribute, value);
                else if constexpr (std::is_same_v<Value, bool>)
                    element.setBool(ValueAttribute, value);
                else
                    element.setInt(ValueAttribute, value);
            },
            field.member);
    }
}

// Ensures each element and reads it in order; a ConversionError leaves the fields
// before it read and the ones after it unchanged.
void readFields(Settings &settings, XmlElement &parent, std::span<const Field> fields)
{
    for (const Field &field : fields) {
        const XmlElement &element = parent.ensureChild(QLatin1String(field.name));
        std::visit(
            [&](auto member) {
                auto &value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>)
                    value = element.readText(ValueAttribute);
                else if constexpr (std::is_same_v<Value, bool>)
                    value = element.readBool(ValueAttribute);
                else
                    value = element.readInt32(ValueAttribute);
            },
            field.member);
    }
}

// A list element: one child Item0, Item1, ... per entry, each with Value.
template <typename Texts>
void writeList(XmlElement &parent, const QString &name, const Texts &texts)
{
    XmlElement &list = parent.appendChild(name);
    qsizetype index = 0;
    for (const QString &text : texts)
        list.appendChild(itemName(index++)).setAttribute(ValueAttribute, text);
}

// Every child counts, whatever its name, in document order.
QStringList readList(const XmlElement &list)
{
    QStringList texts;
    for (const auto &item : list.children())
        texts.append(item->readText(ValueAttribute));
    return texts;
}

// The Boolean of an element, or `fallback` when its text is no Boolean.
bool readBoolOr(const XmlElement &element, bool fallback)
{
    try {
        return element.readBool(ValueAttribute);
    } catch (const ConversionError &) {
        return fallback;
    }
}

// A whole number of at least `least` of a guarded element, or `fallback`.
int readNumberOr(const XmlElement *element, int least, int fallback)
{
    if (!element)
        return fallback;
    try {
        const int number = element->readInt32(ValueAttribute);
        return number >= least ? number : fallback;
    } catch (const ConversionError &) {
        return fallback;
    }
}

} // namespace

void TAppSettings::ToXml(XmlDocument &document) const
{
    XmlElement &settings = document.ensureTop(QStringLiteral("Settings"));
    settings.removeChildren();
    writeFields(*this, settings, HeadFields);
    writeList(settings, QStringLiteral("TagStartArray"), psTagsStart);
    writeFields(*this, settings, BodyFields);
    writeFields(*this, settings, GuardedFields);
    writeList(settings, QStringLiteral("SentencesExceptions"), tsSentencesExceptions);
    writeList(settings, QStringLiteral("PatternHistory"), swPatternHistory);
    XMLSettingsToXML(settings);
    SearchSettingsToXML(settings);
    for (const auto &field : TokenColumnFields)
        settings.appendChild(QLatin1String(field.name)).setInt(ValueAttribute, this->*field.member);
    settings.appendChild(QStringLiteral("maUseIndexCache")).setBool(ValueAttribute, maUseIndexCache);
    settings.appendChild(QStringLiteral("maIndexCacheLimitMB")).setInt(ValueAttribute, maIndexCacheLimitMB);
}

void TAppSettings::FromXml(XmlDocument &document)
{
    XmlElement &settings = document.ensureTop(QStringLiteral("Settings"));
    readFields(*this, settings, HeadFields);
    XmlElement &tagStarts = settings.ensureChild(QStringLiteral("TagStartArray"));
    for (size_t i = 0; i < psTagsStart.size(); ++i)
        psTagsStart[i] = tagStarts.ensureChild(itemName(qsizetype(i))).readText(ValueAttribute);
    readFields(*this, settings, BodyFields);

    // Guarded: settings files older than these elements must not stop the program.
    const XmlElement *wordDelimiters = settings.findChild(QStringLiteral("WrdDelims"));
    WrdDelims = wordDelimiters ? wordDelimiters->readText(ValueAttribute) : WordDelimitersBeforeTheyWereStored;
    soCaseSensitive = readBoolOr(settings.ensureChild(QStringLiteral("soCaseSensitive")), false);
    const XmlElement *noCrossing = settings.findChild(QStringLiteral("NoBndrsCross"));
    NoBndrsCross = noCrossing ? readBoolOr(*noCrossing, true) : true;

    tsSentencesExceptions = readList(settings.ensureChild(QStringLiteral("SentencesExceptions")));
    swPatternHistory = readList(settings.ensureChild(QStringLiteral("PatternHistory")));
    XMLSettingsFromXML(settings);
    SearchSettingsFromXML(settings);
    for (const auto &field : TokenColumnFields)
        this->*field.member = readNumberOr(settings.findChild(QLatin1String(field.name)), 1, field.fallback);
    // Guarded too: older files keep indexes in the cache, with the default limit.
    const XmlElement *useCache = settings.findChild(QStringLiteral("maUseIndexCache"));
    maUseIndexCache = useCache ? readBoolOr(*useCache, true) : true;
    maIndexCacheLimitMB = readNumberOr(settings.findChild(QStringLiteral("maIndexCacheLimitMB")), 0, 0);
}

void TAppSettings::XMLSettingsToXML(XmlElement &element) const
{
    // A null character has no place in a file; written empty, it reads back as '_'.
    element.appendChild(QStringLiteral("xmlPOSDelimiter"))
        .setAttribute(ValueAttribute, xmlPOSDelimiter.isNull() ? QString() : QString(xmlPOSDelimiter));
    writeFields(*this, element, XmlGroupFields);
    element.appendChild(QStringLiteral("xmlSectionNameDetectionType"))
        .setInt(ValueAttribute, xmlSectionNameDetectionType);
    element.appendChild(QStringLiteral("xmlSectionDetectionAttrName"))
        .setAttribute(ValueAttribute, xmlSectionDetectionAttrName);
    for (const auto &templ : XmlGroupTemplates)
        (this->*templ.member).ToXML(element.appendChild(QLatin1String(templ.name)));
}

void TAppSettings::XMLSettingsFromXML(XmlElement &element)
{
    const QString delimiter = element.ensureChild(QStringLiteral("xmlPOSDelimiter")).readText(ValueAttribute);
    xmlPOSDelimiter = delimiter.isEmpty() ? QLatin1Char('_') : delimiter.front();
    readFields(*this, element, XmlGroupFields);
    // Only the four values of the enumeration: any other number is as unreadable as a word.
    const XmlElement &detection = element.ensureChild(QStringLiteral("xmlSectionNameDetectionType"));
    xmlSectionNameDetectionType = TXMLSectionNameDetectionType(
        detection.readInt32(ValueAttribute, xsndtNoDetection, xsndtNoDetection, xsndtCusAttrName));
    xmlSectionDetectionAttrName
        = element.ensureChild(QStringLiteral("xmlSectionDetectionAttrName")).readText(ValueAttribute);
    for (const auto &templ : XmlGroupTemplates)
        (this->*templ.member).FromXML(element.ensureChild(QLatin1String(templ.name)));
}

void TAppSettings::SearchSettingsToXML(XmlElement &element) const
{
    writeFields(*this, element, SearchGroupHead);
    writeFields(*this, element, SearchGroupRanges);
    writeFields(*this, element, SearchGroupTail);
}

void TAppSettings::SearchSettingsFromXML(XmlElement &element)
{
    readFields(*this, element, SearchGroupHead);
    readFields(*this, element, SearchGroupTail);

    // All four or none: a file that lacks one of them, or holds a word that is no
    // Boolean, computes every distribution, even those it stored as off.
    std::array<bool, std::size(SearchGroupRanges)> ranges {};
    bool complete = true;
    for (size_t i = 0; i < ranges.size() && complete; ++i) {
        const XmlElement *range = element.findChild(QLatin1String(SearchGroupRanges[i].name));
        try {
            complete = range != nullptr;
            if (complete)
                ranges[i] = range->readBool(ValueAttribute);
        } catch (const ConversionError &) {
            complete = false;
        }
    }
    srSent = !complete || ranges[0];
    srPara = !complete || ranges[1];
    srSect = !complete || ranges[2];
    srText = !complete || ranges[3];
}
