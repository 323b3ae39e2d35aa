// The cache folder, the key, the size limit and clearing; entries themselves are
// written and read in index_cache_entry.cpp.
#include "core/indexing/index_cache.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/native_file_name.h"
#include "core/common/private_folder.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Bumped whenever what an entry holds or how a parse numbers and places its items
// changes in a way the program's version does not show.
constexpr int kKeyVersion = 3;

constexpr qint64 kMostBytes = 20LL << 30;

// Settings that only searches, results and windows read: they change no index, so
// a search with another pattern, syntax or distribution finds the file's entry.
// Character mode, which swSyntax chooses, is never kept.
const QSet<QString> &settingsNotIndexed()
{
    static const QSet<QString> names{
        QStringLiteral("stWordPhrase"), QStringLiteral("stRegEx"), QStringLiteral("stWordTag"),
        QStringLiteral("PatternHistory"), QStringLiteral("swSyntax"), QStringLiteral("swArea"),
        QStringLiteral("swDistrOver"), QStringLiteral("srSent"), QStringLiteral("srPara"),
        QStringLiteral("srSect"), QStringLiteral("srText"), QStringLiteral("SeparateBinSetsForEachText"),
        QStringLiteral("SeparateBinSetsForEachSection"), QStringLiteral("SentType"),
        QStringLiteral("SentPercentBins"), QStringLiteral("SentPositions"), QStringLiteral("ParaType"),
        QStringLiteral("ParaPercentBins"), QStringLiteral("ParaPositions"), QStringLiteral("SectType"),
        QStringLiteral("SectPercentBins"), QStringLiteral("SectPositions"), QStringLiteral("TextType"),
        QStringLiteral("TextPercentBins"), QStringLiteral("TextPositions"), QStringLiteral("sdAmpersant"),
        QStringLiteral("sdAt"), QStringLiteral("sdAtMinWords"), QStringLiteral("sdAtMaxWords"),
        QStringLiteral("soForwardBinsPreffered"), QStringLiteral("maSaveWorkspaceOnExit"),
        QStringLiteral("NoBndrsCross"), QStringLiteral("maUseIndexCache"), QStringLiteral("maIndexCacheLimitMB"),
    };
    return names;
}

void dropNotIndexed(XmlElement &element)
{
    std::vector<const XmlElement *> dropped;
    for (const auto &child : element.children()) {
        if (settingsNotIndexed().contains(child->name()))
            dropped.push_back(child.get());
        else
            dropNotIndexed(*child);
    }
    for (const XmlElement *child : dropped)
        element.removeChild(child);
}

// The settings indexing reads, as the settings file writes them.
QByteArray indexingSettings(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    dropNotIndexed(document.root());
    return document.toBytes();
}

bool indexesInCharacterMode(const TAppSettings &settings)
{
    return !settings.soWords && settings.swSyntax == 2;
}

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool isEntryName(const char *name)
{
    const size_t length = std::strlen(name);
    return length > 4 && std::strcmp(name + length - 4, ".tvc") == 0;
}

bool isPartName(const char *name)
{
    return std::strstr(name, ".tvc.") != nullptr;
}

} // namespace

TIndexCacheOptions &indexCacheOptions()
{
    static TIndexCacheOptions options;
    return options;
}

QString IndexCacheFolder()
{
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    // A relative path is to be ignored, as for every XDG folder.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/tarnvale");
}

qint64 IndexCacheLimit()
{
    if (indexCacheOptions().LimitBytes > 0)
        return indexCacheOptions().LimitBytes;
    if (appSettings().maIndexCacheLimitMB > 0)
        return qint64(appSettings().maIndexCacheLimitMB) << 20;
    struct statvfs space {};
    const QString folder = IndexCacheFolder();
    QByteArray probe = QFile::encodeName(folder);
    if (statvfs(probe.constData(), &space) != 0) {
        probe = QFile::encodeName(QFileInfo(folder).absolutePath());
        if (statvfs(probe.constData(), &space) != 0)
            return 0;
    }
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    return std::min(free / 10, kMostBytes);
}

QByteArray IndexCacheKey(const QString &fileName)
{
    if (!indexCacheOptions().Enabled || !appSettings().maUseIndexCache || indexesInCharacterMode(appSettings()))
        return {};
    const QString path = CanonicalNativePath(fileName);
    struct stat status {};
    if (path.isEmpty() || !NativeFileStatus(path, status) || !S_ISREG(status.st_mode))
        return {};
    QByteArray key = "tarnvale index " + QByteArray::number(kKeyVersion) + ' ' + QByteArray(TARNVALE_VERSION) + '\n';
    // The name's own bytes: two names that differ only in bytes that are not UTF-8 would
    // read alike in any decoded form.
    key += NativeFileName(path) + '\n';
    for (const qint64 value : {qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim),
                               qint64(status.st_dev), qint64(status.st_ino)})
        key += QByteArray::number(value) + ' ';
    key += '\n' + indexingSettings(appSettings());
    return key;
}

int ClearIndexCache()
{
    const QString path = IndexCacheFolder();
    const int folder = OpenOwnFolder(path, false);
    if (folder < 0)
        return 0;
    DIR *entries = fdopendir(folder);
    if (!entries) {
        close(folder);
        throw FileError::cannot(QStringLiteral("open folder"), path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    int removed = 0;
    std::vector<QByteArray> names;
    while (const dirent *entry = readdir(entries)) {
        if (isEntryName(entry->d_name) || isPartName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    for (const QByteArray &name : names) {
        if (unlinkat(dirfd(entries), name.constData(), 0) == 0) {
            removed += isEntryName(name.constData());
        } else if (errno != ENOENT) {
            const int error = errno;
            closedir(entries);
            throw FileError::cannot(QStringLiteral("remove"), path + u'/' + QFile::decodeName(name),
                                    QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    closedir(entries);
    return removed;
}

namespace {

struct KeptEntry {
    QByteArray name;
    qint64 bytes = 0;
    qint64 used = 0;
};

} // namespace

// The folder is listed only when what this process added may have taken it past its
// limit, not after every entry: a corpus of thousands of small files writes
// thousands of entries.
void TrimIndexCache(int folder, qint64 added) noexcept
{
    static std::mutex mutex;
    static qint64 estimate = -1;
    static QString estimated;  // the folder the estimate is of
    const std::lock_guard lock(mutex);
    const qint64 limit = IndexCacheLimit();
    if (estimated != IndexCacheFolder()) {
        estimated = IndexCacheFolder();
        estimate = -1;
    }
    if (estimate >= 0) {
        estimate += added;
        if (estimate <= limit)
            return;
    }
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    std::vector<KeptEntry> kept;
    qint64 total = 0;
    const qint64 now = qint64(time(nullptr));
    while (const dirent *entry = readdir(entries)) {
        struct stat status {};
        if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        // A part left by a run that ended while writing it.
        if (isPartName(entry->d_name)) {
            if (now - status.st_mtim.tv_sec > 3600)
                unlinkat(folder, entry->d_name, 0);
            continue;
        }
        if (!isEntryName(entry->d_name))
            continue;
        kept.push_back({QByteArray(entry->d_name), qint64(status.st_size), nanoseconds(status.st_mtim)});
        total += qint64(status.st_size);
    }
    closedir(entries);
    std::sort(kept.begin(), kept.end(), [](const KeptEntry &a, const KeptEntry &b) { return a.used < b.used; });
    for (const KeptEntry &entry : kept) {
        if (total <= limit)
            break;
        if (unlinkat(folder, entry.name.constData(), 0) == 0)
            total -= entry.bytes;
    }
    estimate = total;
}
