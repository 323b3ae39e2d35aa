#pragma once
// The file-name cache: matches name their corpus file by an index into one program-wide
// list of file names, each held once, in order of first use. The list only grows while
// the program runs, so an index held by any match in any window stays valid.
//
// Names are kept and handed out exactly as they were given: they are opened again to
// read concordance contexts, and this platform's file names are case-sensitive, so two
// names that differ only in letter case are two files and get two entries.
//
// The loaded file-name list holds the names of the file-name cache element of the last
// workspace read (LoadFileNamesCacheFromXml); TMatch::FromXml turns the indexes stored
// in that workspace into indexes of this run's cache through it.
//
// Both lists belong to the user-interface thread; nothing locks them.

#include <QString>

class TIndexedFile;
class XmlElement;

// The index of `name` in the cache, appending it when it is new.
int CacheFileName(const QString &name);
// CacheFileName of the file's name, keeping the stamp of its current index beside it,
// so that a context read later can tell that the file is no longer what was searched.
int CacheIndexedFile(const TIndexedFile &file);
// The file of that name is no longer what its matches were found in: its size or time
// of last change differs from the stamp kept by the last CacheIndexedFile. False for a
// name never searched in this run (its matches came from a workspace, say).
bool CachedFileChangedSinceIndexing(const QString &name);
// The name at `index`, spelt as it was cached; an index outside the cache gives an
// empty text.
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
