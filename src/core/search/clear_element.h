#pragma once
// Empties an element before an object writes itself into it, so that writing the same
// object twice into one element gives the same bytes.

class XmlElement;

// Removes every attribute and every child of `element`.
void clearElement(XmlElement &element);
