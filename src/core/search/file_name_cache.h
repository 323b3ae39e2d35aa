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
// Beside a name searched in this run the cache keeps the stamp (size and time of last
// change) of the index the search used; a workspace stores it with the name, so that
// matches read back from it are checked against the file they were found in.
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
// of last change differs from the stamp kept by the last CacheIndexedFile, or read with
// the name from a workspace (or given by StampRestoredFile). False for a name with no
// stamp.
bool CachedFileChangedSinceIndexing(const QString &name);
// The name at `index`, spelt as it was cached; an index outside the cache gives an
// empty text.
QString cachedFileName(int index);
int cachedFileNamesCount();

// Replaces the element's attributes and children by one child CI (attribute FileName)
// per cache entry, in cache order; a name with a stamp has it in the attributes Size
// (bytes) and Modified (milliseconds since the epoch), which older readers pass over.
void SaveFileNamesCacheToXml(XmlElement &element);
// Empties the loaded file-name list, then appends the FileName attribute (default empty)
// of every child element of any name, in document order. A stored stamp becomes the
// name's stamp, so CachedFileChangedSinceIndexing compares the file with it.
void LoadFileNamesCacheFromXml(const XmlElement &element);
// A name of the last workspace read that had no stamp gets the stamp of `file`'s index,
// built as the workspace was opened: a change after that is then caught. Other names
// are left as they are.
void StampRestoredFile(const TIndexedFile &file);
// The name at `index` of the loaded list; an index outside it throws XmlError.
QString loadedFileName(int index);
