/*
 * Tests start tags against the wildcard patterns of a template, from the element's name to an
 * attribute's name and then its value. Name results are cached because the same names recur
 * throughout a corpus; values are matched afresh.
 */
#include "core/indexing/xml_template_matcher.h"

#include "core/indexing/xml_utf8.h"
#include "core/settings/text_match.h"

#include <algorithm>
#include <cstring>

XmlNamePatternCache::XmlNamePatternCache(const QString &pattern)
    : FAlternatives(pattern.split(QLatin1Char('|')))
{
}

bool XmlNamePatternCache::matches(const char *utf8Name)
{
    for (const auto &[name, result] : FResults) {
        if (name == utf8Name)
            return result;
    }
    assignUtf8(FName, utf8Name);
    const bool result = std::any_of(FAlternatives.cbegin(), FAlternatives.cend(),
                                    [this](const QString &pattern) { return MatchPattern(FName, pattern); });
    // Once 64 names are remembered, further ones are still answered correctly but worked out anew
    // at each call.
    if (FResults.size() < kMaxRemembered)
        FResults.emplace_back(utf8Name, result);
    return result;
}

XmlTemplateMatcher::XmlTemplateMatcher(const TXMLNodeTemplate &nodeTemplate)
    : FTemplate(nodeTemplate), FNodeName(nodeTemplate.NodeName), FAttrName(nodeTemplate.AttrName)
{
}

bool XmlTemplateMatcher::matches(const XmlStartTag &tag)
{
    if (!FTemplate.NodeName.isEmpty() && !FNodeName.matches(tag.name))
        return false;
    if (FTemplate.AttrName.isEmpty())
        return true;
    // Only the first fitting attribute counts: with the name pattern "n*", the tag n="1" name="x"
    // is judged by "1" even if "x" would match.
    const char *value = attributeByPattern(tag);
    if (!value)
        return false;
    if (FTemplate.AttrValue.isEmpty())
        return true;
    assignUtf8(FValue, value);
    return MatchPattern(FValue, FTemplate.AttrValue);
}

const char *XmlTemplateMatcher::attributeByPattern(const XmlStartTag &tag)
{
    for (auto attribute = tag.attributes; *attribute; attribute += 2) {
        if (FAttrName.matches(attribute[0]))
            return attribute[1];
    }
    return nullptr;
}

// Compares bytes exactly, without wildcards or case folding. An attribute written with an empty
// value gives an empty string, not null.
const char *xmlAttributeValue(const XmlStartTag &tag, const char *utf8Name)
{
    for (auto attribute = tag.attributes; *attribute; attribute += 2) {
        if (std::strcmp(attribute[0], utf8Name) == 0)
            return attribute[1];
    }
    return nullptr;
}
