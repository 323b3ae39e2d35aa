#pragma once
// XmlTemplateMatcher: decides whether an element of an XML corpus is the section,
// paragraph, sentence or word that a TXMLNodeTemplate describes (IsXMLTemplate), and
// finds the element's first attribute whose name fits a pattern (FindAttrByPattern).
//
// Each text of a template is a wildcard pattern (MatchPattern, so letter case counts
// only with soCaseSensitive); an empty text is not tested. A name pattern may list
// alternatives separated by "|" ("div*|text"): XML names cannot hold that character,
// so no pattern that matched before means anything else now. Values may hold it, so a
// value pattern is one pattern.
//   1. a non-empty NodeName must match the element's name;
//   2. a non-empty AttrName must match the name of one of its attributes, the first in
//      document order being taken;
//   3. a non-empty AttrValue must then match that attribute's value.
//
// A corpus has few distinct element and attribute names, so the result of a name test
// is remembered per name: testing an element allocates nothing once its names have
// been seen. The settings must not change while a matcher is in use (one parse).

#include "core/indexing/xml_stream_reader.h"
#include "core/settings/xml_node_template.h"

#include <QStringList>
#include <string>
#include <utility>
#include <vector>

// Remembers for the names met so far whether they match one of the alternatives of a
// name pattern.
class XmlNamePatternCache {
public:
    explicit XmlNamePatternCache(const QString &pattern);
    bool matches(const char *utf8Name);

private:
    static constexpr size_t kMaxRemembered = 64;
    QStringList FAlternatives;
    std::vector<std::pair<std::string, bool>> FResults;
    QString FName;
};

class XmlTemplateMatcher {
public:
    explicit XmlTemplateMatcher(const TXMLNodeTemplate &nodeTemplate);

    // IsXMLTemplate.
    bool matches(const XmlStartTag &tag);
    // The value of the first attribute whose name matches `AttrName` (FindAttrByPattern),
    // or null when none does.
    const char *attributeByPattern(const XmlStartTag &tag);

private:
    TXMLNodeTemplate FTemplate;
    XmlNamePatternCache FNodeName;
    XmlNamePatternCache FAttrName;
    QString FValue;
};

// The value of the attribute named exactly `utf8Name`, or null.
const char *xmlAttributeValue(const XmlStartTag &tag, const char *utf8Name);
