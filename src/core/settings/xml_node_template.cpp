/*
 * Keeps the three strings of a node template as attributes of one XML element; loading replaces
 * all three, so an attribute that is missing clears its field.
 */
#include "core/settings/xml_node_template.h"

#include "core/settings/xml_document.h"

void TXMLNodeTemplate::ToXML(XmlElement &element) const
{
    element.setAttribute(QStringLiteral("VNodeName"), NodeName);
    element.setAttribute(QStringLiteral("VAttrName"), AttrName);
    element.setAttribute(QStringLiteral("VAttrValue"), AttrValue);
}

void TXMLNodeTemplate::FromXML(const XmlElement &element)
{
    NodeName = element.readText(QStringLiteral("VNodeName"));
    AttrName = element.readText(QStringLiteral("VAttrName"));
    AttrValue = element.readText(QStringLiteral("VAttrValue"));
}
