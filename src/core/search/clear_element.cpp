/*
 * Strips children, then attributes from the front, fetching the list afresh after each removal.
 */
#include "core/search/clear_element.h"

#include "core/settings/xml_document.h"

void clearElement(XmlElement &element)
{
    element.removeChildren();
    while (!element.attributes().empty())
        element.removeAttribute(element.attributes().front().first);
}
