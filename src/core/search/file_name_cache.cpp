/*
 * Gives each corpus file name a small fixed number that matches can hold, and remembers the state
 * a file was in when it was indexed. Names read from a workspace go into a separate list, because
 * their numbers count positions in that document and not in this run's cache. Stamps from both
 * sources meet in one map keyed by name, where the latest one written decides whether a file
 * counts as changed.
 */
#include "core/search/file_name_cache.h"

#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// names and indexOf move together: indexOf gives each name its position in names. indexedStamps
// may also hold names that are not in the list, since loading a workspace stores stamps without
// caching the names.
struct FileNamesCache {
    QStringList names;
    QHash<QString, int> indexOf;
    QHash<QString, TIndexedFile::TFileStamp> indexedStamps;
};

FileNamesCache &cache()
{
    static FileNamesCache instance;
    return instance;
}

QStringList &loadedNames()
{
    static QStringList instance;
    return instance;
}

// Names of the last workspace read that came without a stamp (it was written before
// workspaces kept them).
QSet<QString> &loadedWithoutStamp()
{
    static QSet<QString> instance;
    return instance;
}

const QString SizeName = QStringLiteral("Size");
const QString ModifiedName = QStringLiteral("Modified");

} // namespace

// Caching "a", "b", "a" in a fresh cache returns 0, 1, 0. Entries are never removed or reordered,
// which is what keeps returned numbers valid.
int CacheFileName(const QString &name)
{
    FileNamesCache &c = cache();
    const auto found = c.indexOf.constFind(name);
    if (found != c.indexOf.cend())
        return found.value();
    const int index = int(c.names.size());
    c.names.append(name);
    c.indexOf.insert(name, index);
    return index;
}

int CacheIndexedFile(const TIndexedFile &file)
{
    // Replaces an earlier stamp of the same name, so after a new indexing the file is compared
    // with its newest state while its number stays the same.
    cache().indexedStamps.insert(file.FileName(), file.IndexedStamp());
    return CacheFileName(file.FileName());
}

bool CachedFileChangedSinceIndexing(const QString &name)
{
    const FileNamesCache &c = cache();
    const auto found = c.indexedStamps.constFind(name);
    // A name without a stamp ends the test before stampOf is called.
    return found != c.indexedStamps.cend() && TIndexedFile::stampOf(name) != found.value();
}

QString cachedFileName(int index)
{
    return cache().names.value(index);
}

int cachedFileNamesCount()
{
    return int(cache().names.size());
}

void SaveFileNamesCacheToXml(XmlElement &element)
{
    clearElement(element);
    const FileNamesCache &c = cache();
    // Every cached name is written, used or not: a child's position is the name's number, and
    // leaving one out would shift all that follow.
    for (const QString &name : c.names) {
        XmlElement &item = element.appendChild(QStringLiteral("CI"));
        item.setFileName(QStringLiteral("FileName"), name);
        const auto stamp = c.indexedStamps.constFind(name);
        // A negative Size marks a stamp that is not usable; such a name is written bare and loads
        // as one without a stamp.
        if (stamp != c.indexedStamps.cend() && stamp->Size >= 0) {
            item.setInt(SizeName, stamp->Size);
            item.setInt(ModifiedName, stamp->Modified);
        }
    }
}

void LoadFileNamesCacheFromXml(const XmlElement &element)
{
    QStringList &names = loadedNames();
    names.clear();
    loadedWithoutStamp().clear();
    for (const auto &child : element.children()) {
        const QString name = child->readFileName(QStringLiteral("FileName"));
        // Appended even when empty or repeated, because stored numbers count every child.
        names.append(name);
        // The matches stored with the name were found in the file as the stamp says,
        // whatever this run may have indexed of it before. A stamp that is not one is
        // taken as none: the matches still have the fit check.
        bool sizeRead = false;
        bool modifiedRead = false;
        const TIndexedFile::TFileStamp stamp{child->readText(SizeName).toLongLong(&sizeRead),
                                             child->readText(ModifiedName).toLongLong(&modifiedRead)};
        if (sizeRead && modifiedRead && stamp.Size >= 0)
            cache().indexedStamps.insert(name, stamp);
        else
            loadedWithoutStamp().insert(name);
    }
}

void StampRestoredFile(const TIndexedFile &file)
{
    // The size is tested first, so an unusable stamp does not use up the name's entry. remove
    // succeeds once per loaded name, so a later call cannot overwrite the stamp given at opening.
    if (file.IndexedStamp().Size >= 0 && loadedWithoutStamp().remove(file.FileName()))
        cache().indexedStamps.insert(file.FileName(), file.IndexedStamp());
}

QString loadedFileName(int index)
{
    const QStringList &names = loadedNames();
    // Unlike cachedFileName, a bad number is an error here, as it comes from a document: with 3
    // names listed, 0 to 2 are accepted and 3 throws.
    if (index < 0 || index >= names.size())
        throw XmlError(QStringLiteral("a match refers to file name number %1, but the document lists %2 "
                                      "file names")
                           .arg(index)
                           .arg(names.size()));
    return names.at(index);
}
