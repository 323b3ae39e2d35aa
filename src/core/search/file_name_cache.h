#pragma once
// The file-name cache: matches name their corpus file by an index into one program-wide
// list of lower-cased file names, each held once, in order of first use. The list only
// grows while the program runs, so an index held by any match in any window stays valid.
//
// The loaded file-name list holds the names of the file-name cache element of the last
// workspace read (LoadFileNamesCacheFromXml); TMatch::FromXml turns the indexes stored
// in that workspace into indexes of this run's cache through it.
//
// Both lists belong to the user-interface thread; nothing locks them.

#include <QString>

class XmlElement;

// The index of the lower-cased `name` in the cache, appending it when it is new.
int CacheFileName(const QString &name);
// The lower-cased name at `index`; an index outside the cache gives an empty text.
QString cachedFileName(int index);
int cachedFileNamesCount();

// Replaces the element's attributes and children by one child CI (attribute FileName)
// per cache entry, in cache order.
void SaveFileNamesCacheToXml(XmlElement &element);
// Empties the loaded file-name list, then appends the FileName attribute (default empty)
// of every child element of any name, in document order.
void LoadFileNamesCacheFromXml(const XmlElement &element);
// The name at `index` of the loaded list; an index outside it throws XmlError.
QString loadedFileName(int index);
