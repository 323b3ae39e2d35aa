#include "core/search/file_name_cache.h"

#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

#include <QHash>
#include <QStringList>

namespace {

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

} // namespace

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
    cache().indexedStamps.insert(file.FileName(), file.IndexedStamp());
    return CacheFileName(file.FileName());
}

bool CachedFileChangedSinceIndexing(const QString &name)
{
    const FileNamesCache &c = cache();
    const auto found = c.indexedStamps.constFind(name);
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
    for (const QString &name : cache().names)
        element.appendChild(QStringLiteral("CI")).setAttribute(QStringLiteral("FileName"), name);
}

void LoadFileNamesCacheFromXml(const XmlElement &element)
{
    QStringList &names = loadedNames();
    names.clear();
    for (const auto &child : element.children())
        names.append(child->readText(QStringLiteral("FileName")));
}

QString loadedFileName(int index)
{
    const QStringList &names = loadedNames();
    if (index < 0 || index >= names.size())
        throw XmlError(QStringLiteral("a match refers to file name number %1, but the document lists %2 "
                                      "file names")
                           .arg(index)
                           .arg(names.size()));
    return names.at(index);
}
