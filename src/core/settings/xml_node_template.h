#pragma once
// TXMLNodeTemplate: describes the element of an XML corpus that stands for a section,
// paragraph, sentence or word: its name and, optionally, an attribute and its value.

#include <QString>

class XmlElement;

class TXMLNodeTemplate {
public:
    QString NodeName;
    QString AttrName;
    QString AttrValue;

    // Sets / reads the attributes VNodeName, VAttrName, VAttrValue (default empty).
    void ToXML(XmlElement &element) const;
    void FromXML(const XmlElement &element);
};
