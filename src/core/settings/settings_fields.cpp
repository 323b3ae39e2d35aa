/*
 * Builds a single table that turns members of the settings object into text and back. Small
 * helpers wrap a pointer to member in a field with a getter and a setter, makeFields puts the
 * fields in order, and SettingFields builds the table once, on first use. FindSettingField indexes
 * that same table by name through pointers into it, so its entries must stay where they are.
 * Setters convert or check the text before they assign, so a refused value raises ConversionError
 * and leaves the settings object as it was.
 */
#include "core/settings/settings_fields.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <QHash>

#include <limits>

namespace {

using S = TAppSettings;
using Codes = std::vector<std::pair<int, QString>>;

// Returns the error instead of throwing it, so that the throw stands in the caller and visibly
// ends that path; booleanValue needs no return after its last line for this reason. For SentType
// and the text 3 the message reads: SentType takes 1 or 2, not "3".
ConversionError refused(const QString &name, const QString &takes, const QString &value)
{
    // All three texts go into one arg() call, which fills the markers in a single pass. In chained
    // calls, a marker such as %2 inside a text already inserted would be filled by the next call.
    return ConversionError(QStringLiteral("%1 takes %2, not \"%3\"").arg(name, takes, value));
}

// Tries the number first, then the two words. Any number but zero counts as true, so 1, 2 and -1
// all set the field, and the getter then shows 1 for each of them.
bool booleanValue(const QString &name, const QString &value)
{
    if (const std::optional<qint64> number = parseDecimalInteger(value))
        return *number != 0;
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw refused(name, QStringLiteral("0 or 1 (or true or false)"), value);
}

// "0, 1, 2 or 3"
QString codeList(const Codes &codes)
{
    QStringList numbers;
    for (const auto &code : codes)
        numbers.append(QString::number(code.first));
    // takeLast() needs at least one entry, so callers must test for an empty code list before they
    // come here. From 0, 1, 2, 3 it takes off 3 and leaves 0, 1, 2 to be joined by commas.
    const QString last = numbers.takeLast();
    // With a single code nothing is left to join, and the code is returned alone, without a
    // leading "or".
    return numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// An empty `codes` admits any int; otherwise the number must equal one of the codes. With the
// codes 1 and 2, the text 2 gives 2, while 3 passes the range test and is refused after the loop.
int integerValue(const QString &name, const Codes &codes, const QString &value)
{
    const std::optional<qint64> number = parseDecimalInteger(value);
    // The parsed number has 64 bits, so it is held against the range of int before the casts
    // below; 2147483648 is one too many and would change its value in the cast. `number` is tested
    // first because an empty optional must not be dereferenced.
    const bool fits = number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    if (!fits)
        throw refused(name, codes.empty() ? QStringLiteral("a whole number") : codeList(codes), value);
    // Codes are compared one by one, not as a range, so a list may start at 1 or have gaps.
    for (const auto &code : codes)
        if (code.first == *number)
            return int(*number);
    if (!codes.empty())
        throw refused(name, codeList(codes), value);
    // Reached only when the field has no codes, since the lines above have returned or thrown for
    // the others.
    return int(*number);
}

// Entries of a list are separated by commas; an empty value is the empty list.
QStringList listValue(const QString &value)
{
    // Splitting an empty string would give a list with one empty entry, hence the separate case.
    // Empty parts inside a value are kept: "a,,b" gives three entries, the middle one empty.
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
}

// The member pointer is captured by value, so getter and setter work on whichever settings object
// they are handed and keep no reference to one. Text is stored unchecked, the empty string
// included, so this setter never refuses a value.
TSettingField text(const QString &name, QString S::*member, const QString &meaning)
{
    return {name, TSettingKind::Text, meaning, {},
            [member](const S &s) { return s.*member; }, [member](S &s, const QString &v) { s.*member = v; }};
}

TSettingField boolean(const char *name, bool S::*member, const char *meaning)
{
    // The setter needs the name for its error message long after this call has ended, so it
    // captures this QString by value.
    const QString fieldName = QLatin1String(name);
    return {fieldName, TSettingKind::Boolean, QLatin1String(meaning), {},
            [member](const S &s) { return QString::number(int(s.*member)); },
            [member, fieldName](S &s, const QString &v) { s.*member = booleanValue(fieldName, v); }};
}

// The codes are stored twice: in the field, where Description() reads them, and in the setter,
// which checks against its own copy. Both come from the same argument and so agree; altering the
// field's codes afterwards would not alter what the setter accepts.
TSettingField integer(const QString &fieldName, int S::*member, const QString &meaning, Codes codes = {})
{
    return {fieldName, TSettingKind::Integer, meaning, codes,
            [member](const S &s) { return QString::number(s.*member); },
            [member, fieldName, codes](S &s, const QString &v) { s.*member = integerValue(fieldName, codes, v); }};
}

// The getter joins with the same comma at which listValue splits, so the two must change together.
// An entry therefore cannot itself contain a comma and survive the way out and back.
TSettingField list(const char *name, QStringList S::*member, const char *meaning)
{
    return {QLatin1String(name), TSettingKind::List, QLatin1String(meaning), {},
            [member](const S &s) { return (s.*member).join(QLatin1Char(',')); },
            [member](S &s, const QString &v) { s.*member = listValue(v); }};
}

// Captures the index, since a member pointer cannot name an element of psTagsStart. The index is
// not checked here: it must lie inside that container, and makeFields passes 0 to 3.
TSettingField tagStart(int index)
{
    return {QStringLiteral("TagStartArray.Item%1").arg(index), TSettingKind::Text,
            index == 0 ? QStringLiteral("opening text of a part-of-speech tag outside the word")
                       : QStringLiteral("another opening text of such a tag"),
            {},
            [index](const S &s) { return s.psTagsStart[size_t(index)]; },
            [index](S &s, const QString &v) { s.psTagsStart[size_t(index)] = v; }};
}

// The three fields of an element template.
void addTemplate(std::vector<TSettingField> &fields, const char *name, TXMLNodeTemplate S::*member,
                 const char *unit)
{
    // Each row ties the suffix used in the field name to the template member that holds the value.
    // For xmlWordTempl the rows give xmlWordTempl.VNodeName, xmlWordTempl.VAttrName and
    // xmlWordTempl.VAttrValue, in this order.
    const struct {
        const char *attribute;
        QString TXMLNodeTemplate::*part;
        const char *meaning;
    } parts[] = {
        {"VNodeName", &TXMLNodeTemplate::NodeName, "name of the XML element that marks a %1"},
        {"VAttrName", &TXMLNodeTemplate::AttrName, "attribute that the element of a %1 must have (empty: any)"},
        {"VAttrValue", &TXMLNodeTemplate::AttrValue, "value that attribute of a %1 must have"},
    };
    for (const auto &p : parts) {
        // A copy for the lambdas to capture: `parts` is local, and a reference into it would
        // dangle once this function returns.
        auto part = p.part;
        fields.push_back({QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(p.attribute)),
                          TSettingKind::Text, QString::fromLatin1(p.meaning).arg(QLatin1String(unit)), {},
                          [member, part](const S &s) { return s.*member.*part; },
                          [member, part](S &s, const QString &v) { s.*member.*part = v; }});
    }
}

// Shared by the four distributions. It is initialised at program start, so the table must not be
// first requested from a static initialiser in another source file, which might run before this
// one and copy an empty list.
const Codes DistributionTypes{{1, QStringLiteral("percentage division")}, {2, QStringLiteral("positions")}};

// The bins of one distribution: its type, number of percentage bins and position list.
void addDistribution(std::vector<TSettingField> &fields, const char *prefix, int S::*type, int S::*bins,
                     QString S::*positions, const char *unit)
{
    // The prefix must match the names in the settings file, because the three field names are made
    // from it: "Sent" gives SentType, SentPercentBins and SentPositions.
    const QString p = QLatin1String(prefix);
    const QString u = QLatin1String(unit);
    fields.push_back(integer(p + QStringLiteral("Type"), type,
                             QStringLiteral("bins of the distribution over the %1").arg(u), DistributionTypes));
    fields.push_back(integer(p + QStringLiteral("PercentBins"), bins,
                             QStringLiteral("number of percentage bins for the %1, from 1 to 100 (type 1)").arg(u)));
    fields.push_back(text(p + QStringLiteral("Positions"), positions,
                          QStringLiteral("positions for the %1 (type 2): numbers from the beginning, n# from the end, "
                                         "# the last, Other the rest, separated by spaces")
                              .arg(u)));
}

// The order of the calls is the order of the table. The elements move when the vector grows, so a
// setter must not hold a pointer or reference to its field; those that need the name or the codes
// carry copies.
std::vector<TSettingField> makeFields()
{
    std::vector<TSettingField> f;
    f.push_back(text("TagStart", &S::TagStart, "opening character(s) of a markup tag in plain-text corpus files"));
    f.push_back(text("TagStop", &S::TagStop, "closing character(s) of a markup tag"));
    f.push_back(boolean("psEmbeddedInWord", &S::psEmbeddedInWord,
                        "the part-of-speech tag is in the word, after psDelimeter (word/TAG); setting it unsets "
                        "psOutsideOfWord"));
    f.push_back(boolean("psOutsideOfWord", &S::psOutsideOfWord,
                        "the part-of-speech tag stands outside the word as a tag; setting it unsets psEmbeddedInWord"));
    f.push_back(text("psDelimeter", &S::psDelimeter, "delimiter between a word and its embedded part-of-speech tag"));
    f.push_back(text("psTagStop", &S::psTagStop, "closing text of a part-of-speech tag outside the word"));
    f.push_back(boolean("psBeforeWord", &S::psBeforeWord, "the part-of-speech tag outside the word precedes it"));
    for (int i = 0; i < 4; ++i)
        f.push_back(tagStart(i));
    f.push_back(text("tsHeaderStartTag", &S::tsHeaderStartTag, "start marker of a text's header"));
    f.push_back(text("tsHeaderStopTag", &S::tsHeaderStopTag, "stop marker of a text's header"));
    f.push_back(text("tsBodyStartTag", &S::tsBodyStartTag, "start marker of a text's body"));
    f.push_back(text("tsBodyStopTag", &S::tsBodyStopTag, "stop marker of a text's body"));
    // The list serves both the description and the check in the setter, so a further mode has to
    // be entered here or its number is refused.
    f.push_back(integer("tsSectionsType", &S::tsSectionsType, "how sections are found in plain text",
                        {{0, QStringLiteral("start and stop markers")},
                         {1, QStringLiteral("a pattern")},
                         {2, QStringLiteral("a regular expression")}}));
    f.push_back(text("tsSectionsStart", &S::tsSectionsStart,
                     "start marker (type 0), pattern (type 1) or regular expression (type 2) of a section"));
    f.push_back(text("tsSectionsStop", &S::tsSectionsStop, "stop marker of a section (type 0)"));
    f.push_back(integer("tsParagraphsType", &S::tsParagraphsType, "how paragraphs are found in plain text",
                        {{0, QStringLiteral("start and stop markers")},
                         {1, QStringLiteral("each new line")},
                         {2, QStringLiteral("two new lines")},
                         {3, QStringLiteral("an indented line")}}));
    f.push_back(text("tsParagraphsStart", &S::tsParagraphsStart, "start marker of a paragraph (type 0)"));
    f.push_back(text("tsParagraphsStop", &S::tsParagraphsStop, "stop marker of a paragraph (type 0)"));
    f.push_back(integer("tsSentencesType", &S::tsSentencesType, "how sentences are found in plain text",
                        {{0, QStringLiteral("start and stop markers")}, {1, QStringLiteral("automatic recognition")}}));
    f.push_back(text("tsSentencesStart", &S::tsSentencesStart, "start marker of a sentence (type 0)"));
    f.push_back(text("tsSentencesStop", &S::tsSentencesStop, "stop marker of a sentence (type 0)"));
    f.push_back(text("tsSentencesDelimiters", &S::tsSentencesDelimiters, "characters that end a sentence (type 1)"));
    f.push_back(boolean("tsSentencesAbbrevDetect", &S::tsSentencesAbbrevDetect,
                        "smart detection of abbreviations in automatic sentence recognition"));
    f.push_back(boolean("tsSentencesIncQuotes", &S::tsSentencesIncQuotes,
                        "a sentence takes the quotes that follow its delimiter"));
    f.push_back(boolean("tsSentencesCapital", &S::tsSentencesCapital,
                        "a new sentence must begin with a capital letter"));
    f.push_back(boolean("maSaveWorkspaceOnExit", &S::maSaveWorkspaceOnExit,
                        "the desktop program saves the workspace when it ends"));
    f.push_back(text("wcStar", &S::wcStar, "wildcard for 0 or more characters"));
    f.push_back(text("wcQuestion", &S::wcQuestion, "wildcard for exactly 1 character"));
    f.push_back(text("wcPercent", &S::wcPercent, "wildcard for 0 or 1 character"));
    f.push_back(boolean("soWords", &S::soWords, "counting is by words (1) or by characters (0)"));
    f.push_back(text("sdAmpersant", &S::sdAmpersant, "delimiter of word and part of speech in a word/tag pattern"));
    f.push_back(text("sdAt", &S::sdAt, "pattern marker for a variable number of words in between"));
    f.push_back(integer("sdAtMinWords", &S::sdAtMinWords, "least number of words that sdAt stands for, 0 or more"));
    f.push_back(integer("sdAtMaxWords", &S::sdAtMaxWords, "most number of words that sdAt stands for, 0 or more"));
    f.push_back(boolean("soSkipTags", &S::soSkipTags, "markup tags in plain-text corpus files are skipped"));
    f.push_back(boolean("soForwardBinsPreffered", &S::soForwardBinsPreffered,
                        "a match that fits a position from the beginning and one from the end goes to the one "
                        "from the beginning"));
    // Each call appends three fields, so these four lines put twelve into the table.
    addDistribution(f, "Sent", &S::SentType, &S::SentPercentBins, &S::SentPositions, "sentence");
    addDistribution(f, "Para", &S::ParaType, &S::ParaPercentBins, &S::ParaPositions, "paragraph");
    addDistribution(f, "Sect", &S::SectType, &S::SectPercentBins, &S::SectPositions, "section");
    addDistribution(f, "Text", &S::TextType, &S::TextPercentBins, &S::TextPositions, "text");
    f.push_back(integer("ExclSentLessThan", &S::ExclSentLessThan,
                        "sentences with fewer words are left out of the search, 0 or more (0: none)"));
    f.push_back(integer("ExclParaLessThan", &S::ExclParaLessThan,
                        "paragraphs with fewer sentences are left out of the search, 0 or more (0: none)"));
    f.push_back(integer("swDistrOver", &S::swDistrOver, "kept with the settings; nothing reads it"));
    f.push_back(text("WrdDelims", &S::WrdDelims, "characters that separate words in plain-text corpus files"));
    f.push_back(boolean("soCaseSensitive", &S::soCaseSensitive, "the search is case sensitive"));
    f.push_back(boolean("NoBndrsCross", &S::NoBndrsCross,
                        "a match never crosses a sentence, paragraph or section boundary"));
    // The name in the table is not always that of the member: SentencesExceptions stands for
    // tsSentencesExceptions, and PatternHistory below for swPatternHistory. Lookups go by the
    // table's name.
    f.push_back(list("SentencesExceptions", &S::tsSentencesExceptions,
                     "words after which a sentence delimiter does not end the sentence"));
    f.push_back(list("PatternHistory", &S::swPatternHistory, "recent search patterns, most recent first"));
    // Written out in full because the member is a single QChar, which no helper covers. A null
    // character is shown as the empty string, not as a string holding U+0000.
    f.push_back({QStringLiteral("xmlPOSDelimiter"), TSettingKind::Character,
                 QStringLiteral("delimiter of word and part of speech inside an XML word"), {},
                 [](const S &s) { return s.xmlPOSDelimiter.isNull() ? QString() : QString(s.xmlPOSDelimiter); },
                 [](S &s, const QString &v) {
                     // size() counts UTF-16 units, so besides the empty string and longer texts
                     // this also refuses a character that needs a surrogate pair.
                     if (v.size() != 1)
                         throw refused(QStringLiteral("xmlPOSDelimiter"), QStringLiteral("one character"), v);
                     s.xmlPOSDelimiter = v.front();
                 }});
    f.push_back(text("xmlPOSStartTAG", &S::xmlPOSStartTAG, "opening text of a part of speech outside the word in XML"));
    f.push_back(text("xmlPOSStopTag", &S::xmlPOSStopTag, "closing text of that part of speech"));
    f.push_back(text("xmlWordDelims", &S::xmlWordDelims, "characters that separate words in XML corpus text"));
    f.push_back(text("xmlWordTagWordAttribName", &S::xmlWordTagWordAttribName,
                     "attribute of the word element that holds the word (empty: the element's text)"));
    f.push_back(text("xmlWordTagPOSAttribName", &S::xmlWordTagPOSAttribName,
                     "attribute of the word element that holds the part of speech"));
    f.push_back(boolean("xmlPOSBeforeWord", &S::xmlPOSBeforeWord, "in XML the part of speech precedes the word"));
    f.push_back(boolean("xmlPOSInsideWord", &S::xmlPOSInsideWord,
                        "in XML the part of speech is inside the word (1) or outside it (0)"));
    f.push_back(boolean("xmlOwnTagSentence", &S::xmlOwnTagSentence,
                        "each sentence is wrapped in its own XML element"));
    f.push_back(boolean("xmlOwnTagWord", &S::xmlOwnTagWord,
                        "each word is wrapped in its own XML element (needs xmlOwnTagSentence=1)"));
    // The member is an enum, so integer(), which takes a pointer to an int member, does not fit.
    // The setter stays null here and is filled in just below, once the codes can be read back from
    // the stored field.
    f.push_back({QStringLiteral("xmlSectionNameDetectionType"), TSettingKind::Integer,
                 QStringLiteral("where the name of an XML section comes from"),
                 {{0, QStringLiteral("no name, sections are numbered")},
                  {1, QStringLiteral("the name of its element")},
                  {2, QStringLiteral("the attribute by which its element was recognised")},
                  {3, QStringLiteral("the attribute xmlSectionDetectionAttrName")}},
                 [](const S &s) { return QString::number(int(s.xmlSectionNameDetectionType)); }, nullptr});
    // Must directly follow the push_back above, as f.back() has to be that field still. The codes
    // are copied into the lambda, since a reference would dangle when the vector grows.
    // integerValue lets only 0 to 3 through, so the cast yields no value outside the list; 4 is
    // refused.
    f.back().set = [codes = f.back().codes](S &s, const QString &v) {
        s.xmlSectionNameDetectionType =
            TXMLSectionNameDetectionType(integerValue(QStringLiteral("xmlSectionNameDetectionType"), codes, v));
    };
    f.push_back(text("xmlSectionDetectionAttrName", &S::xmlSectionDetectionAttrName,
                     "attribute that holds the name of an XML section (xmlSectionNameDetectionType 3)"));
    addTemplate(f, "xmlSectionTempl", &S::xmlSectionTempl, "section");
    addTemplate(f, "xmlParagraphTempl", &S::xmlParagraphTempl, "paragraph");
    addTemplate(f, "xmlSentenceTempl", &S::xmlSentenceTempl, "sentence");
    addTemplate(f, "xmlWordTempl", &S::xmlWordTempl, "word");
    f.push_back(integer("swSyntax", &S::swSyntax, "search syntax",
                        {{1, QStringLiteral("word or phrase")},
                         {2, QStringLiteral("regular expression")},
                         {3, QStringLiteral("word/tag")}}));
    f.push_back(integer("swArea", &S::swArea, "search area",
                        {{1, QStringLiteral("the whole corpus")}, {2, QStringLiteral("the file of the active text window")}}));
    f.push_back(text("stWordPhrase", &S::stWordPhrase, "last word or phrase pattern"));
    f.push_back(text("stRegEx", &S::stRegEx, "last regular expression pattern"));
    f.push_back(text("stWordTag", &S::stWordTag, "last word/tag pattern"));
    f.push_back(boolean("srSent", &S::srSent, "compute the distribution over the sentence"));
    f.push_back(boolean("srPara", &S::srPara, "compute the distribution over the paragraph"));
    f.push_back(boolean("srSect", &S::srSect, "compute the distribution over the section"));
    f.push_back(boolean("srText", &S::srText, "compute the distribution over the text"));
    f.push_back(boolean("SeparateBinSetsForEachText", &S::SeparateBinSetsForEachText,
                        "one set of distributions for each corpus file"));
    f.push_back(boolean("SeparateBinSetsForEachSection", &S::SeparateBinSetsForEachSection,
                        "one set of distributions for each section"));
    f.push_back(integer("psVrtPOSColumn", &S::psVrtPOSColumn,
                        "the column (from 1) of a token's part of speech in vertical files (.vrt)"));
    f.push_back(integer("psConlluPOSColumn", &S::psConlluPOSColumn,
                        "the column (from 1) of a token's part of speech in CoNLL-U files (.conllu)"));
    f.push_back(boolean("maUseIndexCache", &S::maUseIndexCache,
                        "the index of each corpus file is kept in the index cache and taken from there while "
                        "the file and the indexing settings are unchanged"));
    f.push_back(integer("maIndexCacheLimitMB", &S::maIndexCacheLimitMB,
                        "megabytes the index cache may take, 0 or more (0: 10 % of the free space, at most 20 GB)"));
    return f;
}

} // namespace

// Joins the meaning and the accepted values with a semicolon. For swArea this gives: search area;
// 1 = the whole corpus, 2 = the file of the active text window.
QString TSettingField::Description() const
{
    QString takes;
    // There is no default case: a kind added to TSettingKind needs its own line here, or its
    // description ends after the semicolon.
    switch (kind) {
    case TSettingKind::Text: takes = QStringLiteral("text"); break;
    case TSettingKind::Boolean: takes = QStringLiteral("0 = no, 1 = yes"); break;
    case TSettingKind::Character: takes = QStringLiteral("one character"); break;
    case TSettingKind::List: takes = QStringLiteral("texts separated by commas"); break;
    case TSettingKind::Integer:
        if (codes.empty()) {
            takes = QStringLiteral("a whole number");
        } else {
            QStringList explained;
            for (const auto &[code, what] : codes)
                explained.append(QStringLiteral("%1 = %2").arg(code).arg(what));
            takes = explained.join(QStringLiteral(", "));
        }
        break;
    }
    return meaning + QStringLiteral("; ") + takes;
}

const std::vector<TSettingField> &SettingFields()
{
    // A function-local static is built on the first call, and only once even if several threads
    // arrive together. Being const, the vector never reallocates afterwards, so references and
    // pointers to its fields stay valid until the program ends.
    static const std::vector<TSettingField> fields = makeFields();
    return fields;
}

const TSettingField *FindSettingField(const QString &name)
{
    // Also built on first use; its initialiser calls SettingFields(), so the fields exist before
    // their addresses are taken.
    static const QHash<QString, const TSettingField *> byName = [] {
        QHash<QString, const TSettingField *> table;
        // The loop variable has to be a reference: the address of a copy would dangle after each
        // round. Names must be unique, because insert() replaces an earlier entry and the first
        // field of that name could no longer be found.
        for (const TSettingField &field : SettingFields())
            table.insert(field.name, &field);
        return table;
    }();
    // value() returns the given default for an unknown name and, unlike operator[] on a non-const
    // hash, adds no entry.
    return byName.value(name, nullptr);
}
